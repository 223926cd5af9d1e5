// The judge's books and the absentee list of a show whose day has marks,
// printed into real PDFs and read back with pdftotext: which catalog
// numbers each ring's judge sees in which color class and which final,
// what is marked, and that no owner's name is on any page.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "model/ring.h"
#include "platform/paper.h"
#include "platform/settings_store.h"
#include "reports/print_ui.h"
#include "reports/report_command.h"
#include "reports/report_frame.h"
#include "reports/report_job.h"
#include "reports/report_registry.h"
#include "support/pdf_text.h"
#include "support/show_builder.h"
#include "support/temp_dir.h"
#include "ui/paint/pdf_device.h"

namespace {

// These four keys tie a judge to a printed name: SetUp gives each one to a ring slot and to a
// person, so the heading of a page shows which slot's judge it was printed for. Each must differ
// from 0, the empty slot, and from the owner's key 1.
constexpr std::int32_t kAllbreed = -11;
constexpr std::int32_t kLonghair = -12;
constexpr std::int32_t kShorthair = -13;
constexpr std::int32_t kLonghairOnly = -14;

using CPageWords = std::vector<std::vector<std::string>>;  // each line's words

// Splits on any run of white space, so the column gaps pdftotext leaves don't matter to the tests.
// A blank line gives an empty list, which keeps its place in the page.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Cuts the text at form feeds, which pdftotext puts at the end of a page. "A\n\fB\n\f" becomes the
// pages [A] and [B], and a third page holding one blank line that is dropped at the end. Blank
// pages between printed ones stay, and an empty text gives no pages at all.
std::vector<CPageWords> Pages(const std::string& text) {
    std::vector<CPageWords> pages(1);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // A feed can stand in front of the next page's first line, as in "\fRing 1": what precedes
        // it closes the old page, the rest is searched again for further feeds.
        for (std::size_t feed; (feed = line.find('\f')) != std::string::npos;) {
            if (feed > 0) pages.back().push_back(Words(line.substr(0, feed)));
            pages.emplace_back();
            line.erase(0, feed + 1);
        }
        pages.back().push_back(Words(line));
    }
    // The empty check has to come first, since the lambda reads the last page.
    while (!pages.empty() && [&] {
        for (const auto& line : pages.back())
            if (!line.empty()) return false;
        return true;
    }())
        pages.pop_back();
    return pages;
}

// Words are joined with single spaces, so expected texts must be written with single spaces too,
// however wide the gap on the paper is.
std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

bool PageHas(const CPageWords& page, const std::string& text) {
    for (const auto& line : page)
        if (Joined(line).find(text) != std::string::npos) return true;
    return false;
}

// The line's words after the first that starts with a given text.
const std::vector<std::string>* LineStarting(const CPageWords& page, const std::string& start) {
    // Gives back the whole line, its starting words included, as a pointer into the page: the page
    // must outlive it. Null when no line matches.
    for (const auto& line : page)
        if (Joined(line).rfind(start, 0) == 0) return &line;
    return nullptr;
}

// The numbers standing on the page as words, each followed by its mark
// ("" for none) when the next word is one.
std::map<int, std::string> NumbersOn(const CPageWords& page, std::size_t fromLine = 0) {
    // A number printed more than once on the page keeps the mark of its last appearance.
    std::map<int, std::string> numbers;
    for (std::size_t l = fromLine; l < page.size(); ++l) {
        const auto& line = page[l];
        // Headings, counts and the footer hold numbers that are no entries.
        if (!line.empty() && (line[0] == "Ring" || line[0] == "CLASS" || line[0] == ">>" || line[0] == "Entries"))
            continue;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const std::string& word = line[i];
            // Only words made wholly of digits count: "1st" is passed over, while a class code
            // such as "0180" would be taken as entry 180.
            if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) continue;
            const std::string next = i + 1 < line.size() ? line[i + 1] : "";
            numbers[std::stoi(word)] = next == "ABS" || next == "WD" || next == "TR" ? next : "";
        }
    }
    return numbers;
}

