/*
 * Pins down how a cat entry records changes, stores its texts, copies itself and turns its codes
 * into words. Outside a load scope, a change to a stored field marks the entry modified and, if
 * the entry has a clock, stamps the date of change. The clock is a fixed one that the tests move
 * from March 5 to April 9, so a stamp gives itself away by its date. The later tests are tables of
 * inputs and expected results for class codes, classes, sexes, colors and registration numbers,
 * where the text is worked out from the stored fields on reading.
 */
#include "model/cat.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/class_code.h"
#include "model/colors.h"
#include "model/record_arena.h"
#include "platform/clock.h"

namespace {

// Noon, so that the local date is the same in every usual time zone.
constexpr std::time_t kMarch5 = 1709640000;  // 2024-03-05 12:00 UTC
constexpr std::time_t kApril9 = 1712664000;  // 2024-04-09 12:00 UTC

// Entries made with the clock keep a pointer to m_clock, so moving it changes the date of their
// next stamp and not of stamps already made. Each test gets a fresh fixture and so begins on March
// 5.
class CatTest : public testing::Test {
protected:
    CFixedClock m_clock{kMarch5};
};

TEST_F(CatTest, CreatedEmptyWithBothDatesToday) {
    CCat cat(m_clock);
    EXPECT_EQ(cat.DateReceived(), "03-05-24");
    EXPECT_EQ(cat.DateChanged(), "03-05-24");
    EXPECT_EQ(cat.DatingClock(), &m_clock);
    EXPECT_FALSE(cat.IsModified());
    EXPECT_EQ(cat.Name(), "");
    EXPECT_EQ(cat.ClassCode(), 0);
    EXPECT_EQ(cat.Paid(), CMoney::FromCents(0));
}

// The field text labels a failure and also picks out the setter that writes the date received, so
// the wording of that row must match the comparison in the test below.
struct CSetter {
    const char* field;
    std::function<void(CCat&)> set;
};

// One change of every kind of stored field.
const CSetter kStoredSetters[] = {
    {"color", [](CCat& c) { c.SetColor(12); }},
    {"sire", [](CCat& c) { c.SetSire("GC Tom"); }},
    {"exhibitor number", [](CCat& c) { c.SetExhibitorNumber(4); }},
    {"date received", [](CCat& c) { c.SetDateReceived("01-02-24"); }},
    {"registration prefix", [](CCat& c) { c.SetRegistrationPrefix(181); }},
    {"registration serial", [](CCat& c) { c.SetRegistrationSerial(4567); }},
    {"owner", [](CCat& c) { c.SetOwner(17); }},
    {"class", [](CCat& c) { c.SetCompetitiveClass(EClass::Champion); }},
    {"agent area code", [](CCat& c) { c.SetAgentAreaCode(212); }},
    {"agent postal code", [](CCat& c) { c.SetAgentPostalCode("10001"); }},
    {"birth year", [](CCat& c) { c.SetBirthYear(2022); }},
    {"sex", [](CCat& c) { c.SetSex(ESex::Spay); }},
    {"class code", [](CCat& c) { c.SetClassCode(181); }},
    {"breed", [](CCat& c) { c.SetBreed(1); }},
    {"custom color", [](CCat& c) { c.SetCustomColor("pink"); }},
    {"region", [](CCat& c) { c.SetRegion(3); }},
    {"send to", [](CCat& c) { c.SetSendTo(ESendTo::Email); }},
    {"double cage", [](CCat& c) { c.SetDoubleCage(true); }},
    {"paid", [](CCat& c) { c.SetPaid(CMoney::FromCents(4550)); }},
    {"due", [](CCat& c) { c.SetDue(CMoney::FromCents(25)); }},
    {"fee kind", [](CCat& c) { c.SetFeeKind(EFeeKind::Second); }},
    {"security cage", [](CCat& c) { c.SetSecurityCage(true); }},
    {"deleted", [](CCat& c) { c.SetDeleted(true); }},
};

// Runs each setter twice with the same value: on a fresh entry, where it is a change, and on a
// copy that already holds the value, where it must leave mark and date alone.
TEST_F(CatTest, SettersMarkModifiedAndStampTheDateOnlyOnAChange) {
    for (const CSetter& setter : kStoredSetters) {
        SCOPED_TRACE(setter.field);
        m_clock.Set(kMarch5);
        CCat cat(m_clock);
        // The entry has to be made in March and changed in April: a setter that failed to stamp
        // would leave 03-05-24. The clock goes back to March at the top of the loop because the
        // pass before left it in April.
        m_clock.Set(kApril9);
        setter.set(cat);
        EXPECT_TRUE(cat.IsModified());
        EXPECT_EQ(cat.DateChanged(), "04-09-24");
        // The date received must survive a change to another field; only the setter that writes it
        // gives 01-02-24.
        EXPECT_EQ(cat.DateReceived(), setter.field == std::string("date received") ? "01-02-24" : "03-05-24");

        // The same value again is no change.
        CCat same = cat;
        same.SetModified(false);
        // The copy took over 04-09-24 from the first change. With the date put back and the clock
        // still in April, a needless stamp would show.
        same.SetDateChanged("03-05-24");
        setter.set(same);
        EXPECT_FALSE(same.IsModified());
        EXPECT_EQ(same.DateChanged(), "03-05-24");
    }
}

// A record without a clock (being read, or built by a test) is marked
// modified by a change but keeps its dates; given a clock, it dates changes.
TEST_F(CatTest, ARecordWithoutAClockDatesNoChange) {
    CCat record;
    EXPECT_EQ(record.DateReceived(), "");
    EXPECT_EQ(record.DatingClock(), nullptr);
    record.SetDateChanged("01-02-24");
    record.SetPaid(CMoney::FromCents(1250));
    EXPECT_TRUE(record.IsModified());
    EXPECT_EQ(record.DateChanged(), "01-02-24");
    // From here the record has a clock, so the next change replaces 01-02-24 by the clock's day.
    record.SetDatingClock(&m_clock);
    record.SetDue(CMoney::FromCents(300));
    EXPECT_EQ(record.DateChanged(), "03-05-24");
    // A copy dates its changes by the same clock.
    CCat copy(record);
    m_clock.Set(kApril9);
    copy.SetDue(CMoney::FromCents(400));
    EXPECT_EQ(copy.DateChanged(), "04-09-24");
}

// The setters in the table above ignore an equal value, but SetName counts each call as a change.
// The name is therefore not in that table, where the second half of the test would fail for it.
TEST_F(CatTest, NameSetterMarksEveryCall) {
    CCat cat(m_clock);
    cat.SetName("Felix");
    cat.SetModified(false);
    m_clock.Set(kApril9);
    cat.SetName("Felix");
    EXPECT_TRUE(cat.IsModified());
    EXPECT_EQ(cat.DateChanged(), "04-09-24");
}

// Check, section, key, catalog number and color confirmation do not count as changes of the entry.
// SetDateChanged writes the date as given and marks nothing. SetModified stamps the date when
// given true and leaves it alone when given false.
TEST_F(CatTest, WorkingValuesAndClearingModifiedChangeNoDate) {
    CCat cat(m_clock);
    m_clock.Set(kApril9);
    cat.SetCheck(0x1234);
    cat.SetSection(6);
    cat.SetKey(147);
    cat.SetCatalogNumber(12);  // numbering the catalog
    cat.SetColorConfirmed(true);
    cat.SetDateChanged("02-02-24");
    EXPECT_FALSE(cat.IsModified());
    EXPECT_EQ(cat.DateChanged(), "02-02-24");
    cat.SetModified(true);
    EXPECT_EQ(cat.DateChanged(), "04-09-24");
    cat.SetDateChanged("02-02-24");
    cat.SetModified(false);
    EXPECT_EQ(cat.DateChanged(), "02-02-24");
}

TEST_F(CatTest, LoadScopeSetsFieldsQuietly) {
    CCat cat(m_clock);
    m_clock.Set(kApril9);
    {
        // Suspends marking and dating for this entry until the destructor runs at the closing
        // brace. The inner block is there to end the scope before the checks.
        CCat::CLoadScope loading(cat);
        cat.SetName("Felix");
        cat.SetColor(12);
        cat.SetPaid(CMoney::FromCents(4500));
        cat.SetDateChanged("12-31-23");
    }
    EXPECT_FALSE(cat.IsModified());
    EXPECT_EQ(cat.DateChanged(), "12-31-23");
    EXPECT_EQ(cat.Name(), "Felix");
    // After the scope the rule holds again.
    cat.SetColor(13);
    EXPECT_TRUE(cat.IsModified());
    EXPECT_EQ(cat.DateChanged(), "04-09-24");
}

// Every text of an entry at once, as a reader stores them: each in its own
// field, the dates as given, nothing marked modified; the texts given may
// be the entry's own, in a block of its own or in a list's arena.
TEST_F(CatTest, AllTextsAtOnce) {
    // Pairs a member of CTexts with the getter of the same text, so one loop can write through the
    // first and read through the second. As each field gets a different value, two fields mixed up
    // in the storage show at once.
    struct CField {
        std::string_view CCat::CTexts::*text;
        CTextRef (CCat::*get)() const;
    };
    // The order of the rows fixes the indexes used below: 3 is the breeder and 9 the note.
    const CField fields[] = {
        {&CCat::CTexts::name, &CCat::Name},
        {&CCat::CTexts::sire, &CCat::Sire},
        {&CCat::CTexts::dam, &CCat::Dam},
        {&CCat::CTexts::breeder, &CCat::Breeder},
        {&CCat::CTexts::dateReceived, &CCat::DateReceived},
        {&CCat::CTexts::dateChanged, &CCat::DateChanged},
        {&CCat::CTexts::eyeColor, &CCat::EyeColor},
        {&CCat::CTexts::customColor, &CCat::CustomColor},
        {&CCat::CTexts::benchWith, &CCat::BenchWith},
        {&CCat::CTexts::note, &CCat::Note},
        {&CCat::CTexts::agentName, &CCat::AgentName},
        {&CCat::CTexts::agentPhone, &CCat::AgentPhone},
        {&CCat::CTexts::agentStreet, &CCat::AgentStreet},
        {&CCat::CTexts::agentCity, &CCat::AgentCity},
        {&CCat::CTexts::agentState, &CCat::AgentState},
        {&CCat::CTexts::agentPostalCode, &CCat::AgentPostalCode},
    };
    // Each field its own text; one past the short length byte.
    std::vector<std::string> values;
    for (std::size_t i = 0; i < std::size(fields); ++i) values.push_back("text " + std::to_string(i));
    // A length of 300 does not fit into one byte, whose largest value is 255; the breeder, emptied
    // next, covers a length of 0.
    values[9] = std::string(300, 'n');
    values[3].clear();
    // CTexts holds views, not copies. The strings in values are complete before the first view is
    // taken, since a later push_back could move them and leave the views dangling.
    CCat::CTexts given;
    for (std::size_t i = 0; i < std::size(fields); ++i) given.*fields[i].text = values[i];

    CCat cat(m_clock);
    m_clock.Set(kApril9);
    cat.SetTexts(given);
    EXPECT_FALSE(cat.IsModified());
    const CCat::CTexts read = cat.Texts();
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        EXPECT_EQ((cat.*fields[i].get)(), values[i]) << i;
        EXPECT_EQ(read.*fields[i].text, values[i]) << i;
    }

