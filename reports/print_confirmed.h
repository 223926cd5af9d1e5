#pragma once
// Print Confirmed (F5) once the form's Confirm Entry went through: with
// Shift held the confirmation is previewed and the list stays, unless the
// clerk prints from the preview; a print that printed entries clears the
// list, says how many and saves the show, whichever way it was reached.
#include <functional>

#include "reports/report_command.h"

class CConfirmList;
class CHost;
class CRoskDoc;

// Runs the confirmation job as the request says (preview or print) and
// gives the entries count the job printed; 0 when it was stopped, or when a
// preview was closed without printing.
using CConfirmJobRunner = std::function<int(const CReportRequest& request)>;

void PrintConfirmed(CRoskDoc& document, CConfirmList& list, CHost& host, const CConfirmJobRunner& runJob);
