/*
 * Turns loosely typed text into values that can be checked and compared. The parsers start from a
 * result whose ok is false and set it once the text has passed their checks, so callers must look
 * at ok first. Dates take three steps: SplitDate cuts up each text, DateOrderOf looks at the dates
 * of a source together, and ResolveDate then tells month from day. Names take two: NameKey reduces
 * both sides to keys, and NameSimilarity compares the keys through their Bigrams. Nothing is kept
 * between calls.
 */
#include "import/normalize.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "model/class_code.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The cast to unsigned char matters: toupper is undefined for the negative values a plain char can
// have above 127.
std::string Upper(std::string_view text) {
    std::string out;
    for (const char c : text) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// A Latin-1 letter with an accent as its plain letter, upper case; 0 for a
// byte that is no letter.
char PlainLetter(unsigned char c) {
    if (c < 0x80) return std::isalnum(c) ? static_cast<char>(std::toupper(c)) : 0;
    // Indexed by the byte less 0xC0, so 0xE9 is index 41, an E in the third row. The two \0
    // entries are the multiplication and division signs, 0xD7 and 0xF7.
    static const char* const kLatin1 =
        // 0xC0 to 0xFF
        "AAAAAAACEEEEIIII"
        "DNOOOOO\0OUUUUYTS"
        "AAAAAAACEEEEIIII"
        "DNOOOOO\0OUUUUYTY";
    if (c < 0xC0) return 0;
    return kLatin1[c - 0xC0];
}
}  // namespace

// Cuts the text into prefix and serial first, then reads each. The kitten flag may already be set
// when a later check fails, so it means nothing unless ok is true.
CRegistration ParseRegistrationText(std::string_view text) {
    CRegistration out;
    // Without a dash, blanks or dots part the prefix from the serial: the
    // last group is the serial ("0101 123456", "101 s 200003").
    std::string spaced(text);
    if (spaced.find_first_of("-/") == std::string::npos) {
        const std::size_t end = spaced.find_last_not_of(" .\t");
        const std::size_t gap = end == std::string::npos ? end : spaced.find_last_of(" .\t", end);
        // Only the last gap becomes a dash; "101 s 200003" turns into "101 s-200003" and, once
        // compacted, "101S-200003". Leading blanks do not count as a gap, so a text of one group
        // stays whole.
        if (gap != std::string::npos && spaced.find_first_not_of(" .\t") < gap) spaced[gap] = '-';
    }
    std::string compact;
    for (const char c : spaced)
        if (c != ' ' && c != '.' && c != '\t')
            compact += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (compact.empty()) return out;
    std::string prefixText, serialText;
    const std::size_t dash = compact.find_first_of("-/");
    if (dash != std::string::npos) {
        prefixText = compact.substr(0, dash);
        serialText = compact.substr(dash + 1);
    } else {
        // Without a dash the prefix is the digits up to a letter, else the
        // first four digits.
        std::size_t digits = 0;
        while (digits < compact.size() && IsDigit(compact[digits])) ++digits;
        // "0101S004567" has 4 leading digits and its letters end at 5, giving "0101S" and
        // "004567".
        if (digits < compact.size()) {
            std::size_t letters = digits;
            while (letters < compact.size() && !IsDigit(compact[letters])) ++letters;
            prefixText = compact.substr(0, letters);
            serialText = compact.substr(letters);
        } else if (digits > 4) {
            prefixText = compact.substr(0, 4);
            serialText = compact.substr(4);
        } else {
            prefixText = compact;
        }
    }
    if (prefixText.empty() || !IsDigit(prefixText[0])) return out;
    std::size_t next = 0;
    const std::uint16_t prefix = ParseClassCode(prefixText, &next);
    std::string_view rest = std::string_view(prefixText).substr(next);
    if (!rest.empty() && rest[0] == 'K') {
        out.kitten = true;
        rest.remove_prefix(1);
    }
    // After the class code only a single K may be left over; a prefix whose low 14 bits are all
    // zero is refused too.
    if (!rest.empty() || (prefix & 0x3FFF) == 0) return out;
    long serial = 0;
    for (const char c : serialText) {
        // Tested before multiplying, so the serial stays at nine digits or fewer and fits 32 bits:
        // at the tenth digit of "1234567890" it is already 123456789 and the text is refused.
        // Leading zeros do not count towards this. A second dash is refused here as well.
        if (!IsDigit(c) || serial > 99999999) return out;
        serial = serial * 10 + (c - '0');
    }
    out.ok = true;
    out.prefix = prefix;
    out.serial = static_cast<std::int32_t>(serial);
    return out;
}