// SetUp builds a show of three differently judged rings and twelve entries, numbers the catalog,
// then sets the day's marks by those numbers. A test calls Print for one report, picks pages with
// Titled and compares them through NumbersOn and PageHas. Print also leaves the page facts and the
// raw text in m_pdf and m_text, each call replacing those of the one before.
class JudgesBookPdfTest : public ::testing::Test {
protected:
    JudgesBookPdfTest() : m_docSettings(m_store, "BACKUP00.rsk"), m_doc(m_host, m_docSettings) {}

    void SetUp() override {
        m_dir.WorkIn();
        CShow& show = m_doc.Show();
        show.Reset("Sunny Valley Cat Club");
        show.SetShowMonth(3);
        show.SetShowDay(7);
        show.SetShowYear(2026);
        show.SetNumberOfRings(3);
        // Every slot is emptied first, so only the judges given below are in the rings. Slots from
        // kTypedSlots on carry a judge but no judging type.
        for (int ring = 1; ring <= 3; ++ring)
            for (int slot = 0; slot < kRingSlots; ++slot) {
                show.Ring(ring)->SetJudge(slot, 0);
                if (slot < kTypedSlots) show.Ring(ring)->SetJudgingType(slot, kJudgingNone);
            }
        // Even slots are the longhair halves and odd ones the shorthair halves. Ring 1 has one
        // judge for both, ring 2 one for each, and ring 3 leaves the odd slots empty.
        for (int slot = 0; slot < kTypedSlots; ++slot) {
            Judge(1, slot, kAllbreed, kJudgingAllbreed);
            Judge(2, slot, slot % 2 == 0 ? kLonghair : kShorthair, kJudgingSpecialty);
            if (slot % 2 == 0) Judge(3, slot, kLonghairOnly, kJudgingLonghair);
        }
        // Only ring 1 gets a household pet judge, which is why the books of rings 2 and 3 must
        // have no such section.
        Judge(1, kSlotHouseholdPets, kAllbreed, 0);
        // The owner's name is shared with no judge and no entry, so finding it anywhere in a book
        // can only mean that an owner was printed.
        CShowBuilder::AddPerson(m_doc.People(), "Ownerly, Oscar", 1);
        CShowBuilder::AddPerson(m_doc.People(), "Allen, Alice", kAllbreed);
        CShowBuilder::AddPerson(m_doc.People(), "Baker, Bert", kLonghair);
        CShowBuilder::AddPerson(m_doc.People(), "Cole, Cleo", kShorthair);
        CShowBuilder::AddPerson(m_doc.People(), "Dunn, Dora", kLonghairOnly);

        Add("0180", EClass::Kitten, "LH KIT M1");
        Add("0180", EClass::Kitten, "LH KIT M2");
        Add("0181", EClass::Kitten, "LH KIT F");
        Add("0181", EClass::Kitten, "LH KIT LATE");
        Add("0380", EClass::Kitten, "SH KIT M");
        Add("0180", EClass::OpenChamp, "LH OPEN M");
        Add("0180", EClass::Champion, "LH CH M");
        Add("0181", EClass::Champion, "LH CH F");
        Add("0380", EClass::OpenChamp, "SH OPEN M");
        Add("0180", EClass::OpenPrem, "LH OPEN N");
        Add("0892", EClass::Hhp, "PET ONE");
        Add("0893", EClass::Hhp, "PET TWO");

        // Numbering comes after the last Add and before the day's marks, because the marks are
        // keyed by catalog number. The tests look numbers up by entry name, so the names must be
        // unique.
        CCatList catalog(EOwnership::Referring);
        m_doc.Entries().NumberCatalog(catalog, m_doc.ShowDate());
        for (const CCat* entry : catalog) m_number[std::string(entry->Name())] = entry->CatalogNumber();

        CDayState& day = m_doc.DayState();
        day.frozen = true;
        // The 17 is what the pages must show as "Show day event 17,".
        day.stamp = {17, 0};
        day.entries[N("LH KIT M2")].mark = EDayMark::kAbsent;
        day.entries[N("LH KIT M2")].markReason = "did not come";
        day.entries[N("LH CH F")].mark = EDayMark::kWithdrawn;
        // The entry itself is already a Champion, the class it moved to; only the class it left is
        // recorded here. The absentee list prints both, from 0180 Open to 0180 Champion.
        CEntryDay& moved = day.entries[N("LH CH M")];
        moved.transferred = true;
        moved.fromClass = static_cast<int>(EClass::OpenChamp);
        moved.fromClassCode = CCat::ParseClassCode("0180");
        moved.reason = "finished the title";
        // Being late is no mark: the judge's book must show this entry's number with nothing after
        // it.
        day.entries[N("LH KIT LATE")].late = true;
    }

