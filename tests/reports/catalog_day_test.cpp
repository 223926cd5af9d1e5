// The catalogs on the show day: absent, withdrawn and transferred entries
// marked beside their numbers, late entries after the last breed, and with
// nothing from the day the same pages as before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "model/day_state.h"
#include "page_lines.h"
#include "reports/catalog.h"
#include "reports/print_ui.h"
#include "reports/report_job.h"
#include "reports/show_report_source.h"

namespace {

// Acts as the report source of a print job and also owns the catalog page that the job draws with.
// The show summary is replaced by a single line, and a null day stands for a catalog printed
// without any day data.
class CDayCatalogRun : public CShowReportSource {
public:
    CDayCatalogRun(CShowBuilder& show, const CDayState* day)
        : CShowReportSource(show.show, CPageSettings{}),
          m_show(show),
          m_page(
              show.catalog, show.show, show.people, &show.masterPeople, host,
              [](CReportFrame& summary) { summary.PrintLine("SHOW SUMMARY"); }, day) {}

    bool IsConfirmListEmpty() const override { return false; }
    // The day's entries are keyed by the numbers read in SetUp, so numbering again has to give
    // every cat the same number. It does as long as a test leaves the entries alone.
    void NumberCatalog() override { m_show.Number(); }
    CReportPage* PageRoutine(EReportKind kind) override {
        // One page object serves both catalogs; the request's variant tells them apart. Other
        // kinds have no routine here.
        return kind == EReportKind::CatalogFull || kind == EReportKind::CatalogMaster ? &m_page : nullptr;
    }

    // Every drawn line of every page, and the record, of one catalog kind.
    std::vector<std::string> Print(EReportKind kind, std::vector<std::string>* record = nullptr) {
        // Device and frame are new for each call, so nothing drawn or counted carries over from an
        // earlier print.
        CRecordingDevice device(CRecordingDevice::LetterCaps(600));
        CFixedPrintUi ui(&device);
        CReportRequest request;
        request.kind = kind;
        request.variant = kind == EReportKind::CatalogFull ? 1 : 0;
        CReportFrame frame;
        EXPECT_TRUE(RunReportJob(frame, *this, ui, host, request));
        std::vector<std::string> lines;
        for (int page = 1; page <= device.PageCount(); ++page)
            for (const std::string& text : PageTexts(device, page)) lines.push_back(text);
        // The raw record also holds positions and rules, so comparing it is stricter than
        // comparing the lines' text.
        if (record) *record = device.Lines();
        return lines;
    }

    // Has to stay declared before m_page, whose constructor is given this host.
    CScriptedHost host;

private:
    CShowBuilder& m_show;
    CCatalogPage m_page;
};

// The line of the entry's name, or "".
std::string NameLine(const std::vector<std::string>& lines, const std::string& name) {
    // Matches the start of a line and takes the first hit. "BIRMAN 1" would also match "BIRMAN
    // 10", so keep fewer than ten entries to a stem.
    for (const std::string& line : lines)
        if (line.rfind(name, 0) == 0) return line;
    return {};
}

std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& start) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(start, 0) == 0) return i;
    // The size means not found. The tests use it both ways: a heading that must be there is below
    // it, one that must be missing equals it.
    return lines.size();
}

class CatalogDayTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_show.show.SetFirstCatalogPage(1);
        m_show.AddMany("0180", EClass::OpenChamp, 3, "BIRMAN");
        m_show.AddMany("0380", EClass::OpenChamp, 2, "ABY");
        m_show.AddMany("0181", EClass::Kitten, 1, "LATE KIT");
        m_show.Number();
        // Day records are looked up by catalog number, which is known only after numbering. Names
        // have to be unique here, or a later cat would replace an earlier one.
        for (const CCat* entry : m_show.catalog) m_number[std::string(entry->Name())] = entry->CatalogNumber();
    }

    CShowBuilder m_show{EShowOwners::LeeAndSmith};
    std::map<std::string, int> m_number;
};

