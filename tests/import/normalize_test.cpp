// What the free typing of an online form becomes: registration numbers,
// phones, dates and texts in the show file's Latin-1.
#include <gtest/gtest.h>

#include "import/normalize.h"
#include "import/source_text.h"
#include "model/registration_number.h"

namespace {

TEST(ImportNormalize, RegistrationNumbersInAnySpelling) {
    // The parts are padded to four and six digits, so 101 and 0101 are the same prefix, and
    // surplus zeros are dropped. Ten digits without a separator split after the fourth. A prefix
    // of zero is refused even with a number behind it.
    const struct {
        const char* typed;
        const char* shown;  // nullptr: refused
    } cases[] = {
        {"0101-123456", "0101-123456"},
        {"101 123456", "0101-123456"},
        {"0101 - 123456", "0101-123456"},
        {"0101s-4567", "0101S-004567"},
        {"0101S004567", "0101S-004567"},
        {"101-00123456", "0101-123456"},
        {"0101.123456", "0101-123456"},
        {"0101123456", "0101-123456"},
        {"  0180-12345 ", "0180-012345"},
        {"abc", nullptr},
        {"0101-12x", nullptr},
        {"", nullptr},
        {"0000-123", nullptr},
    };
    for (const auto& c : cases) {
        const CRegistration reg = ParseRegistrationText(c.typed);
        if (!c.shown) {
            EXPECT_FALSE(reg.ok) << c.typed;
            continue;
        }
        ASSERT_TRUE(reg.ok) << c.typed;
        EXPECT_EQ(RegistrationNumberText(reg.prefix, reg.serial, 0), c.shown) << c.typed;
    }
}

TEST(ImportNormalize, PhonesInAnyCommonLayout) {
    // Seven digits alone pass with area code 0. A refused phone has area code 0 as well, so ok is
    // what tells the two apart, and its number keeps the text as typed. Ten digits are not enough
    // by themselves: 03-5555-0103 is refused.
    const struct {
        const char* typed;
        bool ok;
        int area;
        const char* number;
    } cases[] = {
        {"(614) 555-1234", true, 614, "555-1234"},  {"614.555.1234", true, 614, "555-1234"},
        {"+1 614 555 1234", true, 614, "555-1234"}, {"6145551234", true, 614, "555-1234"},
        {"1-614-555-1234", true, 614, "555-1234"},  {"555 1234", true, 0, "555-1234"},
        {"03-5555-0103", false, 0, "03-5555-0103"}, {"614-555-1234 ext 5", false, 0, "614-555-1234 ext 5"},
    };
    for (const auto& c : cases) {
        const CPhone phone = ParsePhone(c.typed);
        EXPECT_EQ(phone.ok, c.ok) << c.typed;
        EXPECT_EQ(phone.areaCode, c.area) << c.typed;
        EXPECT_EQ(phone.number, c.number) << c.typed;
    }
}

TEST(ImportNormalize, TheDateOrderIsDecidedFromTheDatesSeen) {
    const auto order = [](std::initializer_list<const char*> texts, bool& conflict) {
        std::vector<CDateParts> dates;
        for (const char* text : texts) dates.push_back(SplitDate(text));
        return DateOrderOf(dates, conflict);
    };
    bool conflict = false;
    // A 15 cannot be a month, so this one date settles the order for the whole list.
    EXPECT_EQ(order({"3/4/2021", "3/15/2021"}, conflict), EDateOrder::MonthDay);
    EXPECT_EQ(order({"3/4/2021", "15.03.2021"}, conflict), EDateOrder::DayMonth);
    EXPECT_EQ(order({"3/4/2021", "4/3/2021"}, conflict), EDateOrder::Unknown);
    EXPECT_FALSE(conflict);
    // Year-first dates are no evidence for the others: the 30 here does not make the order
    // MonthDay.
    EXPECT_EQ(order({"2021-03-04", "2021-12-30"}, conflict), EDateOrder::Unknown);
    // Each date settles the order, but in opposite ways. The result is Unknown as for the
    // undecided lists above, and conflict tells the difference.
    EXPECT_EQ(order({"13/4/2021", "4/13/2021"}, conflict), EDateOrder::Unknown);
    EXPECT_TRUE(conflict);

    // Under DayMonth 04/03/21 is 4 March 2021, and 2:33 PM becomes hour 14.
    const CDate day = ResolveDate(SplitDate("04/03/21 2:33 PM"), EDateOrder::DayMonth);
    ASSERT_TRUE(day.ok);
    EXPECT_EQ(day.month, 3);
    EXPECT_EQ(day.day, 4);
    EXPECT_EQ(day.year, 2021);
    EXPECT_EQ(day.hour, 14);
    // A day missing from the calendar is refused when the parts are resolved; a text that is no
    // date fails already in SplitDate.
    EXPECT_FALSE(ResolveDate(SplitDate("2/30/2021"), EDateOrder::MonthDay).ok);
    EXPECT_FALSE(SplitDate("yesterday").ok);
}

TEST(ImportNormalize, TextsBecomeLatin1WithThePlainLetterWhereItCannotHoldOne) {
    // A bar or a curly apostrophe made plain sets replaced, but a line break turned into a space
    // does not. The four-byte character in the last case becomes a single question mark. Some
    // literals are split after a hex escape because a following e would be read as one more hex
    // digit.
    const struct {
        const char* utf8;
        const char* latin1;
        bool replaced;
    } cases[] = {
        {"Ren\xC3\xA9", "Ren\xE9", false},  // é is Latin-1
        {"Stra\xC3\x9F"
         "e",
         "Stra\xDF"
         "e",
         false},                            // so is ß
        {"\xC5\x81ukasz", "Lukasz", true},  // Ł is not
        {"Dvo\xC5\x99\xC3\xA1k", "Dvor\xE1k", true},
        {"O\xE2\x80\x99Neil", "O'Neil", true},
        {"Two\nlines", "Two lines", false},
        {"a|b", "a/b", true},  // the bar separates the show file's fields
        {"\xF0\x9F\x90\x88 Cat", "? Cat", true},
    };
    for (const auto& c : cases) {
        const CShowText text = ToShowText(c.utf8, ESourceEncoding::Utf8);
        EXPECT_EQ(text.text, c.latin1) << c.utf8;
        EXPECT_EQ(text.replaced, c.replaced) << c.utf8;
    }
    EXPECT_EQ(ToShowText("M\xFCller", ESourceEncoding::Latin1).text, "M\xFCller");
    // A lone FC byte is not valid UTF-8, so the text is taken as Latin-1; C3 BC is a proper pair.
    EXPECT_EQ(DetectEncoding("M\xFCller"), ESourceEncoding::Latin1);
    EXPECT_EQ(DetectEncoding("M\xC3\xBCller"), ESourceEncoding::Utf8);
}

TEST(ImportNormalize, NameSimilarityOfNormalisedNames) {
    // With true the order of the words does not count, and neither do the comma, letter case or
    // double blanks.
    EXPECT_EQ(NameKey("Smith, Ann", true), NameKey("ann  SMITH", true));
    EXPECT_EQ(NameKey("Ren\xE9 O'Neil", false), "RENE ONEIL");
    EXPECT_DOUBLE_EQ(NameSimilarity("SUNNY BOY", "SUNNY BOY"), 1.0);
    EXPECT_GE(NameSimilarity(NameKey("Sunny Boy", false), NameKey("Suny Boy", false)), 0.8);
    EXPECT_LT(NameSimilarity(NameKey("Sunny Boy", false), NameKey("Lady Lynx", false)), 0.3);
}

}  // namespace
