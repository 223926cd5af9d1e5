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
// switches bold on and off. A justified line is widened character by
// character, so each one is worded to nearly fill its width: a short line
// would print letter-spaced.
inline constexpr CImplementerText kEntryFormWarning[7] = {
    {"Entry Form Warning 1",
     "&bWARNING: &bThe exhibitor alone is answerable for entering each cat under its exact registered name, with the "
     "name of its true owner or lessee, and in the one class for"},
    {"Entry Form Warning 2",
     "which it is eligible on the day of the show. Check every line of this form against the cat's registration "
     "papers before you sign it: the entry clerk keys the form as it is written,"},
    {"Entry Form Warning 3",
     "and the show cannot correct a mistake that it is not told about before the catalog is printed. A cat entered "
     "under a wrong name, a wrong owner or in a wrong class may be"},
    {"Entry Form Warning 4",
     "marked absent in every ring. &bCats entered in the championship, premiership, provisional, AOV and "
     "miscellaneous classes must carry the association's registration&b"},
    {"Entry Form Warning 5",
     "&bnumber on this form. &bWithout it, or with a number that does not belong to the cat entered, any awards, "
     "wins and points that the cat earns at this show may then be"},
    {"Entry Form Warning 6",
     "withdrawn by the association, and the exhibitor may be asked to return all of the rosettes and prizes. A "
     "number that has been applied for but not yet received is written"},
    {"Entry Form Warning 7", "as \"PENDING\" and must be sent to the entry clerk before the show."},
};
inline constexpr CImplementerText kEntryFormAgentRule[2] = {
    {"Entry Form Agent Rule 1",
     "An exhibitor who will not be at the show names &bone agent for all entries&b below; the agent benches and "
     "shows the cats, receives"},
    {"Entry Form Agent Rule 2",
     "the confirmation of every entry and acts for the exhibitor in all matters of the show and of its rings."},
};
inline constexpr CImplementerText kEntryFormDeclaration[4] = {
    {"Entry Form Declaration 1",
     "I enter the cat above at my own risk and at the risk of its owner, under the association's show rules, which I "
     "have read and agree to keep, and I accept the decisions of"},
    {"Entry Form Declaration 2", "the judges and of the show's officials."},
    {"Entry Form Declaration 3",
     "The show rules are available from the association's office and from the show's entry clerk."},
    {"Entry Form Declaration 4", "The information given on this form is true to the best of my knowledge."},
};

// The setting when there is one, otherwise the built-in value.
std::string ImplementerText(const CSettingsStore& settings, const CImplementerText& text);
int ImplementerNumber(const CSettingsStore& settings, const CImplementerNumber& number);
