/*
 * Checks that a show survives the way to disk and back, and that the document's counters, marks
 * and flags follow its content. FillShow builds a show in memory, Save writes it, and a second
 * document reads the file to be compared with the first, field by field and as bytes. Other tests
 * open fixture files, some of them damaged in one place, and look at counters, sums and the
 * messages shown. The host keeps its messages for the whole test, so the damage cases compare
 * their number before and after each open. Table tests call New to start each case from an empty
 * document.
 */
#include "app/document.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "app/show_counters.h"
#include "doc_fixture.h"
#include "model/cat.h"
#include "model/class_code.h"
#include "model/colors.h"
#include "model/person.h"
#include "platform/host.h"

namespace {

// Every stored field of an entry, for comparing an entry with its copy read back.
void ExpectSameEntry(const CCat& a, const CCat& b) {
    // Names the entry in each failure below. A field added to the stored entry needs a SAME line
    // here and a telling value in FillShow; with only one of the two, losing it on the way to disk
    // would go unnoticed.
    SCOPED_TRACE("entry '" + std::string(a.Name()) + "'");
#define SAME(field) EXPECT_EQ(a.field(), b.field()) << #field
    SAME(Color);
    SAME(Sire);
    SAME(Dam);
    SAME(ExhibitorNumber);
    SAME(DateReceived);
    SAME(DateChanged);
    SAME(CatalogNumber);
    SAME(Name);
    SAME(RegistrationPrefix);
    SAME(RegistrationSerial);
    SAME(Owner);
    SAME(CompetitiveClass);
    SAME(AgentName);
    SAME(AgentAreaCode);
    SAME(AgentPhone);
    SAME(AgentStreet);
    SAME(AgentCity);
    SAME(AgentState);
    SAME(AgentPostalCode);
    SAME(BirthMonth);
    SAME(BirthDay);
    SAME(BirthYear);
    SAME(Sex);
    SAME(EyeColor);
    SAME(ClassCode);
    SAME(Breed);
    SAME(CustomColor);
    SAME(Breeder);
    SAME(Region);
    SAME(BenchWith);
    SAME(Note);
    SAME(SendTo);
    SAME(DoubleCage);
    SAME(SalesCage);
    SAME(GroomingSpace);
    SAME(EndOfRow);
    SAME(Signed);
    // The amounts are floats compared exactly. That works because the test values are whole cents,
    // such as 123.45f, which read back from their decimal text as the same float.
    SAME(Paid);
    SAME(Due);
    SAME(FeeKind);
    SAME(Club);
    SAME(EarlyBird);
    SAME(Email);
    SAME(EndOfRing);
    SAME(Faxed);
    SAME(Medical);
    SAME(Substitution);
    SAME(SecurityCage);
    SAME(Deleted);
#undef SAME
}

CCat& AddEntry(CRoskDoc& doc, const std::string& name, std::int32_t owner) {
    auto entry = std::make_unique<CCat>();
    entry->SetName(name);
    entry->SetOwner(owner);
    return doc.Entries().Append(std::move(entry));
}

// The person is marked used because a save drops people with a positive id that nobody refers to.
// Without the mark, the comparison after reopening would depend on which owners and clerk the show
// happens to name.
CPerson& AddPerson(CRoskDoc& doc, std::int32_t id, const std::string& name) {
    CPersonFields fields;
    fields.id = id;
    fields.name = name;
    fields.dateChanged = "03-04-02";
    CPerson& person = doc.People().Add(std::make_unique<CPerson>(fields));
    person.MarkUsed();
    return person;
}

// A show that uses every field, every mark and both kinds of color, with
// empty texts where a file writes blanks.
void FillShow(CRoskDoc& doc) {
    CShow& show = doc.Show();
    // Texts 0, 3, 6 and so on stay empty and the others carry their own number, so a text that is
    // lost, or read back into its neighbor's place, shows up as a difference.
    for (int text = 0; text < kShowTexts; ++text) {
        show.SetText(text, text % 3 == 0 ? std::string() : "Line " + std::to_string(text) + " of the show");
    }
    show.SetClubName("Buckeye Cat Fanciers");
    show.SetNumberOfRings(3);
    // The id of "Clerk, Carol", who is added further down.
    show.SetEntryClerk(3);
    show.SetShowMonth(5);
    show.SetShowDay(10);
    show.SetShowYear(2002);
    show.SetReservedNumber(7);
    show.SetFirstCatalogPage(4);
    show.SetCoverSheet(false);
    show.SetEntriesOnCover(true);
    show.SetMinimumBBWins(2);
    // Fees run 1.25, 2.50, 3.75 and on. All differ, so swapped fees are noticed, and multiples of
    // 1.25 are exact in a float, so no rounding blurs the comparison.
    for (int fee = 0; fee < kFeeCount; ++fee) show.SetFee(fee, 1.25f * static_cast<float>(fee + 1));
    show.Ring(2)->SetJudgingType(0, kJudgingSpecialty);
    show.Ring(2)->SetJudgingType(1, kJudgingShorthair);
    // Alternates between -5 and -6, the ids of the two judges added below: slot 0 gets -5, slot 1
    // gets -6, slot 2 gets -5 again.
    for (int slot = 0; slot < 10; ++slot) show.Ring(2)->SetJudge(slot, -5 - slot % 2);

    AddPerson(doc, 1, "Smith, Jane");
    CPerson& full = AddPerson(doc, 2, "Jones, Bob");
    full.SetStreet("4 Elm Road");
    full.SetCity("Dayton");
    full.SetState("OH");
    full.SetPostalCode("45402");
    full.SetAreaCode(937);
    full.SetPhone("555-9876");
    full.SetRegion(6);
    full.SetEmail("bob@example.com");
    AddPerson(doc, 3, "Clerk, Carol");
    AddPerson(doc, -5, "Judge, Alice");
    AddPerson(doc, -6, "Judge, Bert");

    // This entry sets the marks and nearly all fields to something other than an empty or zero
    // value, since a field left at its default would compare equal even if it were never written.
    // It is marked deleted as well, so the test also shows that deleted entries are saved.
    CCat& every = AddEntry(doc, "Sunny Boy", 1);
    every.SetColor(kColorCustom);
    every.SetCustomColor("Seal Lynx Point");
    every.SetSire("GC Sire Name");
    every.SetDam("CH Dam Name");
    every.SetExhibitorNumber(4);
    every.SetDateReceived("04-01-02");
    every.SetCatalogNumber(12);
    every.SetRegistrationPrefix(ParseClassCode("0123S"));
    every.SetRegistrationSerial(4567);
    every.SetCompetitiveClass(EClass::Champion);
    every.SetAgentName("John Doe");
    every.SetAgentAreaCode(614);
    every.SetAgentPhone("555-7777");
    every.SetAgentStreet("3 Hill Street");
    every.SetAgentCity("Columbus");
    every.SetAgentState("OH");
    every.SetAgentPostalCode("43201");
    every.SetBirthMonth(12);
    every.SetBirthDay(31);
    // The year is stored with two digits, so 99 has to come back as 1999, while the 49 of the last
    // entry has to come back as 2049. Together the two pin down how the century is chosen.
    every.SetBirthYear(1999);
    every.SetSex(ESex::Female);
    every.SetEyeColor("Copper");
    every.SetClassCode(ParseClassCode("7737M"));
    every.SetBreed(2);
    every.SetBreeder("Jane Smith");
    every.SetRegion(9);
    every.SetBenchWith("Bob Jones");
    every.SetNote("Bring a red cushion");
    every.SetSendTo(ESendTo::Email);
    every.SetDoubleCage(true);
    every.SetSalesCage(true);
    every.SetGroomingSpace(true);
    every.SetEndOfRow(true);
    every.SetSigned(true);
    every.SetPaid(123.45f);
    every.SetDue(6.5f);
    every.SetFeeKind(EFeeKind::Special);
    every.SetClub(true);
    every.SetEarlyBird(true);
    every.SetEmail(true);
    every.SetEndOfRing(true);
    every.SetFaxed(true);
    every.SetMedical(true);
    every.SetSubstitution(true);
    every.SetSecurityCage(true);
    every.SetDeleted(true);
    every.SetDateChanged("04-09-02");

    CCat& plain = AddEntry(doc, "", 2);  // an empty name is written as a blank
    plain.SetBirthYear(0);               // no birth date: stays unknown, not 2000
    plain.SetColor(17);
    plain.SetSendTo(ESendTo::Agent);
    plain.SetFeeKind(EFeeKind::First);
    plain.SetDateChanged("04-10-02");

    CCat& digits = AddEntry(doc, "Numbers", 2);
    digits.SetColor(kColorCustom);
    digits.SetCustomColor("Red");
    digits.SetBirthYear(2049);  // the last year two digits bring back
    digits.SetBirthMonth(1);
    digits.SetBirthDay(1);
    digits.SetDateChanged("04-10-02");
}

TEST_F(CDocTest, AWholeShowComesBackAsItWasSaved) {
    FillShow(m_doc);
    const std::string path = m_dir.File("show.rsk");
    ASSERT_TRUE(m_doc.Save(path));

    CRoskDoc reopened(m_host, m_settings, m_clock);
    // The text after << is built only when the open fails, and the check for an empty list keeps
    // back() from being called without a message.
    ASSERT_TRUE(reopened.Open(path)) << (m_host.Messages().empty() ? "" : m_host.Messages().back().text);
    EXPECT_TRUE(m_host.Messages().empty());
    // Stored again, the show gives the very bytes it was read from.
    EXPECT_EQ(reopened.Store(), CTempDir::ReadFile(path));

    // The sizes are asserted, not just expected, because the loop would otherwise index past the
    // end of a shorter list.
    ASSERT_EQ(reopened.Entries().Size(), m_doc.Entries().Size());
    for (std::size_t i = 0; i < m_doc.Entries().Size(); ++i) {
        ExpectSameEntry(m_doc.Entries().At(i), reopened.Entries().At(i));
    }
    ASSERT_EQ(reopened.People().Size(), m_doc.People().Size());
    for (std::size_t i = 0; i < m_doc.People().Size(); ++i) {
        const CPersonFields& a = m_doc.People().At(i).Fields();
        const CPersonFields& b = reopened.People().At(i).Fields();
        EXPECT_EQ(std::tie(a.id, a.name, a.street, a.city, a.state, a.postalCode, a.areaCode, a.phone, a.region,
                           a.email, a.dateChanged, a.typeCode),
                  std::tie(b.id, b.name, b.street, b.city, b.state, b.postalCode, b.areaCode, b.phone, b.region,
                           b.email, b.dateChanged, b.typeCode))
            << a.name;
    }
    const CShow& a = m_doc.Show();
    const CShow& b = reopened.Show();
    for (int text = 0; text < kShowTexts; ++text) EXPECT_EQ(a.Text(text), b.Text(text)) << "text " << text;
    for (int fee = 0; fee < kFeeCount; ++fee) EXPECT_EQ(a.Fee(fee), b.Fee(fee)) << "fee " << fee;
    // Rings count from 1 and slots from 0. The loop runs to kMaxRings rather than to the 3 rings
    // in use, so the settings of unused rings must come back unchanged too.
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        for (int slot = 0; slot < kRingSlots; ++slot) {
            EXPECT_EQ(a.Ring(ring)->JudgingType(slot), b.Ring(ring)->JudgingType(slot)) << ring << "/" << slot;
            EXPECT_EQ(a.Ring(ring)->Judge(slot), b.Ring(ring)->Judge(slot)) << ring << "/" << slot;
        }
    }
    EXPECT_EQ(
        std::tuple(a.NumberOfRings(), a.EntryClerk(), a.ShowMonth(), a.ShowDay(), a.ShowYear(), a.ReservedNumber(),
                   a.FirstCatalogPage(), a.CoverSheet(), a.EntriesOnCover(), a.Locked(), a.StoredMinimumBBWins()),
        std::tuple(b.NumberOfRings(), b.EntryClerk(), b.ShowMonth(), b.ShowDay(), b.ShowYear(), b.ReservedNumber(),
                   b.FirstCatalogPage(), b.CoverSheet(), b.EntriesOnCover(), b.Locked(), b.StoredMinimumBBWins()));
}

