/*
 * Checks one person's record: how its region and date of change are filled in, which calls count
 * as a change, and what a copy takes along. A setter given a new value marks the person modified
 * and dates the change by the person's own clock or else its list's, while loading fields takes
 * them as read. The lookups a person relies on, region by area code and street endings, are
 * checked on their own first. Fixed clocks make each expected date certain.
 */
#include "model/person.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/people.h"
#include "model/region_table.h"
#include "model/street_suffix.h"
#include "platform/clock.h"

namespace {

// 2002-03-09 12:00 UTC: "03-09-02" from UTC-11 to UTC+11.
constexpr std::time_t kMarch9 = 1015675200;

class PersonTest : public ::testing::Test {
protected:
    CFixedClock m_clock{kMarch9};
};

// The date is older than the fixture's clock, so a new date shows that a change was noticed. The
// setter table further down repeats these values as its "same" values, so the two must be changed
// together.
CPersonFields SampleFields() {
    CPersonFields fields;
    fields.dateChanged = "01-02-99";
    fields.name = "Smith, John";
    fields.street = "12 Oak Lane";
    fields.city = "Springfield";
    fields.state = "IL";
    fields.postalCode = "62701";
    fields.region = 6;
    fields.typeCode = 2;
    fields.areaCode = 217;
    fields.phone = "555-1234";
    fields.email = "john@example.com";
    fields.id = 7;
    return fields;
}

}  // namespace

// A code that no region lists gives 0, and so do 0 itself and a negative code. The second loop
// allows a lower region than the row's own, because a code listed in two rows answers with the
// earlier one.
TEST(RegionFromAreaCode, TakesTheFirstRegionThatListsTheCode) {
    const std::pair<int, int> cases[] = {
        {907, 2}, {33, 8},  {11, 9},  {999, 0}, {0, 0},   {201, 1}, {978, 1}, {925, 2},  {318, 3},
        {972, 3}, {937, 4}, {949, 5}, {920, 6}, {954, 7}, {81, 8},  {212, 1}, {-212, 0},
    };
    for (const auto& [code, region] : cases) EXPECT_EQ(RegionFromAreaCode(code), region) << code;

    // Every listed code answers with the first region that lists it.
    for (const CRegionAreaCodes& row : RegionTable())
        for (std::int16_t code : row.areaCodes) EXPECT_LE(RegionFromAreaCode(code), row.region) << code;
}

TEST(StreetSuffix, WritesOutExactAbbreviationsOfLongEnoughStreets) {
    // Only the exact spelling counts, so "ln" and "LN" stay. Length counts too: "A Ln" with four
    // characters is left alone, while "Ab Ln" with five is written out.
    const std::pair<const char*, const char*> cases[] = {
        {"12 Oak Ln", "12 Oak Lane"},
        {"12 Oak St", "12 Oak Street"},
        {"12 Oak Av", "12 Oak Avenue"},
        {"12 Oak Rd", "12 Oak Road"},
        {"12 Oak Dr", "12 Oak Drive"},
        {"12 Oak Ct", "12 Oak Court"},
        {"12 Oak Cr", "12 Oak Circle"},
        {"12 Oak Bv", "12 Oak Blvd"},
        {"12 Oak Tr", "12 Oak Terrace"},
        {"12 Oak Tl", "12 Oak Trail"},
        {"12 Oak Pl", "12 Oak Place"},
        {"12 Oak Pw", "12 Oak Parkway"},
        {"12 Oak ln", "12 Oak ln"},
        {"12 Oak LN", "12 Oak LN"},
        {"Ln", "Ln"},
        {"A Ln", "A Ln"},
        {"Ab Ln", "Ab Lane"},
        {"12 Main Street", "12 Main Street"},
        {"", ""},
    };
    for (const auto& [street, expected] : cases) EXPECT_EQ(ExpandStreetSuffix(street), expected) << street;
}

TEST_F(PersonTest, CreationDatesTodayAndDerivesTheRegion) {
    CPerson empty(m_clock);
    EXPECT_EQ(empty.DateChanged(), "03-09-02");
    EXPECT_EQ(empty.Name(), "");
    EXPECT_EQ(empty.Id(), 0);
    EXPECT_FALSE(empty.IsModified());

    CPersonFields fields = SampleFields();
    // Region 0 and an empty date are gaps the constructor fills: area code 212 gives region 1, and
    // the clock gives the date. Values already there, as in the last case, are kept. Neither way
    // counts as a modification.
    fields.region = 0;
    fields.areaCode = 212;
    fields.dateChanged.clear();
    CPerson derived(fields, &m_clock);
    EXPECT_EQ(derived.Region(), 1);
    EXPECT_EQ(derived.DateChanged(), "03-09-02");
    EXPECT_FALSE(derived.IsModified());

    fields.region = 5;
    fields.dateChanged = "12-31-01";
    CPerson kept(fields, &m_clock);
    EXPECT_EQ(kept.Region(), 5);
    EXPECT_EQ(kept.DateChanged(), "12-31-01");
}

