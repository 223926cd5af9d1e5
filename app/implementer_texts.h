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

// The three paragraphs of the printed entry form, one setting a line; "&b"
// switches bold on and off.
inline constexpr CImplementerText kEntryFormWarning[7] = {
    {"Entry Form Warning 1", "&bWARNING:&b The exhibitor is answerable for entering each cat under its exact"},
    {"Entry Form Warning 2",
     "registered name, with its true ownership and in the class it is eligible for. Check every"},
    {"Entry Form Warning 3", "line against the cat's registration papers before signing; the show cannot correct"},
    {"Entry Form Warning 4", "mistakes it is not told about. &bCats entered in the championship, premiership,"},
    {"Entry Form Warning 5", "provisional, AOV and miscellaneous classes must carry the association's registration"},
    {"Entry Form Warning 6", "number on this form.&b Without it, or with a wrong one, any awards the cat earns at"},
    {"Entry Form Warning 7", "this show may be withdrawn."},
};
inline constexpr CImplementerText kEntryFormAgentRule[2] = {
    {"Entry Form Agent Rule 1", "An exhibitor who will not be at the show names &bone agent for all entries&b; the"},
    {"Entry Form Agent Rule 2", "agent receives the confirmation and acts for the exhibitor."},
};
inline constexpr CImplementerText kEntryFormDeclaration[4] = {
    {"Entry Form Declaration 1", "I enter the cat above at my own risk, under the association's show rules, which I"},
    {"Entry Form Declaration 2", "have read and agree to keep, and I accept the decisions of the show's officials."},
    {"Entry Form Declaration 3",
     "The show rules are available from the association's office and from the show's entry clerk."},
    {"Entry Form Declaration 4", "The information given on this form is true to the best of my knowledge."},
};

// The setting when there is one, otherwise the built-in value.
std::string ImplementerText(const CSettingsStore& settings, const CImplementerText& text);
int ImplementerNumber(const CSettingsStore& settings, const CImplementerNumber& number);
