/*
 * Prints the award lines that follow a breed's or the household pets' entries, and tells how many
 * lines they or a whole run of entries take. Everything works on the listing's shared state: the
 * group tallies, breed and competitive class must describe the finished group before the awards
 * are counted or printed. The line count is also the gate for printing, since a count of 0 prints
 * nothing. Measuring a run plays its entries through that same state and then puts the state back.
 */
#include "reports/award_lines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "model/breeds.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "reports/catalog_marks.h"
#include "reports/entry_block.h"
#include "reports/entry_listing.h"
#include "reports/report_frame.h"

namespace {
constexpr int kRingBlanksColumn = 42;
// Award texts end here: the column before the ring blanks' first blank.
constexpr int kAwardTextEnd = 41;
// Limits both the printed placings and the lines counted for them.
constexpr int kHhpPlacings = 10;
constexpr int kFinalsWidth = 67;
constexpr int kFinalsTitleSize = 12;

bool HasNoAwardLines(EClass competitiveClass) {
    return competitiveClass == EClass::Provisional || competitiveClass == EClass::Miscellaneous ||
           competitiveClass == EClass::Exhibition;
}

// Each ring's winner of the award on the line being printed; nullptr
// without marks, so that the blanks print as before.
const int* Winners(const CEntryListing& listing, ECatalogAward award, int place, std::array<int, 8>& winners) {
    // The pointer given back points into the caller's array, so it is good only until the next
    // call with that array overwrites it. Rings count from 1, the array from 0.
    const CCatalogMarks* marks = listing.Marks();
    if (!marks) return nullptr;
    const CListingState& state = listing.State();
    for (int ring = 1; ring <= listing.Frame().Rings() && ring <= 8; ++ring)
        winners[static_cast<std::size_t>(ring - 1)] =
            marks->BreedWinner(ring, state.breed, state.competitiveClass, award, place);
    return winners.data();
}

void PrintHouseholdPetFinals(CEntryListing& listing) {
    std::array<int, 8> winners{};
    CReportFrame& frame = listing.Frame();
    // Three entries give three placings, and twelve give ten.
    const int placings = std::min(listing.State().group.entries, kHhpPlacings);
    frame.NewLine();
    frame.NewLine();
    frame.UseBold(kFinalsTitleSize);
    frame.PrintCentred("Household Pet Finals", kFinalsWidth);
    frame.NewLine();

    const int size = frame.BaseSize() != 12 ? frame.BaseSize() + 1 : 0;
    frame.UseFont(size);
    for (int place = 1; place <= placings; ++place) {
        frame.TabTo(10);
        // First place gets no ordinal. The placings stop at ten, so "th" is right for every place
        // from 4 on.
        if (place == 2)
            frame.PrintText("2nd ");
        else if (place == 3)
            frame.PrintText("3rd ");
        else if (place >= 4)
            frame.PrintTextF("%dth ", place);
        frame.PrintText("Best Household Pet");
        PrintRingCells(frame, size, Winners(listing, ECatalogAward::HhpPlace, place, winners));
        // The ring cells have already ended their line, so this leaves an empty one: two lines per
        // placing, as AwardLineCount reckons.
        frame.NewLine();
    }
    frame.NewLine();
    // With results each ring's winner stands in its ring's column, as on
    // the placings above; without, the one blank the clerk fills by hand.
    if (const int* highest = Winners(listing, ECatalogAward::HighestScoringHhp, 0, winners)) {
        frame.TabTo(10);
        frame.UseBold(size);
        frame.PrintText("Highest Scoring Household Pet");
        frame.UseFont(size);
        PrintRingCells(frame, size, highest);
    } else {
        frame.TabTo(15);
        frame.UseBold(size);
        frame.PrintText("Highest Scoring Household Pet:  ");
        frame.UseUnderline(size);
        frame.PrintText("____");
        frame.NewLine();
    }
    // Counted and printed once per group.
    listing.State().competitiveClass = EClass::Exhibition;
}

// Reached only with at least one entry counted. Each award text is started so far left of
// kAwardTextEnd that texts of different lengths end at the same column.
void PrintBreedAwards(CEntryListing& listing) {
    CReportFrame& frame = listing.Frame();
    CListingState& state = listing.State();
    const bool masterClerk = frame.Variant() == 0;
    const char* breedName = Breeds().UpperBreedName(state.breed);
    const int length = static_cast<int>(std::strlen(breedName));
    const int entries = state.group.entries;

    const int size = EmphasisSize(frame);
    frame.UseFont(size);
    if (masterClerk) {
        frame.NewLine();
        frame.NewLine();
        state.fresh = true;
        // The marker stands in the margin, so the award texts keep their columns.
        frame.SetCursorX(frame.LeftMargin() - 3 * frame.CharWidth());
        frame.PrintText(">> ");
    }

    if (entries < 2)
        frame.PrintText("1 entry ");
    else
        frame.PrintTextF("%d entries ", entries);
    // " Best " has 6 characters. For BIRMAN, also 6, the text starts at 41 - 6 - 6 = 29 and its 12
    // characters lead up to column 41. The tabs below take off 9 for "2nd Best " and 8 for "Best "
    // with " CH" or " PR".
    frame.TabTo(kAwardTextEnd - 6 - length, '>');
    frame.PrintTextF(" Best %s", breedName);
    std::array<int, 8> winners{};
    PrintRingCells(frame, size, Winners(listing, ECatalogAward::Best, 0, winners), masterClerk ? " <<" : nullptr);
    frame.NewLine();

    if (entries > 1) {
        frame.TabTo(kAwardTextEnd - 9 - length);
        frame.PrintTextF("2nd Best %s", breedName);
        PrintRingCells(frame, size, Winners(listing, ECatalogAward::SecondBest, 0, winners));
        frame.NewLine();
    }
    // One line serves both kinds of title; with any champion in the group it says CH, otherwise
    // PR.
    if (state.group.champions != 0 || state.group.premiers != 0) {
        frame.TabTo(kAwardTextEnd - 8 - length);
        frame.PrintTextF("Best %s %s", breedName, state.group.champions != 0 ? "CH" : "PR");
        PrintRingCells(frame, size, Winners(listing, ECatalogAward::BestTitled, 0, winners));
        frame.NewLine();
    }
}
}  // namespace