// Collects the digits and judges the layout by their count alone, so brackets, dots and blanks
// make no difference.
CPhone ParsePhone(std::string_view text) {
    CPhone out;
    std::string digits;
    for (const char c : text) {
        if (IsDigit(c))
            digits += c;
        else if (std::isalpha(static_cast<unsigned char>(c)))
            digits = "x";  // an extension or a word: not a layout we know
        if (digits == "x") break;
    }
    // Drops the country code first, so that "+1 614 555 1234" passes the ten-digit test below.
    if (digits.size() == 11 && digits[0] == '1') digits.erase(0, 1);
    // A North American number: its area code never starts with 0 or 1.
    if (digits.size() == 10 && digits[0] >= '2') {
        out.ok = true;
        out.areaCode = std::stoi(digits.substr(0, 3));
        out.number = digits.substr(3, 3) + "-" + digits.substr(6);
    } else if (digits.size() == 7) {
        out.ok = true;
        out.number = digits.substr(0, 3) + "-" + digits.substr(3);
    } else {
        std::string kept(text);
        while (!kept.empty() && kept.back() == ' ') kept.pop_back();
        out.number = kept;
    }
    return out;
}

// The colon keeps the two parts apart: 614 with "555-1234" gives "614:5551234", an area code of 0
// gives ":5551234". The two keys differ, so a phone without its area code does not equal one with
// it.
std::string PhoneKey(int areaCode, std::string_view number) {
    std::string key = areaCode ? std::to_string(areaCode) : std::string();
    key += ':';
    for (const char c : number)
        if (IsDigit(c)) key += c;
    return key;
}

// Only cuts the text up and does not decide which number is the month, unless the year comes
// first.
CDateParts SplitDate(std::string_view text) {
    CDateParts parts;
    std::vector<int> numbers;
    std::vector<int> widths;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    // The date: three numbers separated by "/", "-" or ".".
    while (i < text.size() && numbers.size() < 3) {
        if (!IsDigit(text[i])) return parts;
        int value = 0, width = 0;
        // Five digits at most keep the value far from overflow. A sixth digit is then neither a
        // separator nor a blank, and the date is refused.
        while (i < text.size() && IsDigit(text[i]) && width < 5) {
            value = value * 10 + (text[i] - '0');
            ++i;
            ++width;
        }
        numbers.push_back(value);
        widths.push_back(width);
        if (numbers.size() < 3) {
            if (i >= text.size() || (text[i] != '/' && text[i] != '-' && text[i] != '.')) return parts;
            ++i;
        }
    }
    if (numbers.size() != 3) return parts;
    // A time may follow.
    if (i < text.size() && (text[i] == ' ' || text[i] == 'T')) {
        ++i;
        int hour = 0, minute = 0;
        // The copy gives sscanf the terminating NUL a string_view does not promise. Seconds are
        // not read, and if no time is found hour and minute stay 0.
        if (std::sscanf(std::string(text.substr(i)).c_str(), "%d:%d", &hour, &minute) == 2) {
            const std::string rest = Upper(text.substr(i));
            // "2:33 PM" becomes 14:33 and "12:05 AM" 0:05, while 12 PM stays 12.
            if (rest.find("PM") != std::string::npos && hour < 12) hour += 12;
            if (rest.find("AM") != std::string::npos && hour == 12) hour = 0;
            parts.hour = hour;
            parts.minute = minute;
        }
    } else if (i < text.size() && text.substr(i).find_first_not_of(" ") != std::string_view::npos) {
        return parts;
    }
    // The width decides, not the value: four digits in front mean year, month, day.
    if (widths[0] == 4) {
        parts.iso = true;
        parts.year = numbers[0];
        parts.first = numbers[1];
        parts.second = numbers[2];
    } else {
        parts.first = numbers[0];
        parts.second = numbers[1];
        parts.year = numbers[2];
        // A two-digit year as the form reads one.
        if (widths[2] <= 2) parts.year += parts.year >= 60 ? 1900 : 2000;
    }
    // Both numbers may go up to 31 because either could be the day; ResolveDate checks the month
    // once the order is known.
    parts.ok = parts.first >= 1 && parts.second >= 1 && parts.first <= 31 && parts.second <= 31;
    return parts;
}

