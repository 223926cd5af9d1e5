/*
 * Prints single entries through a report frame into a line sink and compares the lines with
 * expected texts, for the full catalog, the master catalog and confirmations. The listing carries
 * a state of the breed, class code and competitive class printed last, which decides whether
 * headings are due, so a test has to set that state before it prints or counts. Printing and
 * EntryLineCount are checked against each other, because the count is what reserves room on a
 * page.
 */
#include "reports/entry_block.h"

#include <gtest/gtest.h>

#include <utility>

#include "headless/scripted_host.h"
#include "page_lines.h"
#include "platform/format.h"
#include "reports/class_heading.h"
#include "reports/entry_listing.h"
#include "reports/report_frame.h"

namespace {

// Texts placed at columns, blanks between.
std::string Cols(std::initializer_list<std::pair<int, std::string>> parts) {
    std::string line;
    for (const auto& [column, text] : parts) {
        if (static_cast<int>(line.size()) < column) line.resize(static_cast<size_t>(column), ' ');
        line += text;
    }
    return line;
}

// An entry listed through the frame into a mail-like sink, with the heading
// state already at the entry's class, as after its class heading.
struct CListed {
    // Variant 0 is the master catalog, and a variant other than 0 is the full one. The sink
    // receives the printed lines as text, so the tests need no drawn page.
    CListed(int variant, int rings) : listing(frame, host, show.people, show.Date()) {
        frame.SetVariant(variant);
        frame.SetKind(variant ? EReportKind::CatalogFull : EReportKind::CatalogMaster);
        frame.SetRings(rings);
        frame.SetTextSink(&sink);
    }
    // Makes the entry look like a further one of the class already under way. Without this,
    // EntryLineCount would add the lines of the headings and no longer match the block alone.
    void AtClassOf(CCat& entry) {
        CListingState& state = listing.State();
        state.breed = ClassOf(entry.ClassCode()).breed;
        state.code = entry.ClassCode();
        state.competitiveClass = entry.EffectiveClass();
    }

