/*
 * Prints benching labels through a real report job onto a recording device with 12" fanfold paper,
 * then checks the text and position of what was drawn on each page. The first test covers the
 * layout of full and partly filled pages. The second scripts the clerk's answers and checks how an
 * entry with an unknown owner affects the label, the messages and the number of pages.
 */
#include "reports/benching_labels.h"

#include <gtest/gtest.h>

#include <cctype>

#include "printed_report.h"

namespace {

using namespace benching_test;

// 48 characters long, so the expected owner lines show the cut at 40, which falls just after the
// slash.
const char* const kLongName = "Worthington-Smythe, Anastasia Genevieve/Lee, Ann";

// Lines of a label: the catalog number line first.
bool IsNumberLine(const std::string& text) {
    // The number is right-aligned in five columns, so its last digit is at index 4 and a blank
    // leads: "    1" or "   25". The cast is needed because isdigit is undefined for negative char
    // values.
    return text.size() >= 5 && text[0] == ' ' && std::isdigit(static_cast<unsigned char>(text[4]));
}

TEST(BenchingLabelsTest, TwentyFiveLabelsFillThreePagesOfFanfold) {
    CShowBuilder show;
    show.AddPerson(kLongName, 1);
    CEntrySpec first;
    first.doubleCage = first.grooming = true;
    show.AddNext(first);
    CEntrySpec sales;
    sales.salesCage = true;
    sales.feeKind = EFeeKind::Second;
    show.AddNext(sales);
    // With the two entries above this makes 25, one more than two pages of 12 hold.
    show.AddEntries(1, 23, CEntrySpec{.feeKind = EFeeKind::Second});
    show.Number();

    CBenchingLabelsPage labels(show.entries, show.people, show.catalog, show.host);
    const CPrintedReport printed = PrintReport(labels, EReportKind::BenchingLabels, show.host, LabelCaps());
    ASSERT_EQ(printed.pages.size(), 3u);
    std::vector<int> perPage;
    for (const auto& page : printed.pages) {
        int count = 0;
        for (const CDrawnLine& line : page) {
            // Only number lines are counted, so count is the label's place on its page and starts
            // again at 0 on the next one.
            if (!IsNumberLine(line.text)) continue;
            // One label an inch below the other from the top of the sheet.
            EXPECT_EQ(line.y, count * 600) << line.text;
            ++count;
        }
        perPage.push_back(count);
    }
    EXPECT_EQ(perPage, (std::vector<int>{12, 12, 1}));

    const std::vector<std::string> page1 = printed.Texts(0);
    EXPECT_EQ(std::vector<std::string>(page1.begin(), page1.begin() + 6),
              (std::vector<std::string>{"    1 ( DOUBLE GROOMING )", std::string(kLongName).substr(0, 40), "OPN CAT 1",
                                        "    2 ( SALES )", std::string(kLongName).substr(0, 40), "OPN CAT 2"}));
    // Compares the whole page, so nothing may be drawn after the last label.
    EXPECT_EQ(printed.Texts(2),
              (std::vector<std::string>{"   25", std::string(kLongName).substr(0, 40), "OPN CAT 25"}));
    // The owner's line is a line below a blank one under the number.
    EXPECT_EQ(printed.pages[0][1].y, 2 * 100);
}

struct CUnknownOwnerCase {
    const char* what;
    int unknownEntry;  // the entry (1 to 25) whose owner is unknown
    EAnswer answer;
    std::size_t pages;
};

const CUnknownOwnerCase kUnknownOwnerCases[] = {
    {"OK prints an empty owner line and goes on", 5, EAnswer::Ok, 3},
    {"Cancel ends the job after the first page", 5, EAnswer::Cancel, 1},
    {"Cancel on the second page ends the job after it", 15, EAnswer::Cancel, 2},
};

TEST(BenchingLabelsTest, AnUnknownOwnerIsAskedAbout) {
    for (const CUnknownOwnerCase& c : kUnknownOwnerCases) {
        SCOPED_TRACE(c.what);
        CShowBuilder show;
        show.AddPerson("Adams, Amy", 1);
        // Nobody in the show has id 77, so exactly one entry is without an owner.
        for (int n = 1; n <= 25; ++n) show.AddNext(CEntrySpec{.owner = n == c.unknownEntry ? 77 : 1});
        show.Number();
        CBenchingLabelsPage labels(show.entries, show.people, show.catalog, show.host);
        // On 12" fanfold only the reminder to load the paper comes before
        // the question, and the question is asked once.
        show.host.QueueAnswer(EAnswer::Ok);
        show.host.QueueAnswer(c.answer);
        const CPrintedReport printed = PrintReport(labels, EReportKind::BenchingLabels, show.host, LabelCaps());
        // Cancel still lets the current page finish: entry 5 is on page 1 and entry 15 on page 2,
        // so one and two pages come out.
        ASSERT_EQ(printed.pages.size(), c.pages);

        ASSERT_EQ(show.host.Messages().size(), 2u) << "the reminder, then the question once";
        EXPECT_EQ(show.host.Messages().front().text,
                  "Please make sure to select 12\" Fanfold paper for 3 1/2\" x 15/16\" labels.");
        const CRecordedMessage& question = show.host.Messages().back();
        EXPECT_EQ(question.text, "Warning: No owner was found for 'CAT " + std::to_string(c.unknownEntry) + "'!");
        EXPECT_EQ(question.buttons, EButtons::OkCancel);
        EXPECT_EQ(question.icon, EIcon::Stop);

        // The label keeps its place: number, empty owner line, class and name.
        const std::size_t page = (c.unknownEntry - 1) / 12;
        // Entry 15 gives 14 / 12 = 1 and 14 % 12 = 2, the third label of the second page.
        const std::size_t label = (c.unknownEntry - 1) % 12;
        const std::vector<CDrawnLine>& lines = printed.pages[page];
        // Each earlier label on the page drew three lines, so this label's number is at index 3 *
        // label. The next index is normally the owner; with none drawn it is the class line, still
        // 300 below the label's top.
        ASSERT_GT(lines.size(), 3 * label + 1);
        EXPECT_EQ(lines[3 * label + 1].text, "OPN CAT " + std::to_string(c.unknownEntry))
            << "nothing drawn for the owner";
        EXPECT_EQ(lines[3 * label + 1].y, static_cast<int>(label) * 600 + 300);
    }
}

}  // namespace