    // Each text moved one field on, taken from the entry itself.
    for (const bool inArena : {false, true}) {
        SCOPED_TRACE(inArena);
        CCat own(m_clock);
        own.SetTexts(given);
        CRecordArena arena;
        if (inArena) own.KeepTextsIn(arena);
        // These are views into the entry's own storage, so the SetTexts call below is handed the
        // very bytes it is about to replace. It has to be done with reading them before it
        // overwrites or releases them.
        const CCat::CTexts before = own.Texts();
        CCat::CTexts shifted;
        // The remainder closes the ring of 16 fields: field 0 receives text 1, field 2 the empty
        // text, field 8 the 300 characters and field 15 text 0. Lengths change along with the
        // contents, so a text written straight over its neighbor would spoil one still to be read.
        for (std::size_t i = 0; i < std::size(fields); ++i)
            shifted.*fields[i].text = before.*fields[(i + 1) % std::size(fields)].text;
        own.SetTexts(shifted);
        for (std::size_t i = 0; i < std::size(fields); ++i)
            EXPECT_EQ((own.*fields[i].get)(), values[(i + 1) % std::size(fields)]) << i;
    }

    cat.SetTexts(CCat::CTexts{});
    for (const CField& field : fields) EXPECT_EQ((cat.*field.get)(), "");
    EXPECT_EQ(cat.Texts().name, "");
}