TEST_F(CDocTest, OpenCountsLiveEntriesAndMarksEveryOwnerUsed) {
    ASSERT_TRUE(m_doc.Open(ShowFixture("buckeye.rsk")));
    EXPECT_EQ(m_doc.People().Size(), 8u);
    EXPECT_EQ(m_doc.Entries().Size(), 8u);
    EXPECT_EQ(m_doc.Entries().HighestExhibitorNumber(), 2);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_FALSE(m_doc.IsLocked());
    EXPECT_EQ(m_store.GetText("Rosk File", "File", ""), ShowFixture("buckeye.rsk"));

    // Eight entries are loaded, yet the highest counter is 7: a deleted entry stays in the list
    // but is not counted. The sums below are in cents, so 24500 is $245.00.
    const std::array<int, kShowCounterCount> counters = {1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 7, 1, 1, 0, 1, 0, 1, 1, 1};
    for (int i = 0; i < kShowCounterCount; ++i) EXPECT_EQ(m_doc.Counter(i), counters[i]) << "counter " << i;
    EXPECT_EQ(m_doc.PaidSum().Cents(), std::int64_t{24500});
    EXPECT_EQ(m_doc.DueSum().Cents(), std::int64_t{1500});

    // Owners of live and of deleted entries and the clerk are used; so the
    // next save keeps them and the judges, and drops the stranger.
    for (const auto& person : m_doc.People()) {
        EXPECT_EQ(person->IsUsed(), person->Id() >= 1 && person->Id() <= 4) << person->Name();
    }
    ASSERT_TRUE(m_doc.Save(m_dir.File("again.rsk")));
    CRoskDoc reopened(m_host, m_settings, m_clock);
    ASSERT_TRUE(reopened.Open(m_dir.File("again.rsk")));
    // Eight people less one: id 8 is neither used nor a judge. Judges, with negative ids, are kept
    // although IsUsed is false for them, so the mark alone does not decide who is written.
    EXPECT_EQ(reopened.People().Size(), 7u);
    EXPECT_EQ(reopened.People().FindById(8), nullptr);
}

