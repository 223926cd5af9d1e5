/*
 * Turns people's names between first-name-first and last-name-first order. The three public
 * functions differ only in the rule they hand to PerPart, which cuts the name at each "/", applies
 * the rule to every part and joins the results. Nothing is shared between parts or calls.
 */
#include "model/name_order.h"

#include <vector>

#include "model/name_tables.h"

namespace {

// Suffix words longer than this are never taken for suffixes.
constexpr std::size_t kMaxSuffixLength = 6;

bool IsShortSuffix(std::string_view word) { return word.size() <= kMaxSuffixLength && IsSuffixWord(word); }

std::string_view TrimBlanks(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    // Text of blanks alone ends here; substr from npos would throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Applies turn to every "/" part and joins the results with "/".
template <typename Turn>
std::string PerPart(std::string_view name, Turn turn) {
    std::string result;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = name.find('/', start);
        result += turn(name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) return result;
        result += '/';
        start = slash + 1;
    }
}

std::string PartToLastFirst(std::string_view part) {
    // Blanks around "/" (and at the ends) go; runs of blanks inside stay.
    part = TrimBlanks(part);
    std::vector<std::size_t> wordStarts;
    for (std::size_t i = 0; i < part.size(); ++i)
        if (part[i] != ' ' && (i == 0 || part[i - 1] == ' ')) wordStarts.push_back(i);
    if (wordStarts.size() < 2) return std::string(part);

    std::size_t last = wordStarts.back();
    // A suffix stays with the last name: in "John Smith Jr." the words start at 0, 5 and 11, and
    // the split moves from 11 back to 5. With only two words it stays put, or nothing would be
    // left to follow the comma.
    if (wordStarts.size() >= 3 && IsShortSuffix(part.substr(last))) last = wordStarts[wordStarts.size() - 2];
    return std::string(part.substr(last)) + ", " + std::string(TrimBlanks(part.substr(0, last)));
}

// Where the text after a comma begins: one blank after it is skipped.
std::size_t AfterComma(std::string_view part, std::size_t comma) {
    std::size_t next = comma + 1;
    return next < part.size() && part[next] == ' ' ? next + 1 : next;
}

std::string PartToFirstLast(std::string_view part) {
    std::size_t comma = part.find(',');
    if (comma == std::string_view::npos) return std::string(part);
    std::size_t second = part.find(',', comma + 1);
    // A suffix between two commas belongs to the last name, so "Smith, Jr., John" splits at 10,
    // not at 5, and gives "John Smith, Jr.".
    if (second != std::string_view::npos) {
        std::size_t between = AfterComma(part, comma);
        if (between <= second && IsShortSuffix(part.substr(between, second - between))) comma = second;
    }
    return std::string(part.substr(AfterComma(part, comma))) + " " + std::string(part.substr(0, comma));
}

}  // namespace

std::string ToLastFirst(std::string_view name) { return PerPart(name, PartToLastFirst); }

std::string ToFirstLast(std::string_view name) { return PerPart(name, PartToFirstLast); }

std::string NameToStore(std::string_view typed) {
    // Each part is judged by itself: "smith, john/Ann Lee" becomes "smith, john/Lee, Ann".
    return PerPart(typed, [](std::string_view part) {
        return part.find(',') != std::string_view::npos ? std::string(TrimBlanks(part)) : PartToLastFirst(part);
    });
}