// A person dates by the clock it was given, else by its list's: never by
// whatever clock the machine has, so a test's or the application's clock
// dates every change.
TEST_F(PersonTest, APersonDatesByItsOwnClockOrItsLists) {
    // With no clock of its own and no list, a change is still marked but the date stays empty.
    CPerson loose;
    EXPECT_EQ(loose.DateChanged(), "");
    loose.SetCity("Salem");
    EXPECT_TRUE(loose.IsModified());
    EXPECT_EQ(loose.DateChanged(), "");

    CPeople people;
    people.SetDatingClock(&m_clock);
    // Being added to a list does not date a person; the list's clock is used only at the next
    // change.
    CPerson& listed = people.Add(CPerson(SampleFields()));
    EXPECT_EQ(listed.DateChanged(), "01-02-99");
    listed.SetCity("Salem");
    EXPECT_EQ(listed.DateChanged(), "03-09-02");

    // Three days are 3 * 24 * 60 * 60 = 259200 seconds, which turns 03-09-02 into 03-12-02. The
    // two dates differ, so the checks show which clock was used.
    CFixedClock later{kMarch9 + 3 * 24 * 60 * 60};
    CPerson& own = people.Add(CPerson(later));
    EXPECT_EQ(own.DateChanged(), "03-12-02");
    own.SetCity("Salem");
    EXPECT_EQ(own.DateChanged(), "03-12-02");
}

TEST_F(PersonTest, ChangedValuesMarkModifiedAndDateTheChange) {
    struct CSetterCase {
        const char* field;
        std::function<void(CPerson&)> setSame;
        std::function<void(CPerson&)> setOther;
    };
    const CSetterCase cases[] = {
        {"name", [](CPerson& p) { p.SetName("Smith, John"); }, [](CPerson& p) { p.SetName("Smith, Joan"); }},
        {"street", [](CPerson& p) { p.SetStreet("12 Oak Lane"); }, [](CPerson& p) { p.SetStreet("1 Elm St"); }},
        {"city", [](CPerson& p) { p.SetCity("Springfield"); }, [](CPerson& p) { p.SetCity("Salem"); }},
        {"state", [](CPerson& p) { p.SetState("IL"); }, [](CPerson& p) { p.SetState("OR"); }},
        {"postal code", [](CPerson& p) { p.SetPostalCode("62701"); }, [](CPerson& p) { p.SetPostalCode("1"); }},
        {"region", [](CPerson& p) { p.SetRegion(6); }, [](CPerson& p) { p.SetRegion(2); }},
        {"type code", [](CPerson& p) { p.SetTypeCode(2); }, [](CPerson& p) { p.SetTypeCode(3); }},
        {"area code", [](CPerson& p) { p.SetAreaCode(217); }, [](CPerson& p) { p.SetAreaCode(503); }},
        {"phone", [](CPerson& p) { p.SetPhone("555-1234"); }, [](CPerson& p) { p.SetPhone("555-9999"); }},
        {"email", [](CPerson& p) { p.SetEmail("john@example.com"); }, [](CPerson& p) { p.SetEmail("x@y.z"); }},
        {"id", [](CPerson& p) { p.SetId(7); }, [](CPerson& p) { p.SetId(8); }},
    };
    for (const CSetterCase& c : cases) {
        // Each case starts with a fresh person, so the mark and the date can come only from the
        // setter under test. Setting the same value goes first, since after a real change the mark
        // would already be set.
        CPerson person(SampleFields(), &m_clock);
        c.setSame(person);
        EXPECT_FALSE(person.IsModified()) << c.field;
        EXPECT_EQ(person.DateChanged(), "01-02-99") << c.field;
        c.setOther(person);
        EXPECT_TRUE(person.IsModified()) << c.field;
        EXPECT_EQ(person.DateChanged(), "03-09-02") << c.field;
    }
}

TEST_F(PersonTest, AreaCodeGivesARegionOnlyToAPersonWithout) {
    CPerson person(SampleFields());
    // Code 212 belongs to region 1, but the person already has region 6 and keeps it.
    person.SetAreaCode(212);
    EXPECT_EQ(person.Region(), 6);

    person.SetRegion(0);
    person.SetAreaCode(212);  // unchanged code, but the person has no region now
    EXPECT_EQ(person.Region(), 1);

    person.SetRegion(0);
    // Code 999 is in no region, so the person stays without one.
    person.SetAreaCode(999);
    EXPECT_EQ(person.Region(), 0);
}

