/*
 * Counts a show's live entries in one pass and prints the counts as a table of fixed columns.
 * Tally gathers the numbers by breed and by class, PrintBreeds prints one hair length and hands
 * back its subtotals, and PrintShowSummary adds these up, appends the classes outside the breeds
 * and prints the show's totals. The HTML around the table goes through CopyOnly, the table itself
 * through the frame's print calls.
 */
#include "reports/show_summary.h"

#include <span>

#include "app/document.h"
#include "app/implementer_texts.h"
#include "model/breeds.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "platform/format.h"
#include "reports/entry_listing.h"
#include "reports/report_frame.h"
#include "reports/report_page.h"
#include "reports/report_registry.h"
#include "reports/report_units.h"

namespace {

// The width of a PrintCounts line: label 21, kitten 4 + 2, two groups of 4 * 4 + 2, AOV 2 + 2 and
// total 4, which makes 71. A change to that format or to kNameWidth has to be carried over here.
constexpr int kRuleWidth = 71;
constexpr int kNameWidth = 21;

// The columns of a summary line, left to right: kitten, the championship
// classes and their total, the premiership classes and their total, AOV,
// and the line's total.
struct CSummaryCounts {
    int kitten = 0;
    int open = 0;
    int champion = 0;
    int grandChampion = 0;
    int championship = 0;
    int openPremier = 0;
    int premier = 0;
    int grandPremier = 0;
    int premiership = 0;
    int aov = 0;
    int total = 0;

    // For the classes counted here, total stays equal to kitten + championship + premiership +
    // aov. A novice has no column of its own but is in the championship total: two opens and one
    // novice print as OP 2 and TOT 3.
    void Count(EClass competitiveClass) {
        switch (competitiveClass) {
            case EClass::Kitten: ++kitten; break;
            case EClass::OpenChamp: ++open; break;
            case EClass::Champion: ++champion; break;
            case EClass::GrandChampion: ++grandChampion; break;
            case EClass::NoviceChamp: break;
            case EClass::OpenPrem: ++openPremier; break;
            case EClass::Premier: ++premier; break;
            case EClass::GrandPremier: ++grandPremier; break;
            case EClass::AovPrem:
            case EClass::AovChamp:
            case EClass::AovKitten: ++aov; break;
            // Returns before ++total; PrintShowSummary takes the provisional, miscellaneous,
            // household pet and exhibition entries from classCount instead, so they are not
            // counted twice.
            default: return;  // not a breed's class
        }
        if (competitiveClass == EClass::OpenChamp || competitiveClass == EClass::Champion ||
            competitiveClass == EClass::GrandChampion || competitiveClass == EClass::NoviceChamp)
            ++championship;
        if (competitiveClass == EClass::OpenPrem || competitiveClass == EClass::Premier ||
            competitiveClass == EClass::GrandPremier)
            ++premiership;
        ++total;
    }

    // Adds field by field, the totals included, so a new column must be entered here as well as in
    // Count and PrintCounts, or the subtotals lose it.
    void Add(const CSummaryCounts& other) {
        kitten += other.kitten;
        open += other.open;
        champion += other.champion;
        grandChampion += other.grandChampion;
        championship += other.championship;
        openPremier += other.openPremier;
        premier += other.premier;
        grandPremier += other.grandPremier;
        premiership += other.premiership;
        aov += other.aov;
        total += other.total;
    }
};

// Each live entry's class, and the breed of its color class code.
struct CSummaryTally {
    // Indexed by breed number; Tally leaves element 0 at zero.
    CSummaryCounts breeds[CBreeds::kBreedCount];
    // Indexed by the value of EClass, and counted for each live entry whether or not its breed is
    // known.
    int classCount[kClassCount] = {};
};

CSummaryTally Tally(const CCatList& entries) {
    CSummaryTally tally;
    for (const CCat* entry : entries) {
        if (entry->Deleted()) continue;
        const EClass competitiveClass = entry->EffectiveClass();
        // The class is used as an index, so the values of EClass have to stay within 0 to
        // kClassCount - 1.
        ++tally.classCount[static_cast<int>(competitiveClass)];
        // The breed comes from the color class code, the column from the effective class. An entry
        // without a breed in range is left out of the breed lines but stays in classCount.
        const int breed = ClassOf(entry->ClassCode()).breed;
        if (breed > 0 && breed < CBreeds::kBreedCount) tally.breeds[breed].Count(competitiveClass);
    }
    return tally;
}

// The label must already be 21 characters wide, as nothing here pads it; a shorter one would shift
// each column to its right.
void PrintCounts(CReportFrame& frame, const std::string& label, const CSummaryCounts& c) {
    frame.PrintLineF("%s%4d |%4d%4d%4d%4d |%4d%4d%4d%4d |%2d |%4d", label.c_str(), c.kitten, c.open, c.champion,
                     c.grandChampion, c.championship, c.openPremier, c.premier, c.grandPremier, c.premiership, c.aov,
                     c.total);
}

// The lines of one hair length; gives their subtotals.
CSummaryCounts PrintBreeds(CReportFrame& frame, const CSummaryTally& tally, std::span<const std::int16_t> list,
                           const char* totalsLabel, char closingRule) {
    const CBreeds& breeds = Breeds();
    CSummaryCounts subtotals;
    // Each breed of the list gets a line, even with no entries. Its number indexes tally.breeds
    // directly, so the list may hold only numbers below kBreedCount.
    for (std::int16_t breed : list) {
        std::string name = breeds.BreedName(breed);
        PadText(name, kNameWidth, '.');
        const CSummaryCounts& counts = tally.breeds[breed];
        PrintCounts(frame, name, counts);
        subtotals.Add(counts);
    }
    frame.PrintRule(kRuleWidth, '-');
    PrintCounts(frame, totalsLabel, subtotals);
    frame.PrintRule(kRuleWidth, closingRule);
    return subtotals;
}

class CShowSummaryPage : public CReportPage {
public:
    // Only the reference is kept, so the report data must outlive the page.
    explicit CShowSummaryPage(CReportData& data) : m_data(data) {}