// Copy construction and assignment treat check, section and key differently: a constructed copy
// starts them at 0, while an assigned entry keeps its own. The modified mark, the deletion and the
// catalog number do go along into a constructed copy.
TEST_F(CatTest, CopyTakesEverythingButTheListPassValues) {
    CCat source;
    source.SetName("Felix");
    source.SetClassCode(ParseClassCode("1737M"));
    source.SetPaid(CMoney::FromCents(4550));
    source.SetDeleted(true);
    source.SetNote("late");
    source.SetCatalogNumber(7);
    source.SetColorConfirmed(true);
    source.SetCheck(99);
    source.SetSection(6);
    source.SetKey(84);

    CCat copy(source);
    EXPECT_EQ(copy.Name(), "Felix");
    EXPECT_EQ(copy.ClassCode(), source.ClassCode());
    EXPECT_EQ(copy.Paid(), CMoney::FromCents(4550));
    EXPECT_TRUE(copy.Deleted());
    EXPECT_EQ(copy.Note(), "late");
    EXPECT_EQ(copy.CatalogNumber(), 7);
    EXPECT_TRUE(copy.ColorConfirmed());
    EXPECT_TRUE(copy.IsModified());
    EXPECT_EQ(copy.DateChanged(), source.DateChanged());
    EXPECT_EQ(copy.Check(), 0u);
    EXPECT_EQ(copy.Section(), 0);
    EXPECT_EQ(copy.Key(), 0);

    CCat target;
    // These values are neither 0 nor the source's 99, 6 and 84, so keeping them can be told from
    // clearing and from copying.
    target.SetCheck(5);
    target.SetSection(1);
    target.SetKey(3);
    target = source;
    EXPECT_EQ(target.Name(), "Felix");
    EXPECT_EQ(target.Check(), 5u);
    EXPECT_EQ(target.Section(), 1);
    EXPECT_EQ(target.Key(), 3);

    // A copy does not stay in the original's load scope.
    CCat loaded;
    {
        CCat::CLoadScope loading(loaded);
        // The scope's destructor reaches the original only. If the copy took over the suspended
        // state, nothing would end it and changes to the copy would go unmarked.
        CCat during(loaded);
        during.SetColor(3);
        EXPECT_TRUE(during.IsModified());
    }
}

