#pragma once
// The show summary: the live entries counted by breed and competitive
// class, for the longhair and the shorthair breeds, with subtotals, the
// classes outside the breeds and the show's totals. Report kind 10 prints
// it on one page; the full catalog prints the same lines on its first
// catalog page. With the frame's text copy on, the lines also go into the
// job's text copy ("summary.txt" for kind 10), wrapped as a small HTML page.
#include <array>
#include <memory>
#include <string>

class CCatList;
class CReportData;
class CReportFrame;
class CReportPage;
class CSettingsStore;

using CSummaryCredits = std::array<std::string, 4>;

// The credit lines at the summary's foot, from the settings.
CSummaryCredits SummaryCredits(const CSettingsStore& settings);

// The summary's lines from the frame's cursor on: of the open show, with
// the credit lines from its settings.
void PrintShowSummary(CReportFrame& frame, const CReportData& data);
// endCopy false leaves the text copy's page open for more lines.
void PrintShowSummary(CReportFrame& frame, const CCatList& entries, const std::string& catalogListing,
                      const CSummaryCredits& credits, bool endCopy = true);

// The page routine of report kind 10; when the report data has the
// results' marks and a ring has keyed finals, the finals of each ring
// follow on a results page.
std::unique_ptr<CReportPage> MakeShowSummaryPage(CReportData& data);
