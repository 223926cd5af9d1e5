// Any page printed alone is the page of a full run: the same lines, the
// same people marked as listed, and the same messages for the clerk, for
// the benching list and labels and the check-in labels and sheets.
#include <gtest/gtest.h>

#include <functional>

#include "platform/format.h"
#include "printed_report.h"
#include "reports/benching.h"
#include "reports/benching_labels.h"
#include "reports/checkin_labels.h"
#include "reports/checkin_sheets.h"

namespace {

using namespace benching_test;

constexpr int kExhibitors = 60;

// Exhibitors with one to five entries, some of them tied by bench-with
// names and agents, co-owned entries, amounts due; one exhibitor without a
// first entry (late in name order) and one entry whose owner is unknown.
void BuildShow(CShowBuilder& show) {
    auto name = [](int i) { return Format("Person%02d, Pat", i); };
    for (int i = 0; i < kExhibitors; ++i) show.AddPerson(name(i), i + 1);
    for (int i = 0; i <= kExhibitors / 7; ++i) show.AddPerson(Format("Partner%d, Pam", i), 300 + i);
    show.AddPerson("Zimmer, Zed", 200);
    for (int i = 0; i < kExhibitors; ++i) {
        CEntrySpec spec;
        spec.owner = i + 1;
        spec.exhibitorNumber = i + 1;
        const int count = 1 + i * 7 % 5;
        for (int n = 0; n < count; ++n) {
            spec.benchWith = i % 5 == 0 && n == 0 ? name((i + 17) % kExhibitors) : "";
            spec.agent = i % 9 == 4 && n == count - 1 ? name((i + 29) % kExhibitors) : "";
            spec.due = (i + n) % 4 == 0 ? 12.5f : 0;
            spec.paid = 55;
            spec.doubleCage = (i + n) % 6 == 0;
            show.AddNext(spec);
            spec.feeKind = EFeeKind::Second;
        }
        if (i % 7 == 3)
            show.AddNext(CEntrySpec{.owner = 300 + i / 7, .feeKind = EFeeKind::Second, .exhibitorNumber = i + 1});
        if (i == 20) show.AddNext(CEntrySpec{.owner = 999, .feeKind = EFeeKind::Second, .exhibitorNumber = i + 1});
    }
    show.AddEntries(200, 2, CEntrySpec{.feeKind = EFeeKind::Second, .exhibitorNumber = 100});
    show.entries.SetHighestExhibitorNumber(100);
    show.Number();
}

struct CReportCase {
    const char* what;
    EReportKind kind;
    CDeviceCaps caps;
    std::function<std::unique_ptr<CReportPage>(CShowBuilder&)> make;
    bool warns;  // the report tells about the exhibitor without a first entry
};

template <class TPage>
std::function<std::unique_ptr<CReportPage>(CShowBuilder&)> Maker() {
    return
        [](CShowBuilder& show) { return std::make_unique<TPage>(show.entries, show.people, show.catalog, show.host); };
}

TEST(BenchingCheckinPagesTest, APagePrintedAloneIsThatPageOfAFullRun) {
    const CReportCase cases[] = {
        {"benching list", EReportKind::Benching, SheetCaps(), Maker<CBenchingPage>(), true},
        {"benching labels", EReportKind::BenchingLabels, LabelCaps(), Maker<CBenchingLabelsPage>(), false},
        {"check-in labels", EReportKind::CheckinLabels, LabelCaps(), Maker<CCheckinLabelsPage>(), true},
        {"check-in sheets", EReportKind::CheckinSheets, SheetCaps(), Maker<CCheckinSheetsPage>(), true},
    };
    for (const CReportCase& c : cases) {
        SCOPED_TRACE(c.what);
        CShowBuilder show;
        BuildShow(show);
        // One routine for every job, as the window keeps it.
        std::unique_ptr<CReportPage> routine = c.make(show);
        const CPrintedReport full = PrintReport(*routine, c.kind, show.host, c.caps);
        ASSERT_GE(full.pages.size(), 3u);
        int messages = 0;
        for (const auto& page : full.pageMessages) messages += static_cast<int>(page.size());
        EXPECT_EQ(messages, 1) << "one warning or one question in the whole run";
        EXPECT_EQ(full.warnings, c.warns ? 1 : 0);

        for (std::size_t page = 1; page <= full.pages.size(); ++page) {
            SCOPED_TRACE(page);
            const int number = static_cast<int>(page);
            const CPrintedReport alone = PrintReport(*routine, c.kind, show.host, c.caps, CPageRange{number, number});
            const std::vector<int> marksAlone = ReportMarks(show.people);
            ASSERT_EQ(alone.pages.size(), 1u);
            EXPECT_EQ(alone.Texts(0), full.Texts(page - 1));
            EXPECT_EQ(alone.pageMessages.at(0), full.pageMessages.at(page - 1));
            EXPECT_EQ(alone.warnings, c.warns ? static_cast<int>(full.pageMessages[page - 1].size()) : 0);

            PrintReport(*routine, c.kind, show.host, c.caps, CPageRange{1, number});
            EXPECT_EQ(marksAlone, ReportMarks(show.people));
        }
    }
}

}  // namespace
