#pragma once
// Benching labels (report kind 12): one label per entry for its cage, on
// 12" fanfold paper with 3 1/2" x 15/16" labels at a pitch of one inch.
// The label holds the catalog number with the cage requests that change
// the cage, the owner's name, and the class and the cat's name.
#include <cstddef>
#include <memory>

#include "reports/exhibitor_of.h"
#include "reports/report_page.h"

class CReportData;

class CBenchingLabelsPage : public CReportPage {
public:
    CBenchingLabelsPage(CCatList& entries, CPeople& people, const CCatList& catalog, CHost& host);

    void Reset(CReportFrame& frame) override;
    // An entry without a known owner asks whether to go on; Cancel makes
    // this page the last.
    bool LayOutPage(CReportFrame& frame, int page) override;

private:
    void Label(CReportFrame& frame, const CCat& entry);

    CExhibitorGroups m_groups;
    CHost& m_host;
    std::size_t m_cursor = 0;
    int m_y = 0;
    bool m_cancelled = false;
};

std::unique_ptr<CReportPage> MakeBenchingLabelsPage(CReportData& data);
