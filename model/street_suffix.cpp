/*
 * Looks up the last two characters of a street in a small table and replaces them with the full
 * word. No expansion ends in an abbreviation from the table, so a second run changes nothing.
 */
#include "model/street_suffix.h"

namespace {

struct CStreetSuffix {
    const char* abbreviation;
    const char* expansion;
};

const CStreetSuffix kStreetSuffixes[] = {
    {"Ln", "Lane"},   {"St", "Street"}, {"Av", "Avenue"},  {"Rd", "Road"},  {"Dr", "Drive"}, {"Ct", "Court"},
    {"Cr", "Circle"}, {"Bv", "Blvd"},   {"Tr", "Terrace"}, {"Tl", "Trail"}, {"Pl", "Place"}, {"Pw", "Parkway"},
};

// A shorter text is left alone: a street of just "Ln" abbreviates nothing.
constexpr std::size_t kMinimumStreetLength = 5;

}  // namespace

std::string ExpandStreetSuffix(std::string_view street) {
    std::string result(street);
    if (result.size() < kMinimumStreetLength) return result;
    // The length check above keeps this subtraction from wrapping. "12 Ln" has five characters and
    // becomes "12 Lane"; "1 Ln" stays.
    std::string_view ending = street.substr(street.size() - 2);
    for (const CStreetSuffix& suffix : kStreetSuffixes) {
        if (ending == suffix.abbreviation) {
            result.replace(result.size() - 2, 2, suffix.expansion);
            break;
        }
    }
    return result;
}