    // The type is ignored for slots that have none, so callers can pass 0 there.
    void Judge(int ring, int slot, std::int32_t judge, int type) {
        m_doc.Show().Ring(ring)->SetJudge(slot, judge);
        if (slot < kTypedSlots) m_doc.Show().Ring(ring)->SetJudgingType(slot, type);
    }

    // Each entry gets the same breeder, so any entry could betray the owner's name in a book.
    void Add(const char* code, EClass competitiveClass, const std::string& name) {
        CEntrySpec spec;
        spec.code = code;
        spec.competitiveClass = competitiveClass;
        spec.name = name;
        spec.breeder = "Ownerly, Oscar";
        m_doc.Entries().Append(MakeEntry(spec));
    }

    // A misspelled name throws here instead of yielding a number that no entry has.
    int N(const std::string& name) const { return m_number.at(name); }

    // The report printed into a PDF; its pages' words.
    std::vector<CPageWords> Print(EReportCommand command, int ring, EPaper paper = EPaper::Letter) {
        const std::string path = m_dir.File("book.pdf");
        CDocumentReportSource source(m_doc, m_host, m_store);
        // Ring 0 prints every ring into the one PDF.
        source.Data().SetBookRing(ring);
        {
            // The inner block finishes the PDF and destroys the job and the device before the file
            // is read back below.
            CPdfDevice pdf(path, 600, paper);
            CFixedPrintUi printUi(&pdf);
            CReportFrame frame;
            CReportJob job(frame, source, printUi, m_host);
            CReportRequest request = ReportRequestFor(command, false, false);
            // Google Test's ASSERT macros need a function returning void, so a failure here is
            // recorded and the printing goes on.
            EXPECT_TRUE(job.Begin(request));
            job.Print(std::nullopt);
            job.End();
            EXPECT_TRUE(pdf.Finish());
        }
        m_pdf = PdfPages(path);
        m_text = PdfText(path);
        return Pages(m_text);
    }

    // The pages of the book whose title line (the second) starts with title.
    static std::vector<const CPageWords*> Titled(const std::vector<CPageWords>& pages, const std::string& title) {
        // The pointers lead into the caller's pages, which must be kept in a variable while they
        // are used. The title must match from its start: "KITTEN FINALS" does not find "LONGHAIR
        // KITTEN FINALS". Each page with that title counts, so a size of 1 also rules out a second
        // page under the same heading.
        std::vector<const CPageWords*> found;
        for (const CPageWords& page : pages)
            if (page.size() > 1 && Joined(page[1]).rfind(title, 0) == 0) found.push_back(&page);
        return found;
    }

    // Members are constructed in this order: the settings need the store, and the document needs
    // the host and the settings, so each must stay below what it uses.
    CTempDir m_dir;
    CMemorySettingsStore m_store;
    CStoreDocSettings m_docSettings;
    CScriptedHost m_host;
    CRoskDoc m_doc;
    std::map<std::string, int> m_number;
    CPdfPages m_pdf;
    std::string m_text;
};