TEST_F(CDocTest, CountersFollowEachEntryInAndOut) {
    // Each row lists the counters that one entry must raise. A longhair champion raises the
    // longhair championship, the longhair champions and the championship total; a grand champion
    // raises no champions counter. Code 0199 with breed 9 counts as AOV alone, whatever the
    // competitive class, and the AovPrem class does so even with an ordinary code. A novice or an
    // entry without a class raises only the overall total.
    struct CCase {
        const char* what;
        EClass competitiveClass;
        const char* code;
        int breed;
        std::vector<int> counters;  // besides the total
    } const cases[] = {
        {"longhair kitten", EClass::Kitten, "0181", 1, {kLonghairKittens, kAllKittens}},
        {"shorthair kitten", EClass::Kitten, "0381", 11, {kShorthairKittens, kAllKittens}},
        {"provisional", EClass::Provisional, "0381", 11, {kProvisionals}},
        {"miscellaneous", EClass::Miscellaneous, "0381", 11, {kMiscellaneous}},
        {"longhair open", EClass::OpenChamp, "0181", 1, {kLonghairChampionship, kChampionshipTotal}},
        {"shorthair grand", EClass::GrandChampion, "0381", 11, {kShorthairChampionship, kChampionshipTotal}},
        {"longhair champion",
         EClass::Champion,
         "0181",
         1,
         {kLonghairChampionship, kLonghairChampions, kChampionshipTotal}},
        {"shorthair champion",
         EClass::Champion,
         "0381",
         11,
         {kShorthairChampionship, kShorthairChampions, kChampionshipTotal}},
        {"longhair premier", EClass::Premier, "0181", 1, {kLonghairPremiership, kLonghairPremiers, kPremiershipTotal}},
        {"shorthair open premiership", EClass::OpenPrem, "0381", 11, {kShorthairPremiership, kPremiershipTotal}},
        {"shorthair premier",
         EClass::Premier,
         "0381",
         11,
         {kShorthairPremiership, kShorthairPremiers, kPremiershipTotal}},
        {"household pet", EClass::Hhp, "0893", 37, {kHouseholdPets}},
        {"exhibition", EClass::Exhibition, "0381", 11, {kExhibition}},
        {"AOV champion", EClass::Champion, "0199", 9, {kAov}},
        {"AOV kitten", EClass::Kitten, "0199", 9, {kAov}},
        {"AOV premiership", EClass::AovPrem, "0381", 11, {kAov}},
        {"novice", EClass::NoviceChamp, "0381", 11, {}},
        {"no class", EClass::None, "0381", 11, {}},
    };
    for (const CCase& test : cases) {
        CCat entry;
        entry.SetCompetitiveClass(test.competitiveClass);
        entry.SetClassCode(ParseClassCode(test.code));
        entry.SetBreed(test.breed);
        entry.SetPaid(30.0f);
        entry.SetDue(2.5f);
        // Counters and sums add up over calls, so each case needs an empty document. The entry
        // itself never joins the list; AddToCounters works from the object it is given.
        m_doc.New();
        m_doc.AddToCounters(entry, false);
        std::array<int, kShowCounterCount> expected{};
        expected[kTotalEntries] = 1;
        for (int counter : test.counters) expected[static_cast<std::size_t>(counter)] = 1;
        for (int i = 0; i < kShowCounterCount; ++i) EXPECT_EQ(m_doc.Counter(i), expected[i]) << test.what << " " << i;
        EXPECT_EQ(m_doc.PaidSum().Cents(), std::int64_t{3000}) << test.what;
        EXPECT_EQ(m_doc.DueSum().Cents(), std::int64_t{250}) << test.what;

        // With true the same entry is taken out again, which must undo exactly what adding it did.
        m_doc.AddToCounters(entry, true);
        for (int i = 0; i < kShowCounterCount; ++i) EXPECT_EQ(m_doc.Counter(i), 0) << test.what << " " << i;
        EXPECT_EQ(m_doc.PaidSum().Cents(), std::int64_t{0}) << test.what;

        entry.SetDeleted(true);
        // The counters stand at zero after the removal above, so anything counted here could come
        // only from the deleted entry, which must add neither to the total nor to the money.
        m_doc.AddToCounters(entry, false);
        EXPECT_EQ(m_doc.Counter(kTotalEntries), 0) << test.what;
        EXPECT_EQ(m_doc.PaidSum().Cents(), std::int64_t{0}) << test.what;
    }
}

