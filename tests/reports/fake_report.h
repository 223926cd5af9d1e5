#pragma once
// A small owner and page routine for driving the report frame in tests.
#include <map>
#include <string>
#include <vector>

#include "platform/format.h"
#include "reports/report_frame.h"
#include "reports/report_page.h"
#include "reports/report_source.h"

// Lines of data laid out page after page with a footer. Every line carries
// a running total, so a page laid out from the wrong state shows it.
class CLinesReport : public CReportPage {
public:
    explicit CLinesReport(int lineCount) : m_lineCount(lineCount) {}

    void Reset(CReportFrame&) override {
        ++m_resets;
        m_next = 0;
        m_total = 0;
    }

    bool LayOutPage(CReportFrame& frame, int page) override {
        m_pagesLaidOut.push_back(page);
        frame.SetPageCounter(page);
        frame.SetLineSize(12);
        frame.UseFont(0);
        frame.SetLeftMargin(frame.UnitX(600));
        frame.SetCursorY(frame.UnitY(300));
        while (m_next < m_lineCount) {
            if (frame.CursorY() + 2 * frame.LineHeight() > frame.Bottom()) {
                frame.PageFooter();
                return false;
            }
            m_total += m_next;
            frame.PrintLineF("line %d total %d", m_next, m_total);
            ++m_next;
        }
        frame.PageFooter();
        return true;
    }

    int Resets() const { return m_resets; }
    const std::vector<int>& PagesLaidOut() const { return m_pagesLaidOut; }

private:
    int m_lineCount;
    int m_next = 0;
    int m_total = 0;
    int m_resets = 0;
    std::vector<int> m_pagesLaidOut;
};

class CFakeSource : public CReportSource {
public:
    std::string ClubName() const override { return m_clubName; }
    std::string CatalogListing() const override { return m_listing; }
    CShowDay ShowDate() const override { return m_date; }
    int NumberOfRings() const override { return m_rings; }
    bool IsConfirmListEmpty() const override { return m_confirmEmpty; }
    void NumberCatalog() override { ++m_numberings; }
    CPageSettings PageSettings() const override { return m_settings; }
    CReportPage* PageRoutine(EReportKind kind) override {
        auto it = m_routines.find(kind);
        return it == m_routines.end() ? m_default : it->second;
    }

    std::string m_clubName = "Sunny Valley Cat Club";
    std::string m_listing = "Sunny Valley Cat Club - March 7, 2026";
    CShowDay m_date{3, 7, 2026};
    int m_rings = 6;
    bool m_confirmEmpty = false;
    int m_numberings = 0;
    CPageSettings m_settings;
    CReportPage* m_default = nullptr;  // the routine of every kind not in m_routines
    std::map<EReportKind, CReportPage*> m_routines;
};