// One order is sought for the whole source, since a date such as 3/4/2025 tells nothing by itself.
// Year-first dates are passed over, as they say nothing about the others.
EDateOrder DateOrderOf(const std::vector<CDateParts>& dates, bool& conflict) {
    bool dayFirst = false, monthFirst = false;
    for (const CDateParts& date : dates) {
        if (!date.ok || date.iso) continue;
        if (date.first > 12) dayFirst = true;
        if (date.second > 12) monthFirst = true;
    }
    conflict = dayFirst && monthFirst;
    // Equal flags here mean that no date had a number over 12.
    if (conflict || dayFirst == monthFirst) return EDateOrder::Unknown;
    return dayFirst ? EDateOrder::DayMonth : EDateOrder::MonthDay;
}

// With an unknown order a date that is not year first is refused rather than guessed.
CDate ResolveDate(const CDateParts& parts, EDateOrder order) {
    CDate date;
    if (!parts.ok) return date;
    if (parts.iso || order == EDateOrder::MonthDay) {
        date.month = parts.first;
        date.day = parts.second;
    } else if (order == EDateOrder::DayMonth) {
        date.day = parts.first;
        date.month = parts.second;
    } else {
        return date;
    }
    date.year = parts.year;
    date.hour = parts.hour;
    date.minute = parts.minute;
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it indexes kDays; keep that order, or a month of 0 or 13 reads
    // outside the array.
    date.ok = date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= kDays[date.month - 1] &&
              date.year >= 1900 && date.year <= 2100;
    return date;
}

// Expects Latin-1 bytes. Any character that is no letter, digit or apostrophe ends a word, so
// "Smith-Jones" gives "SMITH JONES".
std::string NameKey(std::string_view name, bool sortWords) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : name) {
        const char plain = PlainLetter(static_cast<unsigned char>(c));
        if (plain) {
            word += plain;
            // The German sharp s compares as "SS".
            if (static_cast<unsigned char>(c) == 0xDF) word += 'S';
        } else if (c == '\'') {
            continue;  // O'Neil and ONeil are one name
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            // A moved-from string has no specified content, so it is cleared before the next word.
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    if (sortWords) std::sort(words.begin(), words.end());
    std::string key;
    for (const std::string& w : words) {
        if (!key.empty()) key += ' ';
        key += w;
    }
    return key;
}

// Sorted and without duplicates, which the merge in NameSimilarity relies on: "ANNA" gives AN, NA,
// NN. The blank between words counts as a character. A key shorter than two characters has no
// pairs.
std::vector<std::uint16_t> Bigrams(std::string_view key) {
    std::vector<std::uint16_t> pairs;
    for (std::size_t i = 0; i + 1 < key.size(); ++i)
        pairs.push_back(static_cast<std::uint16_t>(static_cast<unsigned char>(key[i]) << 8 |
                                                   static_cast<unsigned char>(key[i + 1])));
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

// "ANNA" and "ANNE" share AN and NN out of three pairs each: 2 * 2 / 6, about 0.67. Different keys
// can still reach 1, as "ANA" and "ANAN" have the same set of pairs.
double NameSimilarity(std::string_view a, std::string_view b) {
    // Handled first because equal one-letter keys have no pairs to compare. Two empty keys give 0,
    // so missing names do not count as a match.
    if (a == b) return a.empty() ? 0.0 : 1.0;
    const std::vector<std::uint16_t> x = Bigrams(a), y = Bigrams(b);
    if (x.empty() || y.empty()) return 0.0;
    std::size_t shared = 0;
    // Walks both sorted lists at once, moving past the smaller pair.
    for (std::size_t i = 0, j = 0; i < x.size() && j < y.size();) {
        if (x[i] == y[j]) {
            ++shared;
            ++i;
            ++j;
        } else if (x[i] < y[j]) {
            ++i;
        } else {
            ++j;
        }
    }
    return 2.0 * static_cast<double>(shared) / static_cast<double>(x.size() + y.size());
}

// The whole text must match; blanks around it are not trimmed. "JA" and "OUI" count as yes too.
bool IsYes(std::string_view text) {
    const std::string key = Upper(text);
    for (const char* yes : {"YES", "Y", "TRUE", "X", "1", "ON", "CHECKED", "JA", "OUI"})
        if (key == yes) return true;
    return false;
}