TEST_F(JudgesBookPdfTest, AllbreedRingListsEachColorClassAndEachFinal) {
    const std::vector<CPageWords> pages = Print(EReportCommand::JudgesBook, 1);
    ASSERT_FALSE(pages.empty()) << m_text;
    // Pages drops blank pages at the end, so a stray one in the PDF shows up as a difference here.
    EXPECT_EQ(m_pdf.count, static_cast<int>(pages.size()));

    const auto kittens = Titled(pages, "LONGHAIR KITTENS (AB)");
    ASSERT_EQ(kittens.size(), 1u) << m_text;
    // The late entry stands in its place, among the females, with its number.
    EXPECT_EQ(NumbersOn(*kittens[0]), (std::map<int, std::string>{
                                          {N("LH KIT M1"), ""},
                                          {N("LH KIT M2"), "ABS"},
                                          {N("LH KIT F"), ""},
                                          {N("LH KIT LATE"), ""},
                                      }))
        << m_text;
    const std::vector<std::string>* males = LineStarting(*kittens[0], "Kitten Male");
    ASSERT_TRUE(males) << m_text;
    // One of the two males is absent: a 1st only.
    EXPECT_NE(Joined(*males).find("1st"), std::string::npos);
    EXPECT_EQ(Joined(*males).find("2nd"), std::string::npos);
    EXPECT_TRUE(PageHas(*kittens[0], "Best of Color")) << m_text;
    EXPECT_TRUE(PageHas(*kittens[0], "2nd Best BIRMAN")) << m_text;

    const auto champs = Titled(pages, "LONGHAIR CHAMPIONSHIP (AB)");
    ASSERT_EQ(champs.size(), 1u);
    // The transferred entry stands in its new class with TR, and the withdrawn one keeps its line.
    // The map is compared whole, so any further number fails too.
    EXPECT_EQ(NumbersOn(*champs[0]), (std::map<int, std::string>{
                                         {N("LH OPEN M"), ""},
                                         {N("LH CH M"), "TR"},
                                         {N("LH CH F"), "WD"},
                                     }))
        << m_text;
    EXPECT_TRUE(PageHas(*champs[0], "Best BIRMAN CH")) << m_text;

    // Both halves in one final for the allbreed judge.
    const auto finals = Titled(pages, "KITTEN FINALS");
    ASSERT_EQ(finals.size(), 1u);
    // Counting starts at the fourth line, below the headings. The five are the four longhair
    // kittens, the absent one included, and the one shorthair.
    EXPECT_EQ(NumbersOn(*finals[0], 3).size(), 5u) << m_text;
    EXPECT_EQ(NumbersOn(*finals[0], 3).count(N("SH KIT M")), 1u) << m_text;
    const auto pets = Titled(pages, "HOUSEHOLD PET FINALS");
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_TRUE(PageHas(*pets[0], "2nd Best Household Pet")) << m_text;
    EXPECT_TRUE(PageHas(*pets[0], "Highest Scoring Household Pet")) << m_text;

    // Every page: ring, judge, the journal's stamp, page N of M.
    const std::string pagesInRing = std::to_string(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Joined(pages[i][0]), "Ring 1 Judge: Alice Allen");
        EXPECT_TRUE(PageHas(pages[i], "Show day event 17,"));
        EXPECT_TRUE(PageHas(pages[i], "page " + std::to_string(i + 1) + " of " + pagesInRing));
    }
    // A judge never sees owners.
    EXPECT_EQ(m_text.find("Ownerly"), std::string::npos);
    EXPECT_EQ(m_text.find("Oscar"), std::string::npos);
}

