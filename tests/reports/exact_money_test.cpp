// Money totals are exact: whatever the number of entries, each total the
// program prints is the sum, to the cent, of the amounts it prints for the
// parts, and the document's sums are the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "list_show.h"
#include "model/cat_list.h"
#include "model/money.h"
#include "page_lines.h"
#include "reports/report_kind.h"
#include "reports/report_page.h"

namespace {

// Every "$ 12.34" of a line as whole cents, read as text.
std::vector<std::int64_t> PrintedCents(const std::string& line) {
    static const std::regex kAmount(R"(\$ *(-?)([0-9]+)\.([0-9][0-9]))");
    std::vector<std::int64_t> cents;
    for (auto at = std::sregex_iterator(line.begin(), line.end(), kAmount); at != std::sregex_iterator(); ++at) {
        const std::int64_t value = std::stoll((*at)[2]) * 100 + std::stoll((*at)[3]);
        cents.push_back((*at)[1].length() != 0 ? -value : value);
    }
    return cents;
}

struct CPrintedSums {
    std::int64_t partsPaid = 0;
    std::int64_t partsDue = 0;
    std::vector<std::int64_t> totals;  // paid and due of the totals line
};

// The funds reports' part lines and their totals line, read in one pass
// over the record (a line is the texts drawn at one y of a page).
CPrintedSums PrintedSums(const CRecordingDevice& device) {
    CPrintedSums sums;
    auto add = [&sums](const std::string& text) {
        const std::vector<std::int64_t> cents = PrintedCents(text);
        if (text.find("Totals") != std::string::npos) {
            sums.totals = cents;
        } else if (!cents.empty()) {
            sums.partsPaid += cents[0];
            if (cents.size() > 1) sums.partsDue += cents[1];
        }
    };
    std::string line;
    int lineY = 0;
    bool open = false;
    for (const std::string& record : device.Lines()) {
        const bool text = record.rfind("text ", 0) == 0;
        int y = 0;
        std::size_t start = 0;
        if (text) {
            const std::size_t afterX = record.find(' ', 5);
            const std::size_t afterY = record.find(' ', afterX + 1);
            y = std::stoi(record.substr(afterX + 1, afterY - afterX - 1));
            start = afterY + 1;
        }
        if (open && (!text || y != lineY)) {
            add(line);
            line.clear();
            open = false;
        }
        if (!text) continue;
        line += record.substr(start);
        lineY = y;
        open = true;
    }
    if (open) add(line);
    return sums;
}

// How many entries: a few thousand in the suite, where single-precision
// sums already drift; bench/exact_money.sh asks for 100,000.
int EntryCount() {
    const char* asked = std::getenv("SHOWRITE_MONEY_ENTRIES");
    return asked && std::atoi(asked) > 0 ? std::atoi(asked) : 6000;
}

class ExactMoneyTest : public ::testing::Test {
protected:
    // Enough entries of odd cents that single-precision sums drift.
    void SetUp() override {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> cents(1, 19999);
        const int entries = EntryCount();
        // An exhibitor number is 16 bits: past 32,767 entries the exhibitors
        // enter more than one cat each, as no show has more exhibitors.
        const int perExhibitor = (entries + kMaxLiveEntries - 1) / kMaxLiveEntries;
        for (int i = 0; i < entries; ++i) {
            const int exhibitor = i / perExhibitor;
            const std::int32_t id = 100 + exhibitor;
            if (i % perExhibitor == 0) m_show.AddPerson({Format("Exhibitor%05d, Pat", exhibitor), id});
            const float paid = static_cast<float>(cents(random)) / 100.0f;
            const float due = i % 3 == 0 ? static_cast<float>(cents(random)) / 100.0f : 0.0f;
            CCat& entry = m_show.AddEntry({.owner = id,
                                           .exhibitorNumber = exhibitor + 1,
                                           .paid = paid,
                                           .due = due,
                                           .name = Format("CAT %05d", i),
                                           .birthDay = 1 + i % 28});
            m_show.m_doc.AddToCounters(entry, false);
        }
        m_show.m_doc.Entries().SetHighestExhibitorNumber((entries + perExhibitor - 1) / perExhibitor);
    }

