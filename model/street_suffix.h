#pragma once
// Street abbreviations written out in full ("12 Oak Ln" -> "12 Oak Lane"),
// applied when a person is taken into a show.
#include <string>
#include <string_view>

// When the street is at least five characters long and ends in exactly
// (case matters) one of the abbreviations, that ending is written out.
std::string ExpandStreetSuffix(std::string_view street);
