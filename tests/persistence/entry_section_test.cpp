/*
 * Checks how the entries of a show are written to and read from their section of the file. An
 * entry takes three lines, each ending in check digits, and the section closes with -1 and a
 * trailer that carries a check over the whole list. Most tests build entries or lines, pass them
 * through Store and Load, and compare fields, checks and the number of entries that survive.
 * LoadEntry is also called directly, to see the status with which a damaged entry stops the
 * reading. The load and store calls work on the list they are given, so its checks can be examined
 * afterwards.
 */
#include "persistence/entry_section.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "entry_compare.h"
#include "model/cat.h"
#include "model/colors.h"
#include "persistence/entry_lines.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "persistence/people_section.h"
#include "persistence/scrambler.h"
#include "persistence/show_file.h"
#include "platform/clock.h"
#include "show_lines.h"

namespace {

// An entry with a value in every stored field.
std::unique_ptr<CCat> FullEntry() {
    auto cat = std::make_unique<CCat>();
    CCat::CLoadScope loading(*cat);
    cat->SetCatalogNumber(12);
    // The number sits in the low 14 bits and a letter code above them: 123 with code 3 is written
    // as 0123S.
    cat->SetRegistrationPrefix(123 | (3u << 14));
    cat->SetRegistrationSerial(4567);
    cat->SetName("SUNNY DAYS");
    cat->SetBirthMonth(3);
    cat->SetBirthDay(15);
    cat->SetBirthYear(1999);
    cat->SetEyeColor("Copper");
    cat->SetSex(ESex::Spay);
    // Written as the plain decimal sum, 16384 + 181 = 16565.
    cat->SetClassCode(0x4000 | 181);
    cat->SetOwner(5);
    cat->SetRegion(9);
    cat->SetCompetitiveClass(EClass::Premier);
    cat->SetExhibitorNumber(31);
    cat->SetPaid(CMoney::FromCents(4550));
    cat->SetDue(CMoney::FromCents(-325));
    cat->SetDateReceived("02-03-02");
    cat->SetBreed(12);
    cat->SetColor(kColorCustom);
    cat->SetCustomColor("Lilac Lynx Point");
    cat->SetSire("GC,GP Rex of Oak");
    cat->SetDam("CH Mia");
    cat->SetBreeder("Smith, Ann");
    cat->SetBenchWith("John Smith");
    // The note goes into the entry's third line, which has to come back whole at this length.
    cat->SetNote(std::string(5000, 'n'));
    cat->SetAgentName("Ann Lee");
    cat->SetAgentAreaCode(212);
    cat->SetAgentPhone("555-0102");
    cat->SetAgentStreet("1 Main Street");
    cat->SetAgentCity("New York");
    cat->SetAgentState("NY");
    cat->SetAgentPostalCode("10001");
    cat->SetSendTo(ESendTo::Email);
    cat->SetDoubleCage(true);
    cat->SetSalesCage(true);
    cat->SetGroomingSpace(true);
    cat->SetEndOfRow(true);
    cat->SetSigned(true);
    cat->SetFeeKind(EFeeKind::Special);
    cat->SetFaxed(true);
    cat->SetSubstitution(true);
    cat->SetDeleted(true);
    cat->SetClub(true);
    cat->SetEarlyBird(true);
    cat->SetEmail(true);
    cat->SetMedical(true);
    cat->SetEndOfRing(true);
    cat->SetSecurityCage(true);
    cat->SetDateChanged("04-05-02");
    return cat;
}

// The trailer is dated by clock.
std::string Store(CCatList& list, const CClock& clock = SystemClock()) {
    std::string bytes;
    CLineWriter out(bytes);
    // Storing also brings the list's stored check up to date: the round trip finds it equal to the
    // computed one right after this call.
    StoreEntries(out, list, clock);
    return bytes;
}

// No status comes back from here. Damage shows in the list itself, as fewer entries and as a
// computed check that differs from the stored one.
void Load(const std::string& bytes, CCatList& list) {
    CLineReader in(bytes);
    LoadEntries(in, list, SystemClock());
}

TEST(EntrySection, RoundTripKeepsEveryFieldAndMark) {
    CCatList list;
    list.Append(FullEntry());
    // Every mark off, texts empty, a plain color number. (Every entry has a
    // birth year: the file keeps two digits, and 00 reads as 2000 unless the
    // whole date is empty.)
    auto plain = std::make_unique<CCat>();
    {
        CCat::CLoadScope loading(*plain);
        plain->SetColor(7);
        // The last year that two digits can hold as 20xx: 49 reads as 2049 and 50 as 1950, the
        // year at which the marks below begin.
        plain->SetBirthYear(2049);
        plain->SetDateReceived("");
        plain->SetDateChanged("");
    }
    list.Append(std::move(plain));
    // Each mark alone, so that no two of them can be swapped unnoticed.
    using CSetter = void (CCat::*)(bool);
    const CSetter flags[] = {&CCat::SetDoubleCage, &CCat::SetSalesCage,   &CCat::SetGroomingSpace, &CCat::SetEndOfRow,
                             &CCat::SetSigned,     &CCat::SetFaxed,       &CCat::SetSubstitution,  &CCat::SetDeleted,
                             &CCat::SetClub,       &CCat::SetEarlyBird,   &CCat::SetEmail,         &CCat::SetMedical,
                             &CCat::SetEndOfRing,  &CCat::SetSecurityCage};
    int n = 0;
    for (CSetter flag : flags) {
        auto cat = std::make_unique<CCat>();
        CCat::CLoadScope loading(*cat);
        cat->SetName("Mark " + std::to_string(n));
        cat->SetBirthYear(1950 + n);
        // With 14 entries the remainders run through 0 to 2 here and 0 to 5 for the fee kind, so
        // these values are tried along with the marks.
        cat->SetSendTo(static_cast<ESendTo>(n % 3));
        cat->SetFeeKind(static_cast<EFeeKind>(n % 6));
        ((*cat).*flag)(true);
        list.Append(std::move(cat));
        ++n;
    }
    // Texts the clerk might type that must not break the line.
    auto awkward = std::make_unique<CCat>();
    {
        CCat::CLoadScope loading(*awkward);
        // Leading slashes appear in each of the entry's three lines: the name is in the first, the
        // sire in the second, the note in the third.
        awkward->SetName("//SLASHES");
        awkward->SetBirthYear(2000);
        awkward->SetBirthMonth(3);
        awkward->SetBirthDay(4);
        awkward->SetSire("//Sire");
        awkward->SetColor(kColorCustom);
        awkward->SetCustomColor("3 tone");  // must not read back as color 3
        awkward->SetNote("// call first");
    }
    list.Append(std::move(awkward));

    CFixedClock clock(1015000000);
    const std::string bytes = Store(list, clock);
    // Checked before reading back, because the comparison of the two stored checks below means
    // little unless the writing list agrees with itself.
    EXPECT_EQ(list.ComputedCheck(), list.StoredCheck());

    CCatList read;
    Load(bytes, read);
    ASSERT_EQ(read.Size(), list.Size());
    EXPECT_EQ(read.ComputedCheck(), list.ComputedCheck());
    EXPECT_EQ(read.StoredCheck(), list.StoredCheck());
    // FullEntry's 31 is the one exhibitor number set in this list, so the highest has to be
    // gathered while reading.
    EXPECT_EQ(read.HighestExhibitorNumber(), 31);
    for (std::size_t i = 0; i < list.Size(); ++i) {
        ExpectSameEntry(read.At(i), list.At(i));
        // The fields were filled by setters, but an entry just read must not count as changed by
        // the user.
        EXPECT_FALSE(read.At(i).IsModified());
    }
}

TEST(EntrySection, WrittenLinesAndTrailer) {
    CCatList list;
    list.Append(FullEntry());
    CFixedClock clock(1015000000);
    std::string bytes = Store(list, clock);
    // The expected text is spelled out so that a change of format fails here even if writer and
    // reader change together, which the round trip would not notice. 4550 cents become $45.50 and
    // -325 become $-3.25, with the sign after the dollar.
    const std::string line1 =
        Checked("12|0123S-004567|SUNNY DAYS|3/15/99|Copper |3|16565|5|9|10|31|$45.50|$-3.25|02-03-02|");
    const std::string line2 = Checked("|12|Lilac Lynx Point|GC,GP Rex of Oak |CH Mia |Smith, Ann |");
    ASSERT_EQ(bytes.substr(0, line1.size() + 1), line1 + "\n");
    EXPECT_EQ(bytes.substr(line1.size() + 1, line2.size() + 1), line2 + "\n");
    // The place of each character counts. The first is the send-to choice (space for owner, ! for
    // agent, a double quote for e-mail), the seventh is the fee kind, and the others are a letter
    // when the mark is on and a space when it is off.
    EXPECT_NE(bytes.find("|\"DSGEX5FUdCBeMRs|04-05-02|"), std::string::npos);
    // The time of writing as month-day-year (two digits) and the time.
    std::tm t = clock.Local(clock.Now());
    char trailer[64];
    // tm_mon counts from 0 and tm_year from 1900, so March is 2 + 1 and 2002 is 102 % 100, written
    // 02. The check is eight uppercase hex digits.
    std::snprintf(trailer, sizeof trailer, "-1\n#$%8.8X | %02d-%02d-%02d %02d:%02d:%02d\n", list.StoredCheck(),
                  t.tm_mon + 1, t.tm_mday, t.tm_year % 100, t.tm_hour, t.tm_min, t.tm_sec);
    EXPECT_TRUE(bytes.ends_with(trailer)) << bytes.substr(bytes.size() - 40);
}

// Lines as older files and hand edits have them.
TEST(EntrySection, HandWrittenEntries) {
    const std::string line2 = Checked("|1|2|Sire |Dam |Breeder |");
    // In the mark text D stands second, for the double cage, and 3 stands seventh, for the fee
    // kind; the leading space sends to the owner.
    const std::string line3 = Checked("|Bench |Note |Agent |0|Phone |Street |City |State |Zip | D    3|01-01-01|");
    struct Case {
        const char* what;
        std::string line1;
        std::string line2;
        std::string name;
        int year, exhibitor, color;
        std::string custom;
        int feeKind;
    };
    // A color that begins with a digit reads as that number and its words are lost: 3 tone gives
    // color 3 and no custom text. Smoke has no digit in front, so it becomes color 284 with the
    // word kept. Check digits of 00 are accepted in place of computed ones.
    const Case cases[] = {
        {"16 values: no exhibitor number", Checked("1|0180-000001|Ann|1/2/49|Blue |0|180|5|1|6|$1.00|$0.00|01-01-01|"),
         line2, "Ann", 2049, 0, 2, "", 3},
        {"empty name", Checked("1|0180-000001| |1/2/50|Blue |0|180|5|1|6|4|$1.00|$0.00|01-01-01|"), line2, "", 1950, 4,
         2, "", 3},
        {"four-digit year", Checked("1|0180-000001|Ann|1/2/1999|Blue |0|180|5|1|6|4|$1.00|$0.00|01-01-01|"), line2,
         "Ann", 1999, 4, 2, "", 3},
        {"custom color beginning with a digit",
         Checked("1|0180-000001|Ann|1/2/03|Blue |0|180|5|1|6|4|$1.00|$0.00|01-01-01|"),
         Checked("|1|3 tone|Sire |Dam |Breeder |"), "Ann", 2003, 4, 3, "", 3},
        {"custom color", Checked("1|0180-000001|Ann|1/2/03|Blue |0|180|5|1|6|4|$1.00|$0.00|01-01-01|"),
         Checked("|1|Smoke |Sire |Dam |Breeder |"), "Ann", 2003, 4, 284, "Smoke", 3},
        {"check digits 00", "1|0180-000001|Ann|1/2/03|Blue |0|180|5|1|6|4|$1.00|$0.00|01-01-01|00",
         "|1|2|Sire |Dam |Breeder |00", "Ann", 2003, 4, 2, "", 3},
    };
    for (const Case& c : cases) {
        CCatList list;
        Load(Lines({c.line1, c.line2, line3, "-1", "#$00000000"}), list);
        ASSERT_EQ(list.Size(), 1u) << c.what;
        const CCat& cat = list.At(0);
        EXPECT_EQ(cat.Name(), c.name) << c.what;
        EXPECT_EQ(cat.BirthYear(), c.year) << c.what;
        EXPECT_EQ(cat.ExhibitorNumber(), c.exhibitor) << c.what;
        EXPECT_EQ(cat.Color(), c.color) << c.what;
        EXPECT_EQ(cat.CustomColor(), c.custom) << c.what;
        EXPECT_EQ(static_cast<int>(cat.FeeKind()), c.feeKind) << c.what;
        EXPECT_TRUE(cat.DoubleCage()) << c.what;
        EXPECT_FALSE(cat.SalesCage()) << c.what;
        EXPECT_EQ(cat.SendTo(), ESendTo::Owner) << c.what;
        EXPECT_EQ(cat.Sire(), "Sire") << c.what;
        EXPECT_EQ(cat.AgentPostalCode(), "Zip") << c.what;
        EXPECT_EQ(cat.RegistrationPrefix(), 180) << c.what;
        EXPECT_EQ(cat.RegistrationSerial(), 1) << c.what;
    }
}

TEST(EntrySection, ShortMarkTextsAndLastNameFirstAgents) {
    const std::string line1 = Checked("1|0-|Ann|1/2/03|Blue |0|180|5|1|6|4|$1.00|$0.00|01-01-01|");
    const std::string line2 = Checked("|1|2|Sire |Dam |Breeder |");
    // The mark text is one character long, so the places it does not reach read as off and the fee
    // kind as none. A name stored as Lee, Ann, with a comma at the end is turned round to Ann,
    // Lee.
    const std::string line3 = Checked("|Smith, John, |Note |Lee, Ann, |0| | | | | |!|01-01-01|");
    CCatList list;
    Load(Lines({line1, line2, line3, "-1", "#$00000000"}), list);
    ASSERT_EQ(list.Size(), 1u);
    const CCat& cat = list.At(0);
    EXPECT_EQ(cat.SendTo(), ESendTo::Agent);
    EXPECT_EQ(cat.FeeKind(), EFeeKind::None);
    EXPECT_FALSE(cat.SecurityCage());
    EXPECT_EQ(cat.BenchWith(), "John, Smith");
    EXPECT_EQ(cat.AgentName(), "Ann, Lee");
    EXPECT_EQ(cat.RegistrationPrefix(), 0);
    EXPECT_EQ(cat.RegistrationSerial(), 0);
}

// A scrambled section is read line by line out of the reader's one line of
// room, each line lasting only until the next: the texts of an entry's
// first lines must outlive its later ones.
TEST(EntrySection, TextsOutliveTheLinesTheyWereReadFrom) {
    CCatList list;
    list.Append(FullEntry());
    auto second = FullEntry();
    {
        // The second entry gets a different name, a plain color and a much shorter sire, so a text
        // still pointing into the reader's room would show the wrong entry's words.
        CCat::CLoadScope loading(*second);
        second->SetName("OTHER");
        second->SetColor(3);
        second->SetCustomColor("");
        second->SetSire("S");
    }
    list.Append(std::move(second));
    const std::string key = "Every cat in its class, every class in its ring. 7";
    CLineScrambler writing(key, 0x2B);
    std::string bytes;
    CLineWriter out(bytes);
    out.SetScrambler(&writing);
    writing.SetUp(true);
    StoreEntries(out, list, SystemClock());

    // Reading has its own scrambler, made from the same key and number as the writing one and
    // likewise set up before the first line passes through it.
    CLineScrambler reading(key, 0x2B);
    CLineReader in(bytes);
    in.SetScrambler(&reading);
    reading.SetUp(true);
    CCatList read;
    LoadEntries(in, read, SystemClock());
    ASSERT_EQ(read.Size(), list.Size());
    for (std::size_t i = 0; i < list.Size(); ++i) ExpectSameEntry(read.At(i), list.At(i));
}

// How far a damaged entry gets: the status it ends the section with, and
// what a line that does not read in full leaves.
TEST(EntrySection, DamageStatuses) {
    const std::string line1 = Checked("1|0180-000001|Ann|1/2/03|Blue |0|180|5|1|6|4|$1.00|$0.00|01-01-01|");
    const std::string line2 = Checked("|1|2|Sire |Dam |Breeder |");
    const std::string line3 = Checked("|Bench |Note |Agent |0|Phone |Street |City |State |Zip | D    3|01-01-01|");
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int status;
    };
    // A negative first number is itself the status, so -7 comes back as -7. Wrong check digits
    // give a status for each line, which tells how far the entry got. A second or third line that
    // is short but has the right check digits does not stop the reading.
    const Case cases[] = {
        {"closing line", {"-1"}, kEndOfEntries},
        {"end of file", {}, kDamagedLine1},
        {"line 1 short", {Checked("1|0180-000001|Ann|1/2/03|"), line2, line3}, kDamagedLine1},
        {"line 1 with a negative number",
         {Checked("-7|0180-000001|Ann|1/2/03|Blue |0|180|5|1|6|4|$1.00|$0.00|x|")},
         -7},
        {"line 1 check", {line1.substr(0, line1.size() - 2) + "01", line2, line3}, kBadCheckLine1},
        {"line 2 check", {line1, "|1|2|Sire |Dam |Breeder |01", line3}, kBadCheckLine2},
        {"line 3 check", {line1, line2, "|B |N |A |0|P |S |C |S |Z | D    3|01-01-01|01"}, kBadCheckLine3},
        {"line 2 and 3 short", {line1, Checked("|1|2|"), Checked("|Bench |")}, 1},
    };
    for (const Case& c : cases) {
        std::string bytes;
        for (const std::string& line : c.lines) bytes += line + "\n";
        CLineReader in(bytes);
        CCat cat;
        EXPECT_EQ(LoadEntry(in, cat), c.status) << c.what;
        if (c.status == 1) {
            // The short second line did hold a breed of 1, and the third a bench name. Neither is
            // taken: a line that does not read in full leaves its fields as they were, while the
            // first line's name stays.
            EXPECT_EQ(cat.Breed(), 0) << c.what;
            EXPECT_EQ(cat.Sire(), "") << c.what;
            EXPECT_EQ(cat.BenchWith(), "") << c.what;
            EXPECT_EQ(cat.Name(), "Ann") << c.what;
        }
    }
}

