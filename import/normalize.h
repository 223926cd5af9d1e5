#pragma once
// What an online form's free typing becomes in the show's terms: a
// registration number however it was spelled, a phone in any common
// layout, a date in either order, and the names compared when a row may be
// a cat the show holds already.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct CRegistration {
    bool ok = false;
    std::uint16_t prefix = 0;  // number and letter, as ParseClassCode gives
    std::int32_t serial = 0;
    bool kitten = false;  // a "K" after the prefix, as the form reads it
};
// "0101-123456", "101 123456", "0101s-4567", "0101S004567", "101-00123456":
// blanks and dots dropped, any letter case, leading zeros added or dropped.
CRegistration ParseRegistrationText(std::string_view text);

struct CPhone {
    bool ok = false;
    int areaCode = 0;
    std::string number;  // "555-1234"
};
// "(614) 555-1234", "614.555.1234", "+1 614 555 1234", "6145551234",
// "555-1234": ten digits (after a leading 1) give the area code and the
// number; seven the number alone. Other layouts are kept as typed, not ok.
CPhone ParsePhone(std::string_view text);
// The digits of a phone, for comparing people.
std::string PhoneKey(int areaCode, std::string_view number);

enum class EDateOrder { Unknown, MonthDay, DayMonth };

struct CDateParts {
    bool ok = false;
    bool iso = false;  // year first: the order is known
    int first = 0, second = 0, year = 0;
    int hour = 0, minute = 0;
};
// "2025-03-15", "3/15/2025", "15.03.25", with an optional time after a
// blank or "T" ("2026-11-02 14:33:10", "11/02/2026 2:33 PM").
CDateParts SplitDate(std::string_view text);

// The order the dates of a source are written in, from the dates seen:
// a first number over 12 means day/month, a second number over 12
// month/day. Unknown when no date tells, or when they disagree (conflict
// then set).
EDateOrder DateOrderOf(const std::vector<CDateParts>& dates, bool& conflict);

struct CDate {
    bool ok = false;
    int month = 0, day = 0, year = 0;
    int hour = 0, minute = 0;
};
CDate ResolveDate(const CDateParts& parts, EDateOrder order);

// A name for comparing: letters and digits only, accents made plain, upper
// case, words separated by one blank; with sortWords the words in
// alphabetical order, so that "Smith, Ann" and "Ann Smith" compare equal.
std::string NameKey(std::string_view name, bool sortWords);

// The Sørensen-Dice coefficient of the two keys' sets of letter pairs
// (bigrams): 2 |A and B| / (|A| + |B|), from 0 (nothing shared) to 1.
double NameSimilarity(std::string_view a, std::string_view b);
// The distinct letter pairs of a key, each as a 16-bit number.
std::vector<std::uint16_t> Bigrams(std::string_view key);

// "yes", "y", "true", "x", "1", "on", "checked" (any case).
bool IsYes(std::string_view text);