TEST_F(CDocTest, EachDamageGivesItsMessageAndTheOpenFails) {
    // Each row changes one spot in a good file: either the content while the check value at the
    // end of the line stays, or the check value itself, or the number of fields. The message names
    // the last record that was read well, not the damaged one: damage in the line of Jones, Bob is
    // reported as after 'Smith, Jane' (record 1, id 1). Where no record has been read yet, it says
    // before (or on) first record.
    struct CCase {
        const char* from;
        const char* to;
        const char* message;
    } const cases[] = {
        {"Doors open at 8:00 am|", "Doors open at 9:00 am|", "Error reading line 3 of show information"},
        {"1|1|1|1|1|1|-5|", "0|1|1|1|1|1|-5|", "Error reading line 40 of show information"},
        {"2|3|5/10/2001|0|5|C  2|9C", "2|3|5/10/2001|0|5|C  2|9D", "Error reading line 43 of show information"},
        {"1|Smith, Jane|12 Oak Street|Springfield|IL|62701|217|555-1234|4|jane@example.com|04-01-01|0|43",
         "1|Smith, Jane|12 Oak Street|Springfield|IL|62701|217|555-1234|4|jane@example.com|04-01-01|0|44",
         "Error reading names before (or on) first record"},
        {"Dayton|OH|45402|937|555-9876|6| |04-02-01|1|B3", "Dayton|OH|45402|937|555-9876|6| |04-02-01|1|B4",
         "Error reading names after 'Smith, Jane' (record 1, id 1)"},
        {"#$F7372FF0", "#$F7372FF1", "Error reading names after 'Unused, Ursula' (record 8, id 4)"},
        {"|0|180|1|4|1|1|$50.00|$0.00|04-01-01|18", "|0|180|1|4|1|1|$50.00|$0.00|04-01-01|19",
         "Error reading entries before (or on) first record"},
        {"|11|60| | | |24", "|11|60| | | |25", "Error reading entries after 'Sunny Boy' (record 1)"},
        {"0|0381-045678|Spayed Sue", "0|0381-045678|Spayed Sue|",
         "Error reading entries after 'Novice Ned' (record 5)"},
    };
    for (const CCase& test : cases) {
        m_doc.New();
        // Each round overwrites the same file with a newly damaged copy of the fixture.
        // CopyFixture reports a failure when the text to replace is not found, so a row cannot
        // pass over an undamaged file unnoticed.
        const std::string path = CopyFixture("buckeye.rsk", test.from, test.to);
        const std::size_t before = m_host.Messages().size();
        EXPECT_FALSE(m_doc.Open(path)) << test.message;
        ASSERT_EQ(m_host.Messages().size(), before + 1) << test.message;
        const CRecordedMessage& shown = m_host.Messages().back();
        EXPECT_EQ(shown.text, test.message);
        EXPECT_EQ(shown.buttons, EButtons::Ok);
        // New has emptied the path before the open, so this shows that a failed open does not take
        // over the name of the file.
        EXPECT_TRUE(m_doc.PathName().empty()) << test.message;
    }
    // The undamaged file opens.
    EXPECT_TRUE(m_doc.Open(CopyFixture("buckeye.rsk")));
}

