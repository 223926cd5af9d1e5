#pragma once
// The absentee and transfer list: for each ring's clerk, before judging
// starts, the entries of the ring that the show day has marked absent or
// withdrawn, moved to another class or color, or taken in late, in
// catalog order, stamped with the journal's last event.
#include <memory>
#include <vector>

#include "reports/ring_pages.h"

class CReportData;

// The list of each ring asked for (0: every ring with a judge).
std::vector<CBookPage> LayOutAbsenteeLists(const CShow& show, const CCatList& catalog, const CPeople& people,
                                           const CDayState& day, int ring, int linesPerPage, int width);

std::unique_ptr<CReportPage> MakeAbsenteeListPage(CReportData& data);
