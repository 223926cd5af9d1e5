/*
 * Sets one cat's entry as a block of lines on the report frame and works out beforehand how many
 * lines to keep together for it. PrintEntryBlock writes the color, name, data, parents and people
 * in that order; EntryLineCount repeats its conditions without printing, so a line added to one
 * has to be added to the other. Both take a nonzero frame variant as the full catalog, which adds
 * parents, breeder and agent. The listing's state links the entries: the count compares an entry
 * with it, and a printed block clears its fresh flag.
 */
#include "reports/entry_block.h"

#include "reports/catalog_marks.h"

#include "model/cat.h"
#include "model/class_code.h"
#include "model/name_order.h"
#include "model/person.h"
#include "platform/format.h"
#include "platform/host.h"
#include "reports/class_abbreviation.h"
#include "reports/entry_listing.h"
#include "reports/report_frame.h"

namespace {
constexpr int kDateColumn = 16;
constexpr int kAgeColumn = 28;
constexpr int kNumberColumn = 38;  // catalog number, and the class on the data line
// Sire and dam share one line up to this length together.
constexpr int kParentsOnOneLine = 40;
constexpr char kCatalogNoteMark = '*';

// Class number 180 with no letter and serial 1234 gives "0180-001234". With a prefix but no serial
// the text stops after the dash; with neither it is empty, and PrintDataLine then prints nothing
// for it.
std::string RegistrationText(const CCat& entry) {
    const std::uint16_t prefix = entry.RegistrationPrefix();
    if (entry.RegistrationSerial() != 0)
        return Format("%4.4u%s-%.6ld", ClassNumber(prefix), ClassLetterText(prefix),
                      static_cast<long>(entry.RegistrationSerial()));
    if (prefix != 0) return Format("%4.4u%s-", ClassNumber(prefix), ClassLetterText(prefix));
    return {};
}

// An empty breeder counts as the owner, so the entry gets the joint "B/O:" line. A missing owner
// compares as an empty name, so a recorded breeder then differs. Names are compared as stored,
// before ToFirstLast.
bool BreederIsNotOwner(const CCat& entry, const CPerson* owner) {
    return !entry.Breeder().empty() && entry.Breeder() != (owner ? owner->Name() : std::string());
}

const char* FeeKindName(EFeeKind feeKind) {
    switch (feeKind) {
        case EFeeKind::First: return "1st";
        case EFeeKind::Second: return "2nd";
        case EFeeKind::Additional: return "Addl.";
        case EFeeKind::Hhp: return "HHP";
        case EFeeKind::Special: return "Special";
        default: return "?";
    }
}

void PrintNameLine(CEntryListing& listing, const CCat& entry, int catalogNumber, int size, const char* dayMark) {
    CReportFrame& frame = listing.Frame();
    frame.UseBold(size);
    // Without a catalog number the line ends after the name, so the day mark is left out along
    // with the ring columns.
    if (catalogNumber == 0) {
        frame.PrintLine(entry.Name());
        frame.UseFont(size);
        return;
    }
    frame.PrintText(entry.Name());
    frame.UseFont(size);
    frame.TabTo(kNumberColumn);
    frame.PrintTextF("%3d ", catalogNumber);
    for (int ring = 1; ring <= frame.Rings(); ++ring) {
        frame.PrintText(" ");
        if (!frame.IsLowResolution()) frame.UseUnderline(size);
        frame.PrintText(RingCell(frame.Rings(),
                                 listing.Marks() ? listing.Marks()->EntryMarks(ring, catalogNumber) : std::string()));
        frame.UseFont(size);
    }
    if (*dayMark != '\0') {
        frame.UseBold(size);
        frame.PrintTextF(" %s", dayMark);
        frame.UseFont(size);
    }
    frame.NewLine();
}

void PrintDataLine(CEntryListing& listing, const CCat& entry, int size, const std::string& from) {
    CReportFrame& frame = listing.Frame();
    // The class tested is the listing's current one, not the entry's own, so the state must
    // already stand at the entry's class when the block is printed.
    if (listing.State().competitiveClass != EClass::Hhp) {
        const std::string registration = RegistrationText(entry);
        if (!registration.empty()) {
            frame.UseBold(size);
            frame.PrintText(registration);
            frame.UseFont(size);
        }
    }
    frame.TabTo(kDateColumn);
    // A birth year of 2004 prints as "04", and an age of 29 months as "2/5", years before months.
    frame.PrintTextF("%d-%d-%2.2d", entry.BirthMonth(), entry.BirthDay(), entry.BirthYear() % 100);
    frame.TabTo(kAgeColumn);
    const int age = AgeInMonths(entry, listing.ShowDate());
    frame.PrintTextF("%.1d/%.1d", age / 12, age % 12);
    frame.TabTo(kNumberColumn);
    frame.PrintText(ReportClassAbbreviation(frame, entry));
    if (!from.empty()) frame.PrintText("  (" + from + ")");
    frame.NewLine();
}
}  // namespace

char RegionCharacter(int region) {
    if (region == 9) return 'I';
    if (region >= 0 && region <= 8) return static_cast<char>('0' + region);
    return '?';
}

std::string CatalogNote(const std::string& note) {
    if (!note.empty() && note[0] == kCatalogNoteMark) return note.substr(1);
    return {};
}

void PrintEntryBlock(CEntryListing& listing, const CCat& entry, int catalogNumber) {
    PrintEntryBlock(listing, entry, catalogNumber, CEntryDayText{});
}