TEST_F(CDocTest, AFileThatCannotBeReadIsNamedInTheMessage) {
    const std::string path = m_dir.File("missing.rsk");
    std::string message;
    // The quiet form hands its message to the caller and shows nothing, as the count of one after
    // the ordinary Open proves. Both must give the same text, including the system's reason.
    EXPECT_EQ(m_doc.OpenQuietly(path, message), EOpenStatus::Unreadable);
    EXPECT_EQ(message, "Could not open the show data file " + path + ": No such file or directory");
    EXPECT_FALSE(m_doc.Open(path));
    ASSERT_EQ(m_host.Messages().size(), 1u);
    EXPECT_EQ(m_host.Messages()[0].text, message);
}

TEST_F(CDocTest, OlderLayoutsWithUncheckedLinesOpen) {
    ASSERT_TRUE(m_doc.Open(ShowFixture("older_layout.rsk")));
    EXPECT_EQ(m_doc.Show().NumberOfRings(), 4);
    EXPECT_EQ(m_doc.Show().FirstCatalogPage(), 3);
    EXPECT_FLOAT_EQ(m_doc.Show().Fee(kFeeFirstEntry), 45.0f);
    EXPECT_EQ(m_doc.Show().CatalogListing(), "Maple Leaf Cat Club   06-02-01");
    ASSERT_EQ(m_doc.Entries().Size(), 2u);
    EXPECT_EQ(m_doc.Entries().At(0).ExhibitorNumber(), 0);
    EXPECT_EQ(m_doc.Entries().At(0).Name(), "Old Timer");
    EXPECT_EQ(m_doc.Entries().At(0).BirthYear(), 1995);
    EXPECT_EQ(m_doc.Counter(kTotalEntries), 2);
    EXPECT_EQ(m_doc.DueSum().Cents(), std::int64_t{1000});
    EXPECT_TRUE(m_doc.People().FindById(2)->IsUsed());  // the clerk
}

