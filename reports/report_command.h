#pragma once
// The report commands: which kind each one runs, its variant, and how the
// Shift and Ctrl keys held at the moment of the command turn into preview
// and text copy.
#include <string>
#include "reports/report_kind.h"

class CHost;
class CReportFrame;

enum class EReportCommand {
    PrintConfirmed,
    Benching,
    CatalogFull,
    CatalogMaster,
    CheckinLabels,
    AddressList,
    ExhibitorList,
    FundsByEntry,
    FundsByExhibitor,
    Summary,
    BenchingLabels,
    CheckinSheets,
    PreviewForm,
    PrintForm,
    JudgesBook,
    AbsenteeList,
};
// The last of the commands, for a walk over all of them.
inline constexpr EReportCommand kLastReportCommand = EReportCommand::AbsenteeList;

enum class EKeyRule { Never, Always, WhenHeld };

struct CReportCommandInfo {
    EReportCommand command;
    const char* menuText;
    const char* cliName;  // the kind's name for `showrite-cli report`, or empty
    EReportKind kind;
    int variant;        // -1: the command leaves the variant flag as it was
    EKeyRule preview;   // WhenHeld: Shift
    EKeyRule textCopy;  // WhenHeld: Ctrl
};

// What a command asks of the job.
struct CReportRequest {
    EReportKind kind = kDefaultReportKind;
    int variant = -1;
    bool preview = false;
    bool textCopy = false;
};

const CReportCommandInfo& ReportCommandInfo(EReportCommand command);
// The command of a `showrite-cli report` kind name; nullptr for an unknown name.
const CReportCommandInfo* ReportCommandByName(const std::string& cliName);

CReportRequest ReportRequestFor(EReportCommand command, bool shiftDown, bool ctrlDown);
// With the keys as the host sees them now, at the command.
CReportRequest ReportRequestFor(EReportCommand command, const CHost& host);

// The Funds command's question: Yes lists by exhibitor, No by entry.
EReportCommand AskFundsCommand(CHost& host);
// The status line after a Funds job: its entries count and totals.
std::string JobTotalsText(const CReportFrame& frame);
