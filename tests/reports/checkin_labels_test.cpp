#include "reports/checkin_labels.h"

#include <gtest/gtest.h>

#include "printed_report.h"

namespace {

using namespace benching_test;

std::string PadTo(std::string text, std::size_t column) {
    text.resize(std::max(column, text.size() + 1), ' ');
    return text;
}

struct CLabelCountCase {
    int entries;
    int labels;
};

// The name takes the first line of the first label: 4 entries there, 5 on
// every further label.
const CLabelCountCase kLabelCounts[] = {{1, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {14, 3}};

TEST(CheckinLabelsTest, AnExhibitorsEntriesFillFourThenFivePerLabel) {
    for (const CLabelCountCase& c : kLabelCounts) {
        SCOPED_TRACE(c.entries);
        EXPECT_EQ(CheckinLabelCount(c.entries), c.labels);
        CShowBuilder show;
        show.AddPerson("Adams, Amy", 1);
        show.AddPerson("Baker, Bob", 2);
        show.AddEntries(1, c.entries);
        show.AddEntries(2, 1);
        show.Number();
        CCheckinLabelsPage labels(show.entries, show.people, show.catalog, show.host);
        const CPrintedReport printed = PrintReport(labels, EReportKind::CheckinLabels, show.host, LabelCaps());
        ASSERT_EQ(printed.pages.size(), 1u);
        const std::vector<CDrawnLine>& lines = printed.pages[0];
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.entries + 3));
        EXPECT_EQ(lines[0].text, "Adams, Amy");
        EXPECT_EQ(lines[0].y, 0);
        for (int i = 0; i < c.entries; ++i) {
            const int label = i < 4 ? 0 : 1 + (i - 4) / 5;
            const int line = i < 4 ? i + 1 : (i - 4) % 5;
            EXPECT_EQ(lines[static_cast<std::size_t>(i) + 1].y, label * 600 + line * 100) << "entry " << i + 1;
        }
        // The next exhibitor starts on the label after the last one used.
        EXPECT_EQ(lines[static_cast<std::size_t>(c.entries) + 1].text, "Baker, Bob");
        EXPECT_EQ(lines[static_cast<std::size_t>(c.entries) + 1].y, c.labels * 600);
    }
}

TEST(CheckinLabelsTest, AmountsDueStandAtColumn45) {
    CShowBuilder show;
    show.AddPerson("Adams, Amy", 1);
    show.AddPerson("Baker, Bob", 2);
    show.AddNext(CEntrySpec{.owner = 1, .due = 12.5f});
    show.AddNext(CEntrySpec{.owner = 1, .feeKind = EFeeKind::Second});
    show.AddNext(CEntrySpec{.owner = 1, .feeKind = EFeeKind::Second, .due = 105.25f, .name = std::string(40, 'W')});
    show.AddNext(CEntrySpec{.owner = 2, .paid = 60});
    show.Number();
    CCheckinLabelsPage labels(show.entries, show.people, show.catalog, show.host);
    const CPrintedReport printed = PrintReport(labels, EReportKind::CheckinLabels, show.host, LabelCaps());
    ASSERT_EQ(printed.pages.size(), 1u);
    EXPECT_EQ(printed.Texts(0), (std::vector<std::string>{
                                    "Adams, Amy",
                                    PadTo("   1 OPN CAT 1", 45) + "$ 12.50",
                                    "   2 OPN CAT 2",
                                    "   3 OPN " + std::string(40, 'W') + " $105.25",
                                    "Baker, Bob",
                                    "   4 OPN CAT 4",
                                }));
    EXPECT_EQ(PadTo("   1 OPN CAT 1", 45).size(), 45u);
}

// A cattery needing more labels than a sheet holds goes on over the next
// sheet rather than asking for new sheets for ever.
TEST(CheckinLabelsTest, ARunLongerThanASheetGoesOn) {
    CShowBuilder show;
    show.AddPerson("Adams, Amy", 1);
    show.AddPerson("Baker, Bob", 2);
    show.AddEntries(1, 70);
    show.AddEntries(2, 1);
    show.Number();
    CCheckinLabelsPage labels(show.entries, show.people, show.catalog, show.host);
    const CPrintedReport printed = PrintReport(labels, EReportKind::CheckinLabels, show.host, LabelCaps());
    ASSERT_EQ(printed.pages.size(), 2u);
    // 12 labels on the first sheet: the name and 59 entries.
    EXPECT_EQ(printed.pages[0].size(), 60u);
    EXPECT_EQ(printed.pages[0].back().text, "  59 OPN CAT 59");
    EXPECT_EQ(printed.pages[0].back().y, 11 * 600 + 4 * 100);
    // The next sheet says whose entries go on: the name, marked, then four
    // entries on that label and five on the next ones.
    const std::vector<CDrawnLine>& second = printed.pages[1];
    ASSERT_EQ(second.size(), 14u);
    EXPECT_EQ(second[0].text, "Adams, Amy (continued)");
    EXPECT_EQ(second[0].y, 0);
    EXPECT_EQ(second[1].text, "  60 OPN CAT 60");
    EXPECT_EQ(second[1].y, 100);
    EXPECT_EQ(second[5].text, "  64 OPN CAT 64");
    EXPECT_EQ(second[5].y, 600);
    EXPECT_EQ(second[12].text, "Baker, Bob");
    EXPECT_EQ(second[12].y, 3 * 600);
}

}  // namespace