TEST_F(CDocTest, NewEmptiesTheShow) {
    ASSERT_TRUE(m_doc.Open(ShowFixture("buckeye.rsk")));
    // Lock and modified flag are set first, so that the checks below see New clear them rather
    // than find them at their defaults.
    m_doc.SetLocked(true);
    m_doc.SetModified(true);
    m_doc.New();
    EXPECT_TRUE(m_doc.People().IsEmpty());
    EXPECT_TRUE(m_doc.Entries().IsEmpty());
    EXPECT_TRUE(m_doc.Entries().IsShowFormat());
    EXPECT_TRUE(m_doc.PathName().empty());
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_FALSE(m_doc.IsLocked());
    EXPECT_FALSE(m_doc.Show().Locked());
    EXPECT_EQ(m_doc.Show().ClubName(), "");
    for (int i = 0; i < kShowCounterCount; ++i) EXPECT_EQ(m_doc.Counter(i), 0);
    EXPECT_EQ(m_doc.PaidSum().Cents(), std::int64_t{0});
    // Without a path there is no file to compare with, so an empty document is not changed on
    // disk. A named document whose file is missing does count as changed.
    EXPECT_FALSE(m_doc.IsChangedOnDisk());
}

TEST_F(CDocTest, TheLockIsStoredWithTheShow) {
    const std::string path = CopyFixture("buckeye.rsk");
    ASSERT_TRUE(m_doc.Open(path));
    m_doc.SetLocked(true);
    // Locking does not mark the show as modified, so code that relies on the flag alone would not
    // save a new lock.
    EXPECT_FALSE(m_doc.IsModified());
    ASSERT_TRUE(m_doc.Save(path));
    // The fixture has "C  2" in this line; the lock turns the second blank into an L. The leading
    // newline ties the match to the start of a line, and the check value at the end is left out
    // because it changes with the content.
    EXPECT_NE(CTempDir::ReadFile(path).find("\n2|3|5/10/2001|0|5|C L2|"), std::string::npos);
    m_doc.New();
    ASSERT_TRUE(m_doc.Open(path));
    EXPECT_TRUE(m_doc.IsLocked());
    m_doc.SetLocked(false);
    EXPECT_FALSE(m_doc.Show().Locked());
}

