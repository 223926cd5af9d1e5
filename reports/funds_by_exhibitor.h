#pragma once
// Funds by exhibitor (report kind 8): per exhibitor, in name order, the
// amounts paid and due over the group's entries and the counts of entries,
// double or sales cages and grooming spaces, with the job's totals.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "model/money.h"
#include "reports/exhibitor_of.h"
#include "reports/report_page.h"

class CCatList;
class CClock;
class CHost;
class CPeople;
class CPerson;
class CReportData;
class CShow;

// One exhibitor's sums over the group's live entries.
struct CExhibitorFunds {
    CMoney paid;
    CMoney due;
    int entries = 0;
    int doubles = 0;  // double cages and sales cages
    int grooming = 0;
};

// The exhibitor's line: the name cut to 40 characters and dotted to column
// 43, then the sums; without a due column value when nothing is due.
std::string ExhibitorFundsLine(const std::string& name, const CExhibitorFunds& funds);

class CFundsByExhibitorPage : public CReportPage {
public:
    // entries: the show's own list; catalog: its live entries in catalog
    // order, numbered when the job starts.
    CFundsByExhibitorPage(CCatList& entries, CPeople& people, const CCatList& catalog, const CShow& show, CHost& host,
                          const CClock& clock);

    void Reset(CReportFrame& frame) override;
    bool LayOutPage(CReportFrame& frame, int page) override;

    // The job's double and grooming counts (the entries count and the
    // amounts are the frame's totals).
    int Doubles() const { return m_doubles; }
    int Grooming() const { return m_grooming; }

private:
    void StartLayout(CReportFrame& frame);
    void StartPage(CReportFrame& frame);
    void Footer(CReportFrame& frame);

    CExhibitorGroups m_groups;
    const CShow& m_show;
    const CClock& m_clock;
    bool m_started = false;
    std::size_t m_cursor = 0;  // into the people list
    // The exhibitor whose line did not fit on the last page: tested and
    // summed already, so that a warning is not shown twice.
    std::optional<CExhibitorFunds> m_pending;
    int m_doubles = 0;
    int m_grooming = 0;
};

std::unique_ptr<CReportPage> MakeFundsByExhibitorPage(CReportData& data);