TEST_F(CatTest, ParseClassCode) {
    struct CCase {
        const char* text;
        const char* code;  // text form of the result
        std::size_t next;
    };
    // The position returned lies just past what was read. In 0181t the letter is taken too, which
    // gives 5; in 0181x the x is left, which gives 4. A number above 9999 yields code 0, yet its
    // digits and letter are still passed over, so 10001M ends at 6.
    const CCase cases[] = {
        {"0181t", "0181T", 5},  {"1737M-001234", "1737M", 5},   {"0181s", "0181S", 5}, {"180", "0180", 3},
        {"9999", "9999", 4},    {"0181x", "0181", 4},   // another character ends the number
        {"0181-12", "0181", 4}, {"10001M", "0000", 6},  // too large
        {"10000", "0000", 5},   {"99999999999999", "0000", 14}, {"", "0000", 0},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.text);
        // No case expects 99, so a call that leaves the position unset is noticed.
        std::size_t next = 99;
        const std::uint16_t code = CCat::ParseClassCode(c.text, &next);
        EXPECT_EQ(ClassCodeText(code), c.code);
        EXPECT_EQ(next, c.next);
    }
    // The number sits in the low 14 bits and the letter in the two above them. T is 2 there, so
    // the value is 181 + 32768 = 32949, which still fits into 16 bits.
    EXPECT_EQ(CCat::ParseClassCode("0181t"), 181 | (2 << 14));
}