TEST_F(JudgesBookPdfTest, SpecialtyAndLonghairRingsJudgeTheirHalves) {
    // One ring's book on one paper: the finals that must each have exactly one page, and the title
    // beginnings that no page may have.
    struct CCase {
        int ring;
        EPaper paper;
        double widthPt;
        std::vector<std::string> finals;
        std::vector<std::string> noSections;
    };
    const CCase cases[] = {
        {2,
         EPaper::Letter,
         612,
         {"LONGHAIR KITTEN FINALS", "SHORTHAIR KITTEN FINALS", "LONGHAIR CHAMPIONSHIP FINALS",
          "SHORTHAIR CHAMPIONSHIP FINALS", "LONGHAIR PREMIERSHIP FINALS"},
         {"KITTEN FINALS", "HOUSEHOLD PET"}},
        {3,
         EPaper::A4,
         595,
         {"LONGHAIR KITTEN FINALS", "LONGHAIR CHAMPIONSHIP FINALS", "LONGHAIR PREMIERSHIP FINALS"},
         {"SHORTHAIR", "KITTEN FINALS", "HOUSEHOLD PET"}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.ring);
        const std::vector<CPageWords> pages = Print(EReportCommand::JudgesBook, c.ring, c.paper);
        // Letter is 8.5 in × 72 = 612 points exactly, but A4 is 210 mm / 25.4 × 72 = 595.28, hence
        // the tolerance.
        EXPECT_NEAR(m_pdf.widthPt, c.widthPt, 1);
        for (const std::string& final : c.finals) EXPECT_EQ(Titled(pages, final).size(), 1u) << final << m_text;
        for (const std::string& none : c.noSections) EXPECT_TRUE(Titled(pages, none).empty()) << none << m_text;
        // A final of one half holds only that half's entries.
        const auto longhairKittens = Titled(pages, "LONGHAIR KITTEN FINALS");
        ASSERT_EQ(longhairKittens.size(), 1u);
        EXPECT_EQ(NumbersOn(*longhairKittens[0], 3).count(N("SH KIT M")), 0u) << m_text;
        EXPECT_EQ(NumbersOn(*longhairKittens[0], 3).count(N("LH KIT F")), 1u) << m_text;
        // Checked inside the loop because the next Print replaces m_text.
        EXPECT_EQ(m_text.find("Ownerly"), std::string::npos);
    }
    // Each half of the specialty ring names its own judge.
    const std::vector<CPageWords> specialty = Print(EReportCommand::JudgesBook, 2);
    const auto shorthair = Titled(specialty, "SHORTHAIR KITTENS (SP)");
    ASSERT_EQ(shorthair.size(), 1u) << m_text;
    EXPECT_EQ(Joined((*shorthair[0])[0]), "Ring 2 Judge: Cleo Cole");
    EXPECT_EQ(Joined((*Titled(specialty, "LONGHAIR KITTENS (SP)")[0])[0]), "Ring 2 Judge: Bert Baker");
}

TEST_F(JudgesBookPdfTest, AllRingsInOnePdfEachNumberedOnItsOwn) {
    const std::vector<CPageWords> all = Print(EReportCommand::JudgesBook, 0);
    std::map<int, int> perRing;
    // The second word of a page's first line is its ring: "Ring 2 Judge: ..." counts for 2. A page
    // without such a heading throws.
    for (const CPageWords& page : all) ++perRing[std::stoi(page.at(0).at(1))];
    ASSERT_EQ(perRing.size(), 3u) << m_text;
    for (const auto& [ring, count] : perRing) {
        SCOPED_TRACE(ring);
        // A ring printed alone must take as many pages as it does among the others.
        EXPECT_EQ(static_cast<int>(Print(EReportCommand::JudgesBook, ring).size()), count);
    }
    const std::vector<CPageWords> again = Print(EReportCommand::JudgesBook, 0);
    // Ring 1's page count is also the index of ring 2's first page: with 6 pages, ring 1 fills 0
    // to 5 and ring 2 begins at 6. This relies on the rings being printed in ascending order.
    const CPageWords& firstOfRing2 = again.at(static_cast<std::size_t>(perRing[1]));
    EXPECT_EQ(Joined(firstOfRing2[0]), "Ring 2 Judge: Bert Baker");
    EXPECT_TRUE(PageHas(firstOfRing2, "page 1 of " + std::to_string(perRing[2])));
}

