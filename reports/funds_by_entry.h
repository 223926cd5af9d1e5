#pragma once
// Funds by entry (report kind 7): one line per live entry in the order the
// entries were keyed, with the job's totals of paid and due and the counts
// of end-of-row, double cage, sales cage and grooming requests at the end.
#include <cstddef>
#include <memory>

#include "reports/report_page.h"

class CCatList;
class CClock;
class CHost;
class CPeople;
class CReportData;

// The requests counted over the job's entries.
struct CRequestCounts {
    int endOfRow = 0;
    int doubles = 0;
    int sales = 0;
    int grooming = 0;
};

class CFundsByEntryPage : public CReportPage {
public:
    // entries: the show's own list, in its own order.
    CFundsByEntryPage(const CCatList& entries, const CPeople& people, CHost& host, const CClock& clock);

    void Reset(CReportFrame& frame) override;
    bool LayOutPage(CReportFrame& frame, int page) override;

    const CRequestCounts& Requests() const { return m_requests; }

private:
    void StartLayout(CReportFrame& frame);
    void StartPage(CReportFrame& frame);

    const CCatList& m_entries;
    const CPeople& m_people;
    CHost& m_host;
    const CClock& m_clock;
    bool m_started = false;
    std::size_t m_cursor = 0;
    CRequestCounts m_requests;
};

std::unique_ptr<CReportPage> MakeFundsByEntryPage(CReportData& data);
