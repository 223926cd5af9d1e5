/*
 * Compares an entry with the listing's state and prints just the headings that have changed since
 * the entry before. The state is shared with the rest of the listing, so entries must come in
 * print order. Its fresh flag tells that no blank line is needed before the next heading.
 */
#include "reports/class_heading.h"

#include "model/breeds.h"
#include "model/cat.h"
#include "model/class_code.h"
#include "model/colors.h"
#include "reports/entry_listing.h"
#include "reports/report_frame.h"

namespace {
constexpr int kBreedHeadingWidth = 67;
constexpr int kBreedHeadingSize = 12;
}  // namespace

void PrintClassHeading(CEntryListing& listing, const CCat& entry, int catalogNumber) {
    CReportFrame& frame = listing.Frame();
    CListingState& state = listing.State();
    const CClassOf classOf = ClassOf(entry.ClassCode());
    const bool fullCatalog = frame.Variant() != 0;
    const EClass competitiveClass = entry.EffectiveClass();

    if (classOf.breed != state.breed) {
        state.breed = classOf.breed;
        // Without a catalog number the breed is still recorded, so the state stays right though
        // nothing is printed.
        if (catalogNumber != 0 && fullCatalog) {
            if (!state.fresh) frame.NewLine();
            frame.UseBold(kBreedHeadingSize);
            frame.PrintCentred(Breeds().UpperBreedName(classOf.breed), kBreedHeadingWidth);
            frame.NewLine();
        }
        if (fullCatalog) state.fresh = true;
    }

    // The same color class gets a second heading when the class moves to another group. The number
    // is padded with zeros to four digits, so 12 is printed as 0012.
    if (entry.ClassCode() != state.code || !InSameClassGroup(competitiveClass, state.competitiveClass)) {
        state.code = entry.ClassCode();
        const int size = EmphasisSize(frame);
        frame.UseFont(size);
        if (!state.fresh && !fullCatalog) frame.NewLine();
        frame.UseUnderline(size);
        frame.PrintLineF("CLASS %4.4u%s%s - %s (%s) %s", ClassNumber(entry.ClassCode()),
                         ClassLetterText(entry.ClassCode()), entry.ClassKindLetter(),
                         Colors().GetColorName(classOf.defaultColor).c_str(), Breeds().UpperBreedName(classOf.breed),
                         entry.SexNameByClass());
    }

    frame.UseFont(0);
    // Updated for every entry, with or without a heading, so the group test compares neighbouring
    // entries.
    state.competitiveClass = competitiveClass;
}