TEST(EntrySection, DamagedEntryEndsTheSectionInFileOrder) {
    CCatList list;
    for (int i = 1; i <= 3; ++i) {
        auto cat = FullEntry();
        CCat::CLoadScope loading(*cat);
        // The middle name sorts last, so finding ZED at index 1 after loading shows that the order
        // is the file's and not one by name.
        cat->SetName(i == 2 ? "ZED" : "AMY " + std::to_string(i));
        cat->SetExhibitorNumber(10 * i);
        list.Append(std::move(cat));
    }
    const std::string bytes = Store(list);
    CCatList whole;
    Load(bytes, whole);
    ASSERT_EQ(whole.Size(), 3u);
    EXPECT_EQ(whole.At(1).Name(), "ZED");
    EXPECT_EQ(whole.HighestExhibitorNumber(), 30);

    std::string damaged = bytes;
    // QED is still a readable name, so nothing but the line's check digits can give the change
    // away.
    damaged[damaged.find("ZED")] = 'Q';
    CCatList read;
    Load(damaged, read);
    // Reading stops at the damaged entry: the third one is intact but is not read, so the highest
    // exhibitor number is 10 and not 30. The disagreeing section checks are what tells a caller
    // that entries were lost.
    ASSERT_EQ(read.Size(), 1u);
    EXPECT_EQ(read.HighestExhibitorNumber(), 10);
    EXPECT_FALSE(SectionChecksAgree(read.ComputedCheck(), read.StoredCheck()));
}

}  // namespace
