/*
 * Checks how texts, money, numbers and birth years are turned into the fields of a stored line and
 * back. Texts go through a full round trip, written with a guard and then read by two readers,
 * while the other values are checked in one direction only. The append functions add to the end of
 * the string they are given, so the order of calls is the order of fields.
 */
#include "persistence/field_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the clerk typed, what the line holds, what this program reads back
// and what a reader without the guard rule reads (trailing blanks off only).
TEST(FieldFormat, GuardedTextsKeepTheirLinesReadable) {
    struct Case {
        ELeadGuard guard;
        std::string typed;
        std::string field;
        std::string readBack;
        std::string olderReader;
    };
    // The guard is one extra blank, added when the first character after any leading blanks is one
    // the guard watches for. " 3" under Digit becomes "  3", and taking one blank off gives " 3"
    // again. " Sire" gets none, so its own blank must survive the reading.
    const Case cases[] = {
        {ELeadGuard::Comment, "//note", " //note|", "//note", " //note"},
        {ELeadGuard::Comment, " //note", "  //note|", " //note", "  //note"},
        {ELeadGuard::Comment, "/note", "/note|", "/note", "/note"},
        {ELeadGuard::Comment, "#1", "#1|", "#1", "#1"},
        {ELeadGuard::CommentOrHash, "#1 Cat", " #1 Cat|", "#1 Cat", " #1 Cat"},
        {ELeadGuard::CommentOrHash, "//x", " //x|", "//x", " //x"},
        {ELeadGuard::CommentOrHash, " Sire", " Sire|", " Sire", " Sire"},
        {ELeadGuard::Digit, "3 tone", " 3 tone|", "3 tone", " 3 tone"},
        {ELeadGuard::Digit, " 3", "  3|", " 3", "  3"},
        {ELeadGuard::Digit, "tone 3", "tone 3|", "tone 3", "tone 3"},
        {ELeadGuard::Comment, "", " |", "", ""},
        // A "|" would split the field, a line end the line.
        {ELeadGuard::Comment, "A|B", "A!B|", "A!B", "A!B"},
        {ELeadGuard::Comment, "one\r\ntwo", "one  two|", "one  two", "one  two"},
        {ELeadGuard::Comment, "trailing  ", "trailing  |", "trailing", "trailing"},
    };
    for (const Case& c : cases) {
        std::string line;
        AppendGuardedField(line, c.typed, c.guard);
        EXPECT_EQ(line, c.field) << c.typed;
        // The readers take a field without its closing bar, so the last character is cut off.
        std::string field = line.substr(0, line.size() - 1);
        std::string read;
        ReadGuardedText(read, field, c.guard);
        EXPECT_EQ(read, c.readBack) << c.typed;
        ReadFieldText(read, field);
        EXPECT_EQ(read, c.olderReader) << c.typed;
    }
}

TEST(FieldFormat, TextLinesGuardCommentsAndKeepBars) {
    // No bar closes a text line, so a "|" inside it splits nothing and stays.
    EXPECT_EQ(TextLineText("// Welcome"), " // Welcome");
    EXPECT_EQ(TextLineText("A|B"), "A|B");
    EXPECT_EQ(TextLineText(""), " ");
    EXPECT_EQ(TextLineText("a\nb"), "a b");
}

TEST(FieldFormat, PlainFieldsAndNumbers) {
    std::string line;
    AppendField(line, "");
    AppendFieldBlank(line, "");
    AppendFieldBlank(line, "x|y");
    // Money, numbers and check digits bring no bar of their own, unlike the field functions above,
    // so the test adds it.
    AppendMoney(line, CMoney::FromAmount(12.5f));
    line += '|';
    // -0.125 is exact in binary, so this is a true tie at 12.5 cents and goes to the even 12. The
    // tie at 37.5 cents in the next test goes up to 38.
    AppendMoney(line, CMoney::FromAmount(-0.125f));
    line += '|';
    AppendNumber(line, -199);
    line += '|';
    AppendCheckDigits(line, 0x6C);
    EXPECT_EQ(line, " | |x!y |12.50|-0.12|-199|6C");
}

TEST(FieldFormat, MoneyIsWrittenAsItsCents) {
    struct CCase {
        CMoney amount;
        const char* written;
    };
    // Amounts between -1.00 and 0 need their sign written separately, since the whole part of -5
    // cents is 0 and carries none.
    const CCase cases[] = {
        {CMoney(), "0.00"},
        {CMoney::FromAmount(-0.004f), "0.00"},  // no "-0.00"
        {CMoney::FromCents(-5), "-0.05"},
        {CMoney::FromCents(-325), "-3.25"},
        {CMoney::FromCents(9999999), "99999.99"},
        {CMoney::FromAmount(0.375f), "0.38"},
        {CMoney::FromCents(100), "1.00"},
    };
    for (const CCase& c : cases) {
        std::string line;
        AppendMoney(line, c.amount);
        EXPECT_EQ(line, c.written);
    }
}

TEST(FieldFormat, BirthYearsWiden) {
    struct Case {
        int read;
        int year;
    };
    // 0 to 49 land in the 2000s and 50 to 99 in the 1900s, while 100 and above stay as read.
    const Case cases[] = {{0, 2000}, {49, 2049}, {50, 1950}, {99, 1999}, {100, 100}, {1999, 1999}, {2003, 2003}};
    for (const Case& c : cases) EXPECT_EQ(WidenBirthYear(static_cast<std::int16_t>(c.read)), c.year) << c.read;
    // An entry without a birth date ("0/0/00") keeps its age unknown.
    EXPECT_EQ(BirthYearAsRead(0, 0, 0), 0);
    // One part other than zero is enough to make year 0 mean 2000.
    EXPECT_EQ(BirthYearAsRead(3, 0, 0), 2000);
    EXPECT_EQ(BirthYearAsRead(0, 0, 49), 2049);
}

}  // namespace