// The effective class follows from the stored class and the class code. With an AOV code the open,
// champion and grand classes become AovChamp, their premiership counterparts AovPrem and a kitten
// AovKitten, while household pet, provisional and novice entries stay where they are. A stored
// value outside the usual classes, such as 16 or -3, reads as None.
TEST_F(CatTest, EffectiveClassMovesAovEntriesAndNormalisingStoresIt) {
    struct CCase {
        EClass stored;
        const char* code;
        EClass effective;
        const char* kind;
        const char* abbreviation;
    };
    const CCase cases[] = {
        {EClass::Champion, "0199", EClass::AovChamp, "", "AOV"},
        {EClass::Kitten, "0199", EClass::AovKitten, "K", "AOV"},
        {EClass::OpenChamp, "0798", EClass::AovChamp, "", "AOV"},  // a male code finds the female row
        {EClass::GrandChampion, "0799", EClass::AovChamp, "", "AOV"},
        {EClass::OpenPrem, "0799", EClass::AovPrem, "P", "AOV"},
        {EClass::GrandPremier, "0799", EClass::AovPrem, "P", "AOV"},
        {EClass::Hhp, "0799", EClass::Hhp, "", "HHP"},
        {EClass::Provisional, "0799", EClass::Provisional, "", "PROV"},
        {EClass::Champion, "0181", EClass::Champion, "", " CH"},
        {EClass::Champion, "0000", EClass::Champion, "", " CH"},
        {EClass::AovKitten, "0199", EClass::AovKitten, "K", "AOV"},
        {EClass::NoviceChamp, "0199", EClass::NoviceChamp, "", "NOV"},
        {static_cast<EClass>(16), "0181", EClass::None, "", ""},
        {static_cast<EClass>(-3), "0181", EClass::None, "", ""},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stored));
        SCOPED_TRACE(c.code);
        CCat cat;
        cat.SetCompetitiveClass(c.stored);
        cat.SetClassCode(ParseClassCode(c.code));
        // The setters have just marked the entry. Clearing the mark lets the last check of the
        // loop show that NormaliseClass stores its result without counting it as a change.
        cat.SetModified(false);
        const CCat& reading = cat;
        EXPECT_EQ(reading.EffectiveClass(), c.effective);
        EXPECT_STREQ(reading.ClassKindLetter(), c.kind);
        EXPECT_STREQ(CCat::ClassAbbreviation(reading.EffectiveClass()), c.abbreviation);
        // Reading leaves the stored class as it was given.
        EXPECT_EQ(cat.CompetitiveClass(), c.stored);
        cat.NormaliseClass();
        EXPECT_EQ(cat.CompetitiveClass(), c.effective);
        EXPECT_EQ(cat.EffectiveClass(), c.effective);
        EXPECT_FALSE(cat.IsModified());
    }
}

// The second argument turns Exhibition from EXH into JRS and makes no difference to Champion. The
// value 16 also abbreviates to JRS here, although EffectiveClass reads a stored 16 as None. Out of
// range, as with class 17 or region 10, the text is empty and not null.
TEST_F(CatTest, ClassAbbreviationsAndMenuTexts) {
    EXPECT_STREQ(CCat::ClassAbbreviation(EClass::Exhibition), "EXH");
    EXPECT_STREQ(CCat::ClassAbbreviation(EClass::Exhibition, 1), "JRS");
    EXPECT_STREQ(CCat::ClassAbbreviation(EClass::Champion, 1), " CH");
    EXPECT_STREQ(CCat::ClassAbbreviation(EClass::Premier), " PR");
    EXPECT_STREQ(CCat::ClassAbbreviation(static_cast<EClass>(16)), "JRS");
    EXPECT_STREQ(CCat::ClassAbbreviation(static_cast<EClass>(17)), "");
    EXPECT_STREQ(CCat::ClassMenuText(EClass::OpenPrem), "&Open (prem)");
    EXPECT_STREQ(CCat::ClassMenuText(EClass::AovKitten), "");
    EXPECT_STREQ(CCat::RegionMenuText(9), "&International");
    EXPECT_STREQ(CCat::RegionMenuText(10), "");
}

