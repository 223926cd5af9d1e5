#pragma once
// Check-in sheets (report kind 13): a page for each exhibitor with the name
// in large type, the exhibitor's entries and what the exhibitor has paid
// and still owes. A sheet longer than a page goes on over the next.
#include <cstddef>
#include <memory>

#include "model/money.h"
#include "reports/exhibitor_of.h"
#include "reports/report_page.h"

class CReportData;

// Pages narrower than this (1/1200 inch) print the name in size 12, wider
// ones in size 24.
inline constexpr int kNarrowSheetWidth = 6000;

class CCheckinSheetsPage : public CReportPage {
public:
    CCheckinSheetsPage(CCatList& entries, CPeople& people, const CCatList& catalog, CHost& host);

    void Reset(CReportFrame& frame) override;
    bool LayOutPage(CReportFrame& frame, int page) override;

private:
    enum class EStep { Name, Entries, Totals };

    // Starts a page unless the page asked for is finished.
    bool NewPage(CReportFrame& frame, int page);

    CExhibitorGroups m_groups;
    std::size_t m_cursor = 0;  // into the people list
    int m_y = 0;
    CPerson* m_exhibitor = nullptr;
    EStep m_step = EStep::Name;
    std::size_t m_entry = 0;
    CMoney m_paid;
    CMoney m_due;
};

std::unique_ptr<CReportPage> MakeCheckinSheetsPage(CReportData& data);