    void Reset(CReportFrame&) override {}

    bool LayOutPage(CReportFrame& frame, int) override {
        frame.SetLineSize(11);
        // A line is 43/288 inch high: at 300 dots an inch, 43 * 300 / 288 = 44.8, rounded to 45.
        frame.SetLineHeight(MulDiv(43, frame.DpiY(), 288));
        frame.UseFont(0);
        frame.SetLeftMargin(frame.UnitX(1200));
        frame.SetCursorY(frame.UnitY(300));
        PrintShowSummary(frame, m_data);
        // The summary is a single page, so the page number is ignored and the first call already
        // reports the end.
        return true;
    }

private:
    CReportData& m_data;
};

}  // namespace

CSummaryCredits SummaryCredits(const CSettingsStore& settings) {
    CSummaryCredits credits;
    // The array's size sets the count, so kSummaryCredits must hold at least as many items as
    // CSummaryCredits.
    for (size_t i = 0; i < credits.size(); ++i) credits[i] = ImplementerText(settings, kSummaryCredits[i]);
    return credits;
}

void PrintShowSummary(CReportFrame& frame, const CReportData& data) {
    const CRoskDoc& document = data.Document();
    PrintShowSummary(frame, document.Entries(), document.Show().CatalogListing(), SummaryCredits(data.Settings()));
}

void PrintShowSummary(CReportFrame& frame, const CCatList& entries, const std::string& catalogListing,
                      const CSummaryCredits& credits) {
    frame.CopyOnly("<!DOCTYPE HTML PUBLIC -//W3C//DTD HTML 3.2//EN>\n");
    frame.CopyOnly("<html>\n");
    frame.CopyOnly("<head>\n");
    frame.CopyOnly(Format("<title>%s Show Summary</title>\n", catalogListing.c_str()));
    frame.CopyOnly("</head>\n");
    frame.CopyOnly("<body>\n");
    frame.CopyOnly("<center>\n");
    frame.CopyOnly(Format("<h3>%s Show Summary</h3>\n", catalogListing.c_str()));
    frame.CopyOnly("</center>\n");
    // Inside "pre" a browser keeps the runs of spaces, which the columns of the copy depend on.
    frame.CopyOnly("<pre><center>\n");

    frame.PrintLine("  Show Summary      Kitten    Championship      Premiership    AOV Show");
    frame.PrintLine("    by Breed          TOT    OP  CH  GC TOT    OP  PR  GP TOT  TOT  TOT");
    frame.PrintRule(kRuleWidth, '*');

    const CSummaryTally tally = Tally(entries);
    const CBreeds& breeds = Breeds();
    // Each call prints its block at the cursor as well as returning its sums, so the order of
    // these two statements is the order on the page.
    CSummaryCounts totals = PrintBreeds(frame, tally, breeds.LonghairList(), "  LH Totals..........", '+');
    totals.Add(PrintBreeds(frame, tally, breeds.ShorthairList(), "  SH Totals..........", '='));

    struct COtherClass {
        const char* label;
        EClass competitiveClass;
    };
    static constexpr COtherClass kOtherClasses[] = {
        {"Provisional..........", EClass::Provisional},
        {"Miscellaneous........", EClass::Miscellaneous},
        {"Household Pets.......", EClass::Hhp},
        {"Exhibition Only......", EClass::Exhibition},
    };
    for (const COtherClass& other : kOtherClasses) {
        const int count = tally.classCount[static_cast<int>(other.competitiveClass)];
        // Unlike a breed, a class without entries gets no line.
        if (count == 0) continue;
        frame.PrintLineF("%s     |                 |                 |   |%4d", other.label, count);
        // Only the last column grows: with 120 entries in the breed lines and 5 household pets,
        // the totals line ends in 125 while its other columns still add up to 120.
        totals.total += count;
    }
    PrintCounts(frame, "  Show Totals........", totals);
    frame.PrintRule(kRuleWidth, '*');

    for (const std::string& line : credits) frame.PrintLine(line);

    frame.CopyOnly("</pre>\n");
    frame.CopyOnly("<p>generated by Showrite\n");
    frame.CopyOnly("</body></html>\n");
}

std::unique_ptr<CReportPage> MakeShowSummaryPage(CReportData& data) { return std::make_unique<CShowSummaryPage>(data); }
