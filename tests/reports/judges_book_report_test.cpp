// The judge's book on the recording device: the strike through an absent
// entry's number, and a page printed alone as it prints in the whole book.
#include "reports/judges_book.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "model/ring.h"
#include "printed_report.h"

namespace {

using benching_test::CPrintedReport;
using benching_test::PrintReport;
using benching_test::SheetCaps;

class JudgesBookReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_show.show.SetNumberOfRings(1);
        m_show.AddPerson("Allen, Alice", -1);
        for (int slot = 0; slot < kTypedSlots; ++slot) m_show.Judge(1, slot, -1, kJudgingAllbreed);
        // Enough color classes for several pages of championship.
        const char* codes[] = {"0180", "0182", "0184", "0186", "7700", "7702", "7704", "7706", "7708", "7710"};
        for (const char* code : codes) m_show.AddMany(code, EClass::OpenChamp, 40, code);
        m_show.Number();
        m_day.entries[5].mark = EDayMark::kAbsent;
        m_day.stamp = {3, 0};
    }

    CPrintedReport Print(std::optional<CPageRange> range = std::nullopt) {
        CRingPagesReport book(m_show.catalog, m_show.show, m_show.people, m_day, m_ring, &LayOutJudgesBooks);
        return PrintReport(book, EReportKind::JudgesBook, m_show.host, SheetCaps(), range, 1);
    }

    CShowBuilder m_show{EShowOwners::LeeAndSmith};
    CDayState m_day;
    int m_ring = 1;
};

TEST_F(JudgesBookReportTest, AnAbsentNumberIsStruckThrough) {
    const CPrintedReport printed = Print();
    ASSERT_FALSE(printed.pages.empty());
    // The line with "5 ABS": a rule across the number's one digit, at the
    // height of the text.
    const CDrawnLine* absent = nullptr;
    for (const CDrawnLine& line : printed.pages[0])
        if (line.text.find("    5 ABS") != std::string::npos) absent = &line;
    ASSERT_NE(absent, nullptr);
    const std::size_t column = absent->text.find("    5 ABS") + 4;
    bool struck = false;
    for (const std::string& record : printed.record) {
        int left = 0, top = 0, right = 0, bottom = 0;
        if (std::sscanf(record.c_str(), "fill %d %d %d %d", &left, &top, &right, &bottom) != 4) continue;
        const int charWidth = 50;  // size 10 at 600 dpi
        if (left == absent->x + static_cast<int>(column) * charWidth && right == left + charWidth && top > absent->y &&
            bottom < absent->y + 100)
            struck = true;
    }
    EXPECT_TRUE(struck) << absent->text;
}

TEST_F(JudgesBookReportTest, APageAloneIsThePageOfTheWholeBook) {
    const CPrintedReport whole = Print();
    ASSERT_GE(whole.pages.size(), 3u);
    const int count = static_cast<int>(whole.pages.size());
    for (int page = 1; page <= count; ++page) {
        SCOPED_TRACE(page);
        const CPrintedReport alone = Print(CPageRange{page, page});
        ASSERT_EQ(alone.pages.size(), 1u);
        EXPECT_EQ(alone.Texts(0), whole.Texts(static_cast<std::size_t>(page - 1)));
        EXPECT_NE(alone.Texts(0).back().find("page " + std::to_string(page) + " of " + std::to_string(count)),
                  std::string::npos)
            << alone.Texts(0).back();
        EXPECT_NE(alone.Texts(0).back().find("Show day event 3"), std::string::npos);
    }
    // No ring asked for that has a judge: the page says so.
    m_ring = 2;
    const CPrintedReport none = Print();
    ASSERT_EQ(none.pages.size(), 1u);
    EXPECT_EQ(none.Texts(0), std::vector<std::string>{"Ring 2 has no judge: set its judges in Show Info."});
}

}  // namespace