void PrintEntryBlock(CEntryListing& listing, const CCat& entry, int catalogNumber, const CEntryDayText& day) {
    CReportFrame& frame = listing.Frame();
    const bool fullCatalog = frame.Variant() != 0;
    const EClass competitiveClass = entry.EffectiveClass();

    const CPerson* owner = listing.OwnerOf(entry);
    // The warning is tied to drawing, so a pass that does not draw lays out the same lines without
    // a message box.
    if (!owner && frame.IsDrawing())
        listing.Host().MessageBox(Format("Warning: No owner for '%s'", entry.Name().c_str()), EButtons::Ok,
                                  EIcon::Exclamation);
    const std::string ownerName = owner ? ToFirstLast(owner->Name()) : std::string();

    if (entry.Color() != ClassOf(entry.ClassCode()).defaultColor)
        frame.PrintLineF("(%s)", entry.ColorName(true).c_str());

    const int size = EmphasisSize(frame);
    frame.UseFont(size);
    PrintNameLine(listing, entry, catalogNumber, size, day.mark);
    PrintDataLine(listing, entry, size, day.from);
    frame.UseFont(0);

    if (fullCatalog && competitiveClass != EClass::Hhp) {
        // The " x " is not counted: names of 22 and 18 characters share a line, 22 and 19 take
        // two. EntryLineCount applies the same limit.
        if (entry.Sire().size() + entry.Dam().size() <= kParentsOnOneLine) {
            frame.PrintLineF("%s x %s", entry.Sire().c_str(), entry.Dam().c_str());
        } else {
            frame.PrintLine(entry.Sire());
            frame.PrintLine(entry.Dam());
        }
    }

    const std::string note = CatalogNote(entry.Note());
    const char region = RegionCharacter(entry.Region());
    if (competitiveClass == EClass::Hhp) {
        frame.PrintLineF("O: %s (%c)     %s", ownerName.c_str(), region, note.c_str());
    } else if (BreederIsNotOwner(entry, owner)) {
        // Outside the full catalog the breeder's line is dropped, but the owner's still reads "O:"
        // and so does not claim that the owner bred the cat.
        if (fullCatalog) frame.PrintLineF("B: %s", ToFirstLast(entry.Breeder()).c_str());
        frame.PrintLineF("O: %s (%c)     %s", ownerName.c_str(), region, note.c_str());
    } else {
        frame.PrintLineF("B/O: %s (%c)     %s", ownerName.c_str(), region, note.c_str());
    }

    if (fullCatalog && !entry.AgentName().empty()) frame.PrintLineF("A: %s", ToFirstLast(entry.AgentName()).c_str());
    // From now on EntryLineCount allows one line more before a breed heading and, outside the full
    // catalog, before a class heading.
    listing.State().fresh = false;
}

int EntryLineCount(const CEntryListing& listing, const CCat& entry) {
    const CListingState& state = listing.State();
    const bool fullCatalog = listing.Frame().Variant() != 0;
    const EClass competitiveClass = entry.EffectiveClass();
    const CClassOf classOf = ClassOf(entry.ClassCode());

    // Lines for the headings before the entry. An entry with the same code and class group as the
    // last needs none; a new breed in the full catalog takes the most.
    int lines;
    if (entry.CatalogNumber() != 0 && fullCatalog && classOf.breed != state.breed)
        lines = state.fresh ? 4 : 5;
    else if (entry.ClassCode() == state.code && InSameClassGroup(competitiveClass, state.competitiveClass))
        lines = 0;
    else
        lines = fullCatalog || state.fresh ? 2 : 3;

    if (entry.Color() != classOf.defaultColor) ++lines;
    // In the full catalog, an entry under the running heading with its class's default color,
    // short parents' names, its owner as breeder and no agent comes to 0 + 3 + 1 + 1 = 5.
    lines += 3;
    if (fullCatalog && competitiveClass != EClass::Hhp) {
        lines += entry.Sire().size() + entry.Dam().size() > kParentsOnOneLine ? 2 : 1;
        lines += BreederIsNotOwner(entry, listing.OwnerOf(entry)) ? 2 : 1;
    } else {
        lines += 1;
    }
    if (fullCatalog && !entry.AgentName().empty()) ++lines;
    return lines;
}

std::string FlagsLineText(const CCat& entry) {
    std::string text = Format("%s entry", FeeKindName(entry.FeeKind()));
    if (!entry.BenchWith().empty()) text += ", w/" + ToFirstLast(entry.BenchWith());
    const struct {
        bool set;
        const char* text;
    } flags[] = {
        {entry.EarlyBird(), ", Early Bird"},
        {entry.DoubleCage(), ", double cage"},
        {entry.SalesCage(), ", sales cage"},
        {entry.EndOfRow(), ", EOR"},
        {entry.Medical(), ", Medical"},
        {entry.Faxed(), ", FAXed"},
        {entry.Email(), ", E-Mail"},
        {entry.GroomingSpace(), ", grooming space"},
        {entry.Club(), ", Club"},
        {entry.Substitution(), ", Substitution"},
    };
    for (const auto& flag : flags)
        if (flag.set) text += flag.text;
    return text;
}

void PrintFlagsLine(CEntryListing& listing, const CCat& entry) { listing.Frame().PrintLine(FlagsLineText(entry)); }

void PrintMoneyLine(CEntryListing& listing, const CCat& entry) {
    CReportFrame& frame = listing.Frame();
    const std::string& note = entry.Note();
    // This is CatalogNote's test turned round: a note with the asterisk already stands on the
    // owner line, so it is left out here and a note shows in one of the two places.
    const bool catalogNote = !note.empty() && note[0] == kCatalogNoteMark;
    frame.UseBold(0);
    frame.PrintLineF("Paid: $%3.2f, Due: $%3.2f    %s", entry.Paid().Dollars(), entry.Due().Dollars(),
                     catalogNote ? "" : note.c_str());
    frame.UseFont(0);
}