TEST_F(PersonTest, CopyTakesStoredFieldsOnly) {
    // The marks set below are working state, not stored fields. The city change also gives a new
    // date, which is stored and so goes along with the copy, while the modified mark stays behind.
    CPerson source(SampleFields(), &m_clock);
    source.MarkUsed();
    source.SetListNumber(4);
    source.SetReportMark(1);
    source.SetCity("Salem");
    ASSERT_TRUE(source.IsModified());

    CPerson copy(source);
    EXPECT_EQ(copy.Name(), "Smith, John");
    EXPECT_EQ(copy.City(), "Salem");
    EXPECT_EQ(copy.DateChanged(), "03-09-02");
    EXPECT_EQ(copy.Id(), 7);
    EXPECT_EQ(copy.UsedMark(), 0);
    EXPECT_FALSE(copy.IsModified());
    EXPECT_EQ(copy.ListNumber(), 0);
    EXPECT_EQ(copy.ReportMark(), 0);

    // Copies the stored fields like the plain copy but takes the given id in place of the source's
    // 7.
    CPerson renumbered(source, -12);
    EXPECT_EQ(renumbered.Id(), -12);
    EXPECT_EQ(renumbered.Email(), "john@example.com");

    CPerson assigned;
    // The target is marked first to show that assignment clears its own mark as well as ignoring
    // the source's.
    assigned.MarkUsed();
    assigned = source;
    EXPECT_EQ(assigned.Fields().postalCode, "62701");
    EXPECT_FALSE(assigned.IsUsed());
    EXPECT_FALSE(assigned.IsModified());
}

TEST_F(PersonTest, SetValuesFromCountsOnlyRealChanges) {
    CPersonFields fields = SampleFields();
    fields.region = 0;
    fields.areaCode = 212;
    CPerson record;
    // Loaded instead of constructed, because the constructor would turn region 0 with code 212
    // into region 1, and the checks need a record still without a region.
    record.LoadFields(fields);
    CPerson copy(record);

    // Same values: no change, and no region derived on the way.
    record.SetValuesFrom(copy);
    EXPECT_FALSE(record.IsModified());
    EXPECT_EQ(record.Region(), 0);

    // One field now differs. The record takes the new phone and counts as modified, yet still gets
    // no region from its area code.
    copy.SetPhone("555-0000");
    record.SetValuesFrom(copy);
    EXPECT_TRUE(record.IsModified());
    EXPECT_EQ(record.Phone(), "555-0000");
    EXPECT_EQ(record.Region(), 0);
}

TEST_F(PersonTest, LoadFieldsTakesValuesAsRead) {
    CPersonFields fields = SampleFields();
    fields.region = 0;
    fields.areaCode = 212;
    CPerson person;
    person.LoadFields(fields);
    // The same fields given to the constructor would come out as region 1.
    EXPECT_EQ(person.Region(), 0);
    EXPECT_EQ(person.DateChanged(), "01-02-99");
    EXPECT_FALSE(person.IsModified());
}

TEST_F(PersonTest, StreetExpansionIsAChangeAndUsedMarkIsBitZero) {
    CPersonFields fields = SampleFields();
    fields.street = "12 Oak Ln";
    CPerson person(fields);
    // No clock is set here, so the modified mark is what shows the change.
    person.ExpandStreet();
    EXPECT_EQ(person.Street(), "12 Oak Lane");
    EXPECT_TRUE(person.IsModified());

    // 2 has bit zero clear, so the person doesn't count as used. MarkUsed sets that bit and leaves
    // the others, 2 + 1 = 3.
    person.SetUsedMark(2);
    EXPECT_FALSE(person.IsUsed());
    person.MarkUsed();
    EXPECT_TRUE(person.IsUsed());
    EXPECT_EQ(person.UsedMark(), 3);
}

// Both ends of the range are included: -199 is a judge and -200 is not. 0, which asks a list for a
// new id, is no judge either.
TEST(PersonId, JudgesCarryIdsFromMinus199ToMinus1) {
    EXPECT_TRUE(IsJudgeId(-1));
    EXPECT_TRUE(IsJudgeId(-199));
    EXPECT_FALSE(IsJudgeId(-200));
    EXPECT_FALSE(IsJudgeId(0));
    EXPECT_FALSE(IsJudgeId(1));
}