// Two rings judged alike by two judges: the same book, each page with its own judge.
TEST_F(JudgesBookPdfTest, RingsJudgedAlikeHaveTheSameBookWithTheirOwnJudge) {
    m_doc.Show().SetNumberOfRings(4);
    // Ring 4 copies ring 1 slot by slot: empty slots stay empty, filled ones get another judge
    // with the same judging type.
    for (int slot = 0; slot < kRingSlots; ++slot)
        Judge(4, slot, m_doc.Show().Ring(1)->Judge(slot) == 0 ? 0 : kLonghairOnly,
              slot < kTypedSlots ? m_doc.Show().Ring(1)->JudgingType(slot) : 0);
    const std::vector<CPageWords> ring1 = Print(EReportCommand::JudgesBook, 1);
    const std::vector<CPageWords> all = Print(EReportCommand::JudgesBook, 0);
    std::vector<CPageWords> ring4;
    for (const CPageWords& page : all)
        if (Joined(page.at(0)).rfind("Ring 4 ", 0) == 0) ring4.push_back(page);
    ASSERT_EQ(ring4.size(), ring1.size()) << m_text;
    for (std::size_t i = 0; i < ring1.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Joined(ring4[i][0]), "Ring 4 Judge: Dora Dunn");
        // The first line names the ring and judge and must differ, so it is left out, as is the
        // last line; all between must match word for word. A page needs at least two lines for
        // these ranges to be valid.
        EXPECT_EQ(std::vector<std::vector<std::string>>(ring4[i].begin() + 1, ring4[i].end() - 1),
                  std::vector<std::vector<std::string>>(ring1[i].begin() + 1, ring1[i].end() - 1));
    }
}

TEST_F(JudgesBookPdfTest, AbsenteeListOfEachRingInCatalogOrder) {
    const std::vector<CPageWords> pages = Print(EReportCommand::AbsenteeList, 0);
    // Each of the three rings fits on one page, so the page index is the ring number less one.
    ASSERT_EQ(pages.size(), 3u) << m_text;
    const CPageWords& allbreed = pages[0];
    EXPECT_TRUE(PageHas(allbreed, "Show day event 17,")) << m_text;
    EXPECT_TRUE(PageHas(allbreed, std::to_string(N("LH KIT M2")) + " ABSENT 0180 Kitten Male")) << m_text;
    EXPECT_TRUE(PageHas(allbreed, std::to_string(N("LH KIT LATE")) + " LATE ENTRY 0181 Kitten Female")) << m_text;
    EXPECT_TRUE(PageHas(allbreed, std::to_string(N("LH CH M")) + " TRANSFER from 0180 Open Male")) << m_text;
    EXPECT_TRUE(PageHas(allbreed, "to 0180 Champion Male")) << m_text;
    EXPECT_TRUE(PageHas(allbreed, "Reason: finished the title")) << m_text;
    EXPECT_TRUE(PageHas(allbreed, "Reason: did not come")) << m_text;
    EXPECT_TRUE(PageHas(allbreed, std::to_string(N("LH CH F")) + " WITHDRAWN 0181 Champion Female")) << m_text;
    EXPECT_TRUE(PageHas(allbreed, "Absent: 1 Withdrawn: 1 Transfers: 1 Late entries: 1")) << m_text;
    // In catalog order.
    std::vector<int> order;
    // Only an entry's own line has its status as second word; reasons, the "to" line and the
    // totals are passed over. "LATE ENTRY" is two words, so only LATE is compared.
    for (const auto& line : allbreed)
        if (line.size() > 1 &&
            (line[1] == "ABSENT" || line[1] == "WITHDRAWN" || line[1] == "TRANSFER" || line[1] == "LATE"))
            order.push_back(std::stoi(line[0]));
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << m_text;
    // An empty list would count as sorted, so the four entries, one of each kind, must really have
    // been found.
    EXPECT_EQ(order.size(), 4u);
    // The shorthair-only half of ring 2 has the same longhair entries; ring 3
    // does longhairs only, so it has them all too.
    EXPECT_TRUE(PageHas(pages[2], "Ring 3 Judge: Dora Dunn")) << m_text;
    EXPECT_EQ(m_text.find("Ownerly"), std::string::npos);
}

}  // namespace
