#pragma once
// The judge's book printed: for each ring asked for, its sections and
// final sheets (model/judges_book.h) in character columns, each section
// and each final on pages of its own, a color class kept on one page when
// it fits; absent and withdrawn entries struck through.
#include <memory>
#include <vector>

#include "reports/ring_pages.h"

class CReportData;

// The book of each ring asked for (0: every ring with a judge).
std::vector<CBookPage> LayOutJudgesBooks(const CShow& show, const CCatList& catalog, const CPeople& people,
                                         const CDayState& day, int ring, int linesPerPage, int width);

std::unique_ptr<CReportPage> MakeJudgesBookPage(CReportData& data);