    CShowBuilder show{EShowOwners::LeeAndSmith};
    CScriptedHost host;
    CLineSink sink;
    CReportFrame frame;
    // Declared last because it is constructed from the frame, the host and the show above it.
    CEntryListing listing;
};

const std::string kName = "SUNNY DAYS";
const std::string kData = Cols({{0, "0181-004567"}, {16, "5-12-24"}, {28, "1/9"}, {38, "OPN"}});
const std::string kParents = "GC Sire x GC Dam";
// The blanks at the end are part of the line: a catalog note is printed after them, and they stay
// when there is none.
const std::string kOwner = "B/O: Ann Lee (6)     ";

// The number is set right-aligned in three places from column 38, so 7 gives two blanks, the digit
// and a blank. The blanks for the rings follow directly.
std::string NameLine(int number, int rings) {
    return Cols({{0, kName}, {38, Format("%3d ", number)}}) + RingBlanks(rings);
}

TEST(EntryBlockTest, LinesOfAnEntry) {
    struct Case {
        const char* what;
        int variant;
        int rings;
        int number;
        CEntrySpec spec;
        std::vector<std::string> lines;
    };
    // Starts from the default spec and lets each case change just the fields it is about.
    auto spec = [](auto change) {
        CEntrySpec s;
        change(s);
        return s;
    };
    const Case cases[] = {
        {"breeder is the owner", 1, 6, 7, {}, {NameLine(7, 6), kData, kParents, kOwner}},
        {"color other than the class's",
         1,
         6,
         7,
         spec([](CEntrySpec& s) { s.color = 3; }),
         {"(SEAL POINT)", NameLine(7, 6), kData, kParents, kOwner}},
        {"parents too long for one line",
         1,
         6,
         7,
         spec([](CEntrySpec& s) {
             // 25 and 20 characters make 45, too many for one line, so sire and dam get a line
             // each and the x between them is dropped.
             s.sire = "GC Longname's Sire Of Old";  // 25
             s.dam = "CH Another Long Dam!";        // 20
         }),
         {NameLine(7, 6), kData, "GC Longname's Sire Of Old", "CH Another Long Dam!", kOwner}},
        {"parents of 40 characters share a line",
         1,
         6,
         7,
         spec([](CEntrySpec& s) {
             s.sire = std::string(20, 's');
             s.dam = std::string(20, 'd');
         }),
         {NameLine(7, 6), kData, std::string(20, 's') + " x " + std::string(20, 'd'), kOwner}},
        {"breeder other than the owner, an agent and a catalog note",
         1,
         6,
         7,
         spec([](CEntrySpec& s) {
             s.breeder = "Smith, Bob";
             s.agent = "Doe, Jane";
             // The star marks a note for the catalog. It is removed in print and the note follows
             // the owner, whereas the note "clerk only" in the next case has no star and does not
             // appear.
             s.note = "*For sale";
             s.region = 9;
         }),
         {NameLine(7, 6), kData, kParents, "B: Bob Smith", "O: Ann Lee (I)     For sale", "A: Jane Doe"}},
        {"household pet: no registration, no parents",
         1,
         6,
         12,
         spec([](CEntrySpec& s) {
             s.code = "0892";
             s.competitiveClass = EClass::Hhp;
             s.color = 10;
             s.breeder = "Smith, Bob";
             s.note = "clerk only";
         }),
         {"(BLACK)", Cols({{0, kName}, {38, " 12 "}}) + RingBlanks(6),
          Cols({{16, "5-12-24"}, {28, "1/9"}, {38, "HHP"}}), "O: Ann Lee (6)     "}},
        {"one-ring show: exhibition is junior showmanship",
         1,
         1,
         3,
         spec([](CEntrySpec& s) { s.competitiveClass = EClass::Exhibition; }),
         {NameLine(3, 1), Cols({{0, "0181-004567"}, {16, "5-12-24"}, {28, "1/9"}, {38, "JRS"}}), kParents, kOwner}},
        {"eight rings: narrower blanks", 1, 8, 7, {}, {NameLine(7, 8), kData, kParents, kOwner}},
        {"registration prefix with letter, no serial",
         1,
         6,
         7,
         spec([](CEntrySpec& s) {
             // The low bits hold the number 181 and the bits from 14 up hold the letter, here 3,
             // which prints as S. With serial 0 nothing follows the dash.
             s.prefix = 181 | (3 << 14);
             s.serial = 0;
         }),
         {NameLine(7, 6), Cols({{0, "0181S-"}, {16, "5-12-24"}, {28, "1/9"}, {38, "OPN"}}), kParents, kOwner}},
        {"master clerk: no parents, breeder or agent lines",
         0,
         6,
         7,
         spec([](CEntrySpec& s) {
             // Breeder and agent are filled in so that their absence from the expected lines shows
             // the variant at work, not missing data.
             s.breeder = "Smith, Bob";
             s.agent = "Doe, Jane";
         }),
         {NameLine(7, 6), kData, "O: Ann Lee (6)     "}},
        {"confirmation: no catalog number", 1, 6, 0, {}, {kName, kData, kParents, kOwner}},
    };
    for (const Case& c : cases) {
        CListed listed(c.variant, c.rings);
        CCat& entry = listed.show.Add(c.spec);
        entry.SetCatalogNumber(c.number);
        listed.AtClassOf(entry);
        // With number 0 the name stands alone: both the number and the blanks for the rings are
        // left out.
        PrintEntryBlock(listed.listing, entry, c.number);
        EXPECT_EQ(listed.sink.Lines(), c.lines) << c.what;
        // The count reserves the block and the blank line after it.
        EXPECT_EQ(EntryLineCount(listed.listing, entry), static_cast<int>(c.lines.size()) + 1) << c.what;
        EXPECT_TRUE(listed.host.Messages().empty()) << c.what;
        // Printing a block must clear the mark for a page top, or the next entry would be counted
        // as if it stood first on the page.
        EXPECT_FALSE(listed.listing.State().fresh) << c.what;
    }
}

TEST(EntryBlockTest, MissingOwnerIsWarnedAboutAndPrintsEmpty) {
    CListed listed(1, 6);
    CEntrySpec spec;
    // No person has this number, so the search for the owner fails. The block is printed all the
    // same, with an empty name and the entry's own region.
    spec.owner = 99;
    CCat& entry = listed.show.Add(spec);
    listed.AtClassOf(entry);
    PrintEntryBlock(listed.listing, entry, 7);
    ASSERT_EQ(listed.host.Messages().size(), 1u);
    EXPECT_EQ(listed.host.Messages()[0].text, "Warning: No owner for 'SUNNY DAYS'");
    EXPECT_EQ(listed.host.Messages()[0].icon, EIcon::Exclamation);
    // The breeder no longer matches an owner, so both lines print.
    EXPECT_EQ(listed.sink.Lines().back(), "O:  (6)     ");
    EXPECT_EQ(listed.sink.Lines()[listed.sink.Lines().size() - 2], "B: Ann Lee");

    // Pages laid out without drawing tell the clerk nothing.
    listed.frame.SetDrawing(false);
    PrintEntryBlock(listed.listing, entry, 7);
    EXPECT_EQ(listed.host.Messages().size(), 1u);
}

// Each case sets what was printed last and says how many heading lines the entry then needs on top
// of its block. Open, champion, grand champion and novice share a heading, as do premier and grand
// premier, so a change within a group costs 0 lines and a change between the groups 2. At a page
// top one line fewer is needed for a new breed.
TEST(EntryBlockTest, LineCountIncludesTheHeadingsTheEntryNeeds) {
    struct Case {
        const char* what;
        int variant;
        bool fresh;
        bool sameBreed;
        bool sameCode;
        EClass currentClass;
        EClass entryClass;
        int heading;
    };
    // The entry: a Birman 0180 with catalog number 7.
    const Case cases[] = {
        {"full, new breed", 1, false, false, false, EClass::None, EClass::OpenChamp, 5},
        {"full, new breed at a page top", 1, true, false, false, EClass::None, EClass::OpenChamp, 4},
        {"champion after open", 1, false, true, true, EClass::OpenChamp, EClass::Champion, 0},
        {"novice after grand champion", 0, false, true, true, EClass::GrandChampion, EClass::NoviceChamp, 0},
        {"grand premier after premier", 0, false, true, true, EClass::Premier, EClass::GrandPremier, 0},
        {"premier after open champion: other group", 1, false, true, true, EClass::OpenChamp, EClass::Premier, 2},
        {"full, new class code", 1, false, true, false, EClass::OpenChamp, EClass::OpenChamp, 2},
        {"master, new breed", 0, false, false, false, EClass::None, EClass::OpenChamp, 3},
        {"master, new class code at a page top", 0, true, true, false, EClass::OpenChamp, EClass::OpenChamp, 2},
    };
    for (const Case& c : cases) {
        CListed listed(c.variant, 6);
        CEntrySpec spec;
        spec.competitiveClass = c.entryClass;
        CCat& entry = listed.show.Add(spec);
        entry.SetCatalogNumber(7);
        CListingState& state = listed.listing.State();
        // The entry's class belongs to breed 1, so 30 stands for a different breed printed before
        // it.
        state.breed = c.sameBreed ? 1 : 30;
        state.code = c.sameCode ? entry.ClassCode() : CCat::ParseClassCode("0182");
        state.competitiveClass = c.currentClass;
        state.fresh = c.fresh;
        // Name, data, parents and owner lines plus the blank line make 5; the master catalog has
        // no parents line and makes 4. A new breed in the full catalog therefore counts 5 + 5 =
        // 10.
        const int block = c.variant ? 5 : 4;
        EXPECT_EQ(EntryLineCount(listed.listing, entry), c.heading + block) << c.what;
    }
}

// The money line treats notes the other way round from the owner line: a plain note is printed,
// and one starting with a star is held back for the catalog. Amounts are set in cents, so 5500
// prints as $55.00 and 50 as $0.50.
TEST(EntryBlockTest, FlagsAndMoneyLines) {
    struct Case {
        EFeeKind feeKind;
        std::string benchWith;
        std::string note;
        std::string flags;
        std::string money;
    };
    const Case cases[] = {
        {EFeeKind::First, "", "", "1st entry", "Paid: $55.00, Due: $0.50    "},
        {EFeeKind::None, "Smith, Bob", "call first", "? entry, w/Bob Smith", "Paid: $55.00, Due: $0.50    call first"},
        {EFeeKind::Special, "", "*catalog only", "Special entry", "Paid: $55.00, Due: $0.50    "},
    };
    for (const Case& c : cases) {
        CListed listed(1, 6);
        CEntrySpec spec;
        spec.note = c.note;
        CCat& entry = listed.show.Add(spec);
        entry.SetFeeKind(c.feeKind);
        entry.SetBenchWith(c.benchWith);
        entry.SetPaid(CMoney::FromCents(5500));
        entry.SetDue(CMoney::FromCents(50));
        PrintFlagsLine(listed.listing, entry);
        PrintMoneyLine(listed.listing, entry);
        EXPECT_EQ(listed.sink.Lines(), (std::vector<std::string>{c.flags, c.money}));
    }

    // Sets the flags together on one entry to pin their wording, their order and the commas
    // between them, which the single cases above cannot show.
    CShowBuilder show{EShowOwners::LeeAndSmith};
    CCat& entry = show.Add({});
    entry.SetFeeKind(EFeeKind::Additional);
    entry.SetEarlyBird(true);
    entry.SetDoubleCage(true);
    entry.SetSalesCage(true);
    entry.SetEndOfRow(true);
    entry.SetMedical(true);
    entry.SetFaxed(true);
    entry.SetEmail(true);
    entry.SetGroomingSpace(true);
    entry.SetClub(true);
    entry.SetSubstitution(true);
    EXPECT_EQ(FlagsLineText(entry),
              "Addl. entry, Early Bird, double cage, sales cage, EOR, Medical, FAXed, E-Mail, grooming space, Club, "
              "Substitution");
}

}  // namespace