TEST_F(CDocTest, EntryAgeIsTakenAtTheFirstShowDay) {
    m_doc.Show().SetShowMonth(5);
    m_doc.Show().SetShowDay(10);
    m_doc.Show().SetShowYear(2001);
    CCat entry;
    entry.SetBirthYear(2000);
    entry.SetBirthMonth(6);
    entry.SetBirthDay(12);
    // Only completed months count. From June 12, 2000 to May 10, 2001 is 10 months, as the
    // eleventh would be full on May 12. A birth on June 10 completes it on the show day itself and
    // gives 11.
    EXPECT_EQ(m_doc.EntryAgeInMonths(entry), 10);
    entry.SetBirthDay(10);
    EXPECT_EQ(m_doc.EntryAgeInMonths(entry), 11);
    entry.SetBirthYear(0);
    // Without a birth year there is no age, and -1 keeps that apart from 0, the age of a kitten in
    // its first month.
    EXPECT_EQ(m_doc.EntryAgeInMonths(entry), -1);
}

TEST_F(CDocTest, AChangeOnDiskIsSeenOnceAndAMissingFileCountsAsChanged) {
    const std::string path = CopyFixture("buckeye.rsk");
    ASSERT_TRUE(m_doc.Open(path));
    EXPECT_FALSE(m_doc.IsChangedOnDisk());

    // Another program writes the file.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {m_doc.RememberedFileTime() + 60, 0}};
    // UTIME_OMIT leaves the access time alone; only the modification time moves, to 60 seconds
    // past the remembered one. Setting it outright avoids waiting for the clock and gives a
    // difference that shows even in whole seconds.
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    EXPECT_TRUE(m_doc.IsChangedOnDisk());
    // Accepts the file's present time as the known one, so the same change is not reported a
    // second time.
    m_doc.RememberFileTime();
    EXPECT_FALSE(m_doc.IsChangedOnDisk());

    // Our own save is no change.
    ASSERT_TRUE(m_doc.Save(path));
    EXPECT_FALSE(m_doc.IsChangedOnDisk());

    std::filesystem::remove(path);
    EXPECT_TRUE(m_doc.IsChangedOnDisk());
    // The reload fails like any open of a missing file, with the same message, which names the
    // path and the system's reason.
    EXPECT_FALSE(m_doc.ReloadFromDisk());
    ASSERT_FALSE(m_host.Messages().empty());
    EXPECT_EQ(m_host.Messages().back().text,
              "Could not open the show data file " + path + ": No such file or directory");
}

}  // namespace
