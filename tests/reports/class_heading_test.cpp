/*
 * Feeds a fixed run of entries to PrintClassHeading and compares the lines that reach a text sink
 * with the expected headings. Each case prints through its own show, frame and listing, and
 * differs in the frame's variant and the catalog number. The listing's state carries the class and
 * code of the previous entry from call to call, so the entries must come in catalog order.
 */
#include "reports/class_heading.h"

#include <gtest/gtest.h>

#include "headless/scripted_host.h"
#include "page_lines.h"
#include "reports/entry_listing.h"
#include "reports/report_frame.h"

namespace {

// Birmans in championship then premiership classes, then an Abyssinian.
std::vector<CEntrySpec> Entries() {
    std::vector<CEntrySpec> specs;
    for (EClass competitiveClass : {EClass::OpenChamp, EClass::Champion, EClass::GrandChampion, EClass::NoviceChamp}) {
        CEntrySpec spec;
        spec.competitiveClass = competitiveClass;
        specs.push_back(spec);
    }
    // The premiership group also changes the code, from 0180 to 0181.
    for (EClass competitiveClass : {EClass::Premier, EClass::GrandPremier, EClass::OpenPrem}) {
        CEntrySpec spec;
        spec.code = "0181";
        spec.competitiveClass = competitiveClass;
        specs.push_back(spec);
    }
    CEntrySpec abyssinian;
    abyssinian.code = "0380";
    specs.push_back(abyssinian);
    return specs;
}

const char* const kBirmanOpen = "CLASS 0180 - Chocolate Point (BIRMAN) Male";
const char* const kBirmanPremier = "CLASS 0181P - Chocolate Point (BIRMAN) Spay";
const char* const kAbyssinian = "CLASS 0380 - Ruddy (ABYSSINIAN) Male";

TEST(ClassHeadingTest, HeadingsWhereBreedOrClassGroupChanges) {
    struct Case {
        const char* what;
        int variant;
        int catalogNumber;
        std::vector<std::string> lines;
    };
    // Eight entries give three class lines: one for the four championship classes, one for the
    // three premiership classes and one for the new breed. ABYSSINIAN has 10 letters, so (67 - 10)
    // / 2 gives 28 blanks.
    const Case cases[] = {
        {"full catalog: breed headings, no blank before a class line",
         1,
         7,
         {"", std::string(30, ' ') + "BIRMAN", "", kBirmanOpen, kBirmanPremier, "", std::string(28, ' ') + "ABYSSINIAN",
          "", kAbyssinian}},
        {"master clerk: a blank line before each class line",
         0,
         7,
         {"", kBirmanOpen, "", kBirmanPremier, "", kAbyssinian}},
        {"confirmation: no breed heading", 1, 0, {kBirmanOpen, kBirmanPremier, kAbyssinian}},
    };
    for (const Case& c : cases) {
        CShowBuilder show{EShowOwners::LeeAndSmith};
        CScriptedHost host;
        CLineSink sink;
        CReportFrame frame;
        frame.SetVariant(c.variant);
        frame.SetTextSink(&sink);
        CEntryListing listing(frame, host, show.people, show.Date());
        for (const CEntrySpec& spec : Entries()) {
            CCat& entry = show.Add(spec);
            PrintClassHeading(listing, entry, c.catalogNumber);
            // Holds for entries without a heading too, so the next one is compared with its direct
            // predecessor.
            EXPECT_EQ(listing.State().competitiveClass, entry.EffectiveClass());
            EXPECT_EQ(listing.State().code, entry.ClassCode());
            // As the entry block below the heading would.
            listing.State().fresh = false;
        }
        EXPECT_EQ(sink.Lines(), c.lines) << c.what;
    }
}

}  // namespace
