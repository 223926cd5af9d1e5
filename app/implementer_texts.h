#pragma once
// Texts and numbers that are ours to choose rather than the show's or the
// clerk's: each has a built-in value that a setting in the "Texts" section
// may replace. A new one is one line below.
#include <string>

class CSettingsStore;

inline constexpr const char* kImplementerTextsSection = "Texts";

struct CImplementerText {
    const char* key;
    const char* builtIn;
};

struct CImplementerNumber {
    const char* key;
    int builtIn;
};

// The club name a new show starts with.
inline constexpr CImplementerText kDefaultClubName{"Default Club Name", "Showrite Cat Club"};
// The master data file's line scrambler: a 50-character text and an addend.
inline constexpr CImplementerText kScramblerKeyText{"Scrambler Key",
                                                    "Every cat in its class, every class in its ring. 7"};
inline constexpr CImplementerNumber kScramblerAddend{"Scrambler Addend", 43};
// The last line of "OSR.txt": where the clerk sends the association's file.
inline constexpr CImplementerText kForwardingNote{
    "Forwarding Note", "Please send this file to the OSR central office with the show's results."};

// The four credit lines at the foot of the show summary.
inline constexpr CImplementerText kSummaryCredits[4] = {
    {"Summary Credit 1", "Summary prepared with Showrite, the cat show entry clerk's program."},
    {"Summary Credit 2", "Showrite Software, entries, catalogs and benching for OSR shows."},
    {"Summary Credit 3", "Questions and orders: info@showrite.example"},
    {"Summary Credit 4", "On the web: www.showrite.example"},
};

// The setting when there is one, otherwise the built-in value.
std::string ImplementerText(const CSettingsStore& settings, const CImplementerText& text);
int ImplementerNumber(const CSettingsStore& settings, const CImplementerNumber& number);