TEST_F(CatalogDayTest, WithoutTheDayEveryCatalogDrawsAsBefore) {
    for (EReportKind kind : {EReportKind::CatalogFull, EReportKind::CatalogMaster}) {
        SCOPED_TRACE(static_cast<int>(kind));
        std::vector<std::string> before, empty, untouched;
        // Each print uses a new run, so the three records differ only by the day state passed in.
        CDayCatalogRun(m_show, nullptr).Print(kind, &before);
        const CDayState none;
        CDayCatalogRun(m_show, &none).Print(kind, &empty);
        // Present entries and a frozen catalog change nothing printed.
        CDayState present;
        present.frozen = true;
        present.stamp = {4, 1000};
        present.entries[m_number.at("BIRMAN 1")].mark = EDayMark::kPresent;
        CDayCatalogRun(m_show, &present).Print(kind, &untouched);
        EXPECT_EQ(empty, before);
        EXPECT_EQ(untouched, before);
    }
}

TEST_F(CatalogDayTest, MarksBesideTheEntriesAndLateEntriesAfterTheLastBreed) {
    CDayState day;
    // Indexing creates the entry's day record, while at() on the name throws for a misspelt one
    // instead of marking number 0.
    day.entries[m_number.at("BIRMAN 1")].mark = EDayMark::kAbsent;
    day.entries[m_number.at("BIRMAN 2")].mark = EDayMark::kWithdrawn;
    // A kitten found to be eight months old, moved to open.
    CEntryDay& moved = day.entries[m_number.at("ABY 1")];
    // The cat itself is already an open in the fixture. The record only says where it came from,
    // which is what "(from KIT)" is printed from.
    moved.transferred = true;
    moved.fromClass = static_cast<int>(EClass::Kitten);
    moved.fromClassCode = CCat::ParseClassCode("0380");
    day.entries[m_number.at("LATE KIT 1")].late = true;
    for (EReportKind kind : {EReportKind::CatalogFull, EReportKind::CatalogMaster}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const std::vector<std::string> lines = CDayCatalogRun(m_show, &day).Print(kind);
        const std::string blanks = RingBlanks(6);
        // Takes the end of the line, the ring blanks plus the four characters of " ABS", so the
        // mark must stand right after the last ring column.
        EXPECT_EQ(NameLine(lines, "BIRMAN 1").substr(NameLine(lines, "BIRMAN 1").size() - blanks.size() - 4),
                  blanks + " ABS");
        EXPECT_TRUE(NameLine(lines, "BIRMAN 2").ends_with(blanks + " WD"));
        EXPECT_TRUE(NameLine(lines, "ABY 1").ends_with(blanks + " TR"));
        const std::size_t aby = IndexOf(lines, "ABY 1");
        // The class is printed on the line after the name, so that line has to exist before it is
        // read.
        ASSERT_LT(aby + 1, lines.size());
        EXPECT_TRUE(lines[aby + 1].ends_with(" OPN  (from KIT)")) << lines[aby + 1];
        EXPECT_TRUE(lines[IndexOf(lines, "ABY 2") + 1].ends_with(" OPN")) << lines[IndexOf(lines, "ABY 2") + 1];
        // Entries without a day record end with their ring blanks, with no mark after them.
        EXPECT_TRUE(NameLine(lines, "BIRMAN 3").ends_with(blanks));
        EXPECT_TRUE(NameLine(lines, "ABY 2").ends_with(blanks));

        // The late kitten is not among the kittens but after the last breed,
        // under its own heading, with its number.
        const std::size_t late = IndexOf(lines, "LATE ENTRIES");
        ASSERT_LT(late, lines.size());
        EXPECT_GT(late, IndexOf(lines, "ABY 2"));
        EXPECT_GT(IndexOf(lines, "LATE KIT 1"), late);
        // The late kitten is the show's only kitten, so moving it to the end must drop the whole
        // section, heading included.
        EXPECT_EQ(IndexOf(lines, "LONGHAIR KITTENS"), lines.size()) << "no kitten section for the late kitten alone";
        const std::string number = std::to_string(m_number.at("LATE KIT 1"));
        // The blank before the number keeps a 6 from matching the end of 16.
        EXPECT_NE(NameLine(lines, "LATE KIT 1").find(" " + number + "  "), std::string::npos)
            << NameLine(lines, "LATE KIT 1");
        // The awards of the last breed come before the late entries.
        std::size_t awards = lines.size();
        // Finds the first award line of the last breed. The name does not start the line, so this
        // searches inside it. If there is none, awards stays at the size and the check below
        // fails.
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find("Best ABYSSINIAN") != std::string::npos) awards = std::min(awards, i);
        EXPECT_LT(awards, late);
    }
}

}  // namespace
