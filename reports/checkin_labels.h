#pragma once
// Check-in labels (report kind 5): for each exhibitor a run of labels on
// 12" fanfold paper (3 1/2" x 15/16" labels at a pitch of one inch), the
// name on the first line of the first label, then the exhibitor's entries,
// four on the first label and five on every further one, each entry that
// still owes money with its amount due. An exhibitor's run stays on one
// page; only a run longer than a whole page goes on over the next.
#include <cstddef>
#include <memory>

#include "reports/exhibitor_of.h"
#include "reports/report_page.h"

class CReportData;

inline constexpr int kCheckinLinesPerLabel = 5;
inline constexpr int kCheckinDueColumn = 45;

// The labels an exhibitor with this many entries needs.
int CheckinLabelCount(int entries);

class CCheckinLabelsPage : public CReportPage {
public:
    CCheckinLabelsPage(CCatList& entries, CPeople& people, const CCatList& catalog, CHost& host);

    void Reset(CReportFrame& frame) override;
    bool LayOutPage(CReportFrame& frame, int page) override;

private:
    bool NewPage(CReportFrame& frame, int page);

    CExhibitorGroups m_groups;
    std::size_t m_cursor = 0;  // into the people list
    int m_y = 0;
    bool m_pageFresh = false;
    bool m_needPage = false;
    // The exhibitor whose labels are being laid out.
    CPerson* m_exhibitor = nullptr;
    bool m_started = false;
    std::size_t m_entry = 0;
    int m_labelTop = 0;
    int m_linesOnLabel = 0;
};

std::unique_ptr<CReportPage> MakeCheckinLabelsPage(CReportData& data);
