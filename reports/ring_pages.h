#pragma once
// The pages of the reports made for each ring's table (the judge's book,
// the absentee list): laid out whole when a job starts, because every page
// names its place in its ring's pages ("page N of M"). Each page is headed
// by the ring, its judge and its title, and footed by the show day's
// journal stamp, so a copy reprinted after a late change is told apart.
#include <cstdint>
#include <string>
#include <vector>

#include "model/day_state.h"
#include "reports/report_page.h"

class CCatList;
class CPeople;
class CShow;

// One printed line; the columns to strike through (an absent or withdrawn
// entry's number) are counted from the margin.
struct CBookLine {
    enum class EStyle { Plain, Bold };
    EStyle style = EStyle::Plain;
    std::string text;
    struct CStrike {
        int column;
        int length;
    };
    std::vector<CStrike> strikes;
};
using CBookLines = std::vector<CBookLine>;

CBookLine BoldLine(std::string text);

struct CBookPage {
    int ring = 0;
    std::string judge;    // the judge's name as printed
    std::string section;  // the page's title
    int pageInRing = 0;
    int pagesInRing = 0;
    CBookLines lines;
};

// Fills pages of linesPerPage lines: a block is kept on one page when it
// fits, a section starts a page of its own.
class CBookPaginator {
public:
    CBookPaginator(std::vector<CBookPage>& pages, int linesPerPage);

    void StartRing(int ring) { m_first = m_pages.size(), m_ring = ring; }
    void StartSection(const std::string& judge, const std::string& title);
    void AddBlock(CBookLines&& block);
    // Numbers the ring's pages N of M.
    void FinishRing();

private:
    CBookPage& Current() { return m_pages.back(); }
    int Room() { return m_linesPerPage - static_cast<int>(Current().lines.size()); }
    void NewPage();

    std::vector<CBookPage>& m_pages;
    int m_linesPerPage;
    std::size_t m_first = 0;
    int m_ring = 0;
    std::string m_judge;
    std::string m_title;
};

// "No show-day events yet", or the journal's last event with its time.
std::string DayStampText(const CDayStamp& stamp);

// A judge as a page names him: first name first, from the show's people;
// a judge the show does not know by that id is said so.
std::string BookJudgeName(const CPeople& people, std::int32_t judge);

// The pages of each ring asked for (0: every ring with a judge), body
// lines linesPerPage a page and width columns.
using CRingPagesLayout = std::vector<CBookPage> (*)(const CShow& show, const CCatList& catalog, const CPeople& people,
                                                    const CDayState& day, int ring, int linesPerPage, int width);

class CRingPagesReport : public CReportPage {
public:
    // ring: the owner's choice, read when a job starts.
    CRingPagesReport(const CCatList& catalog, const CShow& show, const CPeople& people, const CDayState& day,
                     const int& ring, CRingPagesLayout layout);

    void BeginJob(CReportFrame& frame) override;
    void Reset(CReportFrame& frame) override;
    bool LayOutPage(CReportFrame& frame, int page) override;

    const std::vector<CBookPage>& Pages() const { return m_pages; }

private:
    void DrawPage(CReportFrame& frame, const CBookPage& page);

    const CCatList& m_catalog;
    const CShow& m_show;
    const CPeople& m_people;
    const CDayState& m_day;
    const int& m_ring;
    CRingPagesLayout m_layout;
    std::vector<CBookPage> m_pages;
    bool m_laidOut = false;
};