// SexName follows the stored sex alone. SexNameByClass takes from it only whether the cat is male
// or female and lets the class say whether it is altered: the premiership and household pet rows
// give Spay or Neuter, the kitten and championship rows Female or Male. The undefined sex 7 has no
// plain name but reads as Female by class.
TEST_F(CatTest, SexNames) {
    struct CCase {
        ESex sex;
        EClass competitiveClass;
        const char* plain;
        const char* byClass;
    };
    const CCase cases[] = {
        {ESex::Female, EClass::Premier, "Female", "Spay"},    {ESex::Spay, EClass::Champion, "Spay", "Female"},
        {ESex::Male, EClass::Hhp, "Male", "Neuter"},          {ESex::Neuter, EClass::OpenChamp, "Neuter", "Male"},
        {ESex::Neuter, EClass::AovPrem, "Neuter", "Neuter"},  {ESex::Spay, EClass::Kitten, "Spay", "Female"},
        {static_cast<ESex>(7), EClass::Kitten, "", "Female"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.sex));
        CCat cat;
        cat.SetSex(c.sex);
        cat.SetCompetitiveClass(c.competitiveClass);
        EXPECT_STREQ(cat.SexName(), c.plain);
        EXPECT_STREQ(cat.SexNameByClass(), c.byClass);
    }
    // The class after the AOV move decides: a premier in an AOV color is in
    // the AOV premiership class and still altered.
    CCat premier;
    premier.SetSex(ESex::Female);
    premier.SetCompetitiveClass(EClass::Premier);
    premier.SetClassCode(ParseClassCode("0199"));
    EXPECT_STREQ(premier.SexNameByClass(), "Spay");
}

TEST_F(CatTest, ColorName) {
    struct CCase {
        int color;
        const char* custom;
        const char* upper;
    };
    // The upper-case form gives the first MC a small c again, so mcmc ends as McMC. The bytes e9
    // and c9 are the small and capital e with acute accent in Latin-1: letters beyond ASCII must
    // be raised as well.
    const CCase cases[] = {
        {kColorCustom, "McCoy red", "McCOY RED"},
        {kColorCustom, "MCGREGOR", "McGREGOR"},
        {kColorCustom, "mcmc", "McMC"},  // only the first
        {kColorCustom, "blue \xe9t\xe9", "BLUE \xc9T\xc9"},
        {kColorCustom, "", ""},
    };
    for (const CCase& c : cases) {
        CCat cat;
        cat.SetColor(c.color);
        cat.SetCustomColor(c.custom);
        EXPECT_EQ(cat.ColorName(), c.custom);
        EXPECT_EQ(cat.ColorName(true), c.upper);
    }
    CCat tabby;
    // A color from the table gives its own name, so the custom text set next must not show.
    tabby.SetColor(28);
    tabby.SetCustomColor("ignored");
    EXPECT_EQ(tabby.ColorName(), Colors().GetColorName(28));
    std::string upper = Colors().GetColorName(28);
    // The cast is needed because toupper takes values of unsigned char, and a plain char may be
    // negative.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(tabby.ColorName(true), upper);
}

// A serial is padded to six digits, so 12 becomes 000012, while 1234567 keeps its seven. Serial 0
// means no number, and the text ends at the hyphen. Prefix 0 shrinks to a single 0 without a
// serial; with one it is written as 0000, followed by the letter of the class code.
TEST_F(CatTest, RegistrationNumberText) {
    struct CCase {
        const char* prefix;
        std::int32_t serial;
        const char* classCode;
        const char* text;
    };
    const CCase cases[] = {
        {"0123S", 4567, "0000", "0123S-004567"},
        {"0000", 0, "0000", "0-"},
        {"0000", 0, "1737M", "0-"},
        {"0181", 0, "0000", "0181-"},
        {"0181T", 0, "0000", "0181T-"},
        {"0000", 12, "1737M", "0000M-000012"},  // no prefix: the class code's letter
        {"0181", 12, "1737M", "0181-000012"},   // a prefix: its own letter
        {"9999", 1234567, "0000", "9999-1234567"},
    };
    for (const CCase& c : cases) {
        CCat cat;
        // A prefix is packed like a class code, so the same parser serves for both and the prefix
        // can carry a letter of its own.
        cat.SetRegistrationPrefix(ParseClassCode(c.prefix));
        cat.SetRegistrationSerial(c.serial);
        cat.SetClassCode(ParseClassCode(c.classCode));
        EXPECT_EQ(cat.RegistrationNumberText(), c.text);
    }
}

}  // namespace
