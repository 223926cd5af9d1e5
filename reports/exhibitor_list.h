#pragma once
// The exhibitor list and the address list (report kind 6, variant 0 and
// 1): every exhibitor once, in name order, with the catalog numbers of the
// group's entries. Both go at the back of the catalog: their pages carry
// on the numbering the last catalog left in the frame's page number
// offset, and the exhibitor list's margin alternates with the printed page
// number for binding. The offset is used up by the job.
#include <cstddef>
#include <memory>
#include <optional>

#include "reports/exhibitor_of.h"
#include "reports/list_lines.h"
#include "reports/report_page.h"

class CCatList;
class CHost;
class CPeople;
class CReportData;

class CExhibitorListPage : public CReportPage {
public:
    // entries: the show's own list; catalog: its live entries in catalog
    // order, numbered when the job starts.
    CExhibitorListPage(CCatList& entries, CPeople& people, const CCatList& catalog, CHost& host);

    void BeginJob(CReportFrame& frame) override;
    void Reset(CReportFrame& frame) override;
    bool LayOutPage(CReportFrame& frame, int page) override;
    void EndJob(CReportFrame& frame) override;

private:
    void StartLayout(CReportFrame& frame);
    void StartPage(CReportFrame& frame);

    CExhibitorGroups m_groups;
    EListVariant m_variant = EListVariant::Exhibitors;
    bool m_started = false;
    std::size_t m_cursor = 0;  // into the people list
};

std::unique_ptr<CReportPage> MakeExhibitorListPage(CReportData& data);