    CListShow m_show;
};

// Lays the report out to its last page, past the page limit of a print
// job (which a show of 100,000 entries goes beyond), as the job does.
void LayOutWhole(CReportSource& source, EReportKind kind, CRecordingDevice& device, CReportFrame& frame) {
    source.NumberCatalog();
    CReportPage* routine = source.PageRoutine(kind);
    ASSERT_NE(routine, nullptr);
    frame.SetKind(kind);
    frame.SetPageCounter(-1);
    frame.SetRings(source.NumberOfRings());
    frame.SetShowTexts(source.ClubName(), source.CatalogListing(), source.ShowDate());
    frame.SetDrawing(true);
    frame.ApplyPrinterMetrics(device.Caps(), source.PageSettings(), routine->UsesReportFonts());
    routine->BeginJob(frame);
    routine->Reset(frame);
    for (int page = 1;; ++page) {
        device.StartPage();
        frame.SetCanvas(&device);
        const bool last = routine->LayOutPage(frame, page);
        frame.SetCanvas(nullptr);
        device.EndPage();
        if (last) break;
    }
}

TEST_F(ExactMoneyTest, EveryTotalIsTheSumOfThePrintedAmounts) {
    for (EReportKind kind : {EReportKind::FundsByEntry, EReportKind::FundsByExhibitor}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CRecordingDevice device(CRecordingDevice::LetterCaps(300));
        CReportFrame frame;
        LayOutWhole(m_show.Source(), kind, device, frame);
        const CPrintedSums sums = PrintedSums(device);
        ASSERT_EQ(sums.totals.size(), 2u);
        EXPECT_EQ(sums.totals[0], sums.partsPaid);
        EXPECT_EQ(sums.totals[1], sums.partsDue);
        // The document's sums, which `check` prints, are the same.
        EXPECT_EQ(m_show.m_doc.PaidSum().Cents(), sums.partsPaid);
        EXPECT_EQ(m_show.m_doc.DueSum().Cents(), sums.partsDue);
        EXPECT_EQ(frame.Totals().paid, m_show.m_doc.PaidSum());
    }
}

// Taking an entry back leaves the sums exactly as if it had never counted.
TEST_F(ExactMoneyTest, TakingEntriesBackRestoresTheSumsExactly) {
    const CMoney paid = m_show.m_doc.PaidSum();
    CCatList& entries = m_show.m_doc.Entries();
    for (std::size_t i = 0; i < entries.Size(); i += 2) m_show.m_doc.AddToCounters(entries.At(i), true);
    for (std::size_t i = 0; i < entries.Size(); i += 2) m_show.m_doc.AddToCounters(entries.At(i), false);
    EXPECT_EQ(m_show.m_doc.PaidSum(), paid);
}

TEST(MoneyTest, AmountsRoundToTheCentAsTheyArePrinted) {
    struct CCase {
        float amount;
        std::int64_t cents;
        const char* printed;
    };
    const CCase cases[] = {
        {45.5f, 4550, "45.50"},  {0.1f, 10, "0.10"},
        {-3.25f, -325, "-3.25"}, {0.125f, 12, "0.12"},
        {0.375f, 38, "0.38"},  // ties as "%.2f" breaks them, to even
        {19.99f, 1999, "19.99"}, {123456.79f, 12345679, "123456.79"},
        {0.005f, 0, "0.00"},  // just below half a cent as a float
        {0.025f, 3, "0.03"},  // just above
        {-0.0f, 0, "-0.00"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(Format("%.2f", static_cast<double>(c.amount)), c.printed);
        EXPECT_EQ(CMoney::FromAmount(c.amount).Cents(), c.cents);
    }
    // What cannot be counted in cents carries through a sum as floating
    // point would.
    const CMoney beyond = CMoney::FromAmount(1e30f) + CMoney::FromCents(5);
    EXPECT_FALSE(beyond.IsExact());
    EXPECT_EQ(Format("%.0e", beyond.Dollars()), "1e+30");
    const CMoney nan = CMoney::FromAmount(std::numeric_limits<float>::quiet_NaN()) + CMoney::FromCents(5);
    EXPECT_EQ(Format("%.2f", nan.Dollars()), "nan");
}

}  // namespace