// Works from the tallies in the state, so the group's entries must have been counted first.
int AwardLineCount(const CEntryListing& listing, int minimumBBWins) {
    const CListingState& state = listing.State();
    const bool fullCatalog = listing.Frame().Variant() != 0;
    const int entries = state.group.entries;
    if (entries == 0) return 0;
    // A breed of one entry gets no award lines when the show asks for no minimum.
    if (fullCatalog && entries == 1 && minimumBBWins == 0) return 0;
    // At least one win is reckoned, and at least two once there is a second entry to be second
    // best. With a minimum of 0, three entries and a champion, a full catalog takes 2 * 2 + 2 = 6
    // lines, and variant 0 takes 8 because of the two line feeds before its marker.
    int wins = std::max(minimumBBWins, 1);
    if (wins < 2 && entries > 1) wins = 2;

    const EClass competitiveClass = state.competitiveClass;
    if (competitiveClass < EClass::Kitten || competitiveClass > kLastClass) return 2 * entries;
    // Two lines per placing and six more: 4 entries give 14, and 10 or more give 26.
    if (competitiveClass == EClass::Hhp) return entries <= kHhpPlacings ? 2 * entries + 6 : 2 * kHhpPlacings + 6;
    if (HasNoAwardLines(competitiveClass)) return 0;

    int lines = 2 * std::min(wins, entries);
    const bool kitten = competitiveClass == EClass::Kitten || competitiveClass == EClass::AovKitten;
    if (!kitten && (state.group.champions != 0 || state.group.premiers != 0)) lines += 2;
    if (!fullCatalog) lines += 2;
    return lines;
}

void PrintAwardLines(CEntryListing& listing, int minimumBBWins) {
    // The household pet finals leave the state's class at Exhibition, which counts as 0 lines, so
    // a second call for the same group ends here.
    if (AwardLineCount(listing, minimumBBWins) == 0) return;
    if (listing.State().competitiveClass == EClass::Hhp)
        PrintHouseholdPetFinals(listing);
    else
        PrintBreedAwards(listing);
    // The award printers leave their own font set, even the underlined one after the hand-filled
    // blank, so it is reset for what follows.
    listing.Frame().UseFont(0);
}

void PrintRingBlanks(CReportFrame& frame, int size, const char* endText) {
    PrintRingCells(frame, size, nullptr, endText);
}

// Also ends the line; a further NewLine by the caller leaves an empty one. A winner of 0 or less
// prints as an empty cell, just as when no winners are given.
void PrintRingCells(CReportFrame& frame, int size, const int* winners, const char* endText) {
    frame.TabTo(kRingBlanksColumn);
    for (int ring = 1; ring <= frame.Rings(); ++ring) {
        // Printed before underlining is turned on, so that the blanks of neighbouring rings do not
        // run together.
        frame.PrintText(" ");
        frame.UseUnderline(size);
        const int winner = winners ? winners[ring - 1] : 0;
        frame.PrintText(RingCell(frame.Rings(), winner > 0 ? std::to_string(winner) : std::string()));
        frame.UseFont(size);
    }
    if (endText) frame.PrintText(endText);
    frame.NewLine();
}

// Measures the unbroken run of entries from first that share its color class or breed, award lines
// included, without printing. Past the end of the catalog it gives 0.
int RunLineCount(CEntryListing& listing, const CCatList& catalog, std::size_t first, ERunKind kind, int minimumBBWins) {
    if (first >= catalog.Size()) return 0;
    CListingState& state = listing.State();
    // A full copy, put back before returning, so that measuring does not disturb the listing in
    // progress.
    const CListingState saved = state;

    const std::uint16_t runCode = catalog.At(first).ClassCode();
    const int runBreed = ClassOf(runCode).breed;
    // The first entry is measured against a cleared color class or breed, not the one left by the
    // entry before it.
    if (kind == ERunKind::ByColorClass)
        state.code = 0;
    else
        state.breed = 0;

    int lines = 0;
    for (std::size_t i = first; i < catalog.Size(); ++i) {
        const CCat& entry = catalog.At(i);
        const int breed = ClassOf(entry.ClassCode()).breed;
        if (kind == ERunKind::ByColorClass ? entry.ClassCode() != runCode : breed != runBreed) break;
        // Must come before the state takes on this entry, since the count is made against what the
        // previous entry left.
        lines += EntryLineCount(listing, entry);
        state.code = entry.ClassCode();
        state.breed = breed;
        state.competitiveClass = entry.EffectiveClass();
        if (kind == ERunKind::ByBreed) state.fresh = false;
        // The tallies are not cleared at the start, so they go on from those the state already
        // held.
        state.group.Count(state.competitiveClass);
    }
    // Uses the final tallies and the class of the run's last entry, so it has to follow the loop
    // and precede the restoring of the state.
    lines += AwardLineCount(listing, minimumBBWins);
    state = saved;
    return lines;
}
