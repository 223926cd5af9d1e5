/*
 * Lays out the catalog one requested page at a time, resuming where the last call stopped. Walk
 * finishes a breed with its award lines, opens a section or page where needed and then places the
 * next entry; late entries and finals follow the last breed. While the frame's page counter equals
 * the page asked for, lines are printed; otherwise the cursor only moves by the lines they would
 * take. Pages therefore have to be asked for in rising order, until Reset starts over. The cursor,
 * the listing's state, m_cursor and m_step carry the walk between calls.
 */
#include "reports/catalog.h"

#include <algorithm>

#include "app/document.h"
#include "model/breeds.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/class_code.h"
#include "model/colors.h"
#include "model/day_state.h"
#include "model/show.h"
#include "platform/format.h"
#include "reports/award_lines.h"
#include "reports/catalog_marks.h"
#include "reports/catalog_section.h"
#include "reports/class_heading.h"
#include "reports/entry_block.h"
#include "reports/report_frame.h"
#include "reports/report_registry.h"
#include "reports/show_summary.h"

namespace {
constexpr int kPageTop = 300;
// Lines kept free of a page's run of entries: headings and footer.
constexpr int kReservedLines = 4;
constexpr int kLowResolutionSize = 12;
constexpr int kHighResolutionSize = 10;
constexpr int kSummaryHighResolutionSize = 11;

bool IsOdd(int page) { return page % 2 != 0; }

// " CH" is printed in its column as "CH".
const char* TrimmedAbbreviation(EClass competitiveClass) {
    // The leading blank is dropped because DayText puts its own blank before each part; "from  CH"
    // with two blanks would come out otherwise.
    const char* abbreviation = CCat::ClassAbbreviation(competitiveClass);
    while (*abbreviation == ' ') ++abbreviation;
    return abbreviation;
}

int SummaryMargin(const CReportFrame& frame, int page) {
    if (frame.IsLowResolution()) return frame.UnitX(IsOdd(page) ? 1000 : 400);
    return frame.UnitX(IsOdd(page) ? 1200 : 600);
}
}  // namespace

// A line is 0.1375 inch high, 165 units at 1200 dpi. The height is set apart from the font size,
// so a low-resolution printer gets as many lines to the inch as the others.
void UseCatalogSize(CReportFrame& frame) {
    frame.SetLineSize(frame.IsLowResolution() ? kLowResolutionSize : kHighResolutionSize);
    frame.UseFont(0);
    frame.SetLineHeight(MulDiv(99, frame.DpiY(), 720));
}

// In the full catalog page 5 gets 1200 and page 6 gets 600; the master clerk's copy has 600 on
// both.
int CatalogMargin(const CReportFrame& frame, int page, bool fullCatalog) {
    if (!fullCatalog) return frame.UnitX(600);
    if (frame.IsLowResolution() && frame.BaseSize() == 12) return frame.UnitX(IsOdd(page) ? 1000 : 400);
    return frame.UnitX(IsOdd(page) ? 1200 : 600);
}

CCatalogPage::CCatalogPage(const CCatList& catalog, const CShow& show, const CPeople& people,
                           const CPeople* masterPeople, CHost& host, CSummaryPrinter summary, const CDayState* day)
    : m_catalog(catalog),
      m_show(show),
      m_people(people),
      m_masterPeople(masterPeople),
      m_host(host),
      m_summary(std::move(summary)),
      m_day(day) {}

bool CCatalogPage::IsFull(const CReportFrame& frame) const { return frame.Variant() != 0; }

int CCatalogPage::FirstCatalogPage(const CReportFrame& frame) const {
    return IsFull(frame) ? m_show.FirstCatalogPage() : 1;
}

// The listing prints through the frame it is built on, so laying out on another frame needs a new
// Reset.
void CCatalogPage::Reset(CReportFrame& frame) {
    m_listing.emplace(frame, m_host, m_people, CShowDate{m_show.ShowMonth(), m_show.ShowDay(), m_show.ShowYear()});
    // The marks are handed on only here. SetMarks has to come before Reset, or the finals would
    // appear without the results in the ring columns.
    m_listing->SetMarks(m_marks);
    m_started = false;
}

bool CCatalogPage::LayOutPage(CReportFrame& frame, int page) {
    if (!m_listing) Reset(frame);
    // Has to precede StartLayout, which works out the lines per page from the line height set
    // here.
    UseCatalogSize(frame);
    const int first = FirstCatalogPage(frame);

    // Front pages carry only their footer; the club binds its own pages there.
    if (page < first) {
        frame.SetPageOffset(0);
        frame.SetPageCounter(page);
        frame.SetLeftMargin(CatalogMargin(frame, page, IsFull(frame)));
        frame.PageFooter();
        // The counter is left on no page and the layout counts as not started, so the first
        // catalog page begins from StartLayout whatever front pages were asked for before it.
        frame.SetPageCounter(-1);
        m_started = false;
        return false;
    }

    if (!m_started) StartLayout(frame);
    if (IsFull(frame) && page == first) PrintSummaryPage(frame, page);
    return Walk(frame, page);
}

void CCatalogPage::StartLayout(CReportFrame& frame) {
    const int first = FirstCatalogPage(frame);
    frame.SetPageOffset(0);
    // The full catalog starts on its first page, because the summary fills it and the first page
    // break closes it. The master clerk's copy starts at 0, so that its first page break opens
    // page 1.
    frame.SetPageCounter(IsFull(frame) ? first : first - 1);
    m_listing->State() = CListingState{};
    m_cursor = 0;
    m_step = EStep::Breed;
    m_inLateEntries = false;
    m_finals = m_marks ? m_marks->FinalsLines() : std::vector<std::string>{};
    m_finalsLine = 0;
    m_inFinals = false;
    // Without late entries the catalog itself is walked, and m_late is then empty, which keeps
    // Walk from starting a late section.
    m_walk = SplitLateEntries() ? &m_inPlace : &m_catalog;
    // The reserve of four covers up to three lines of page heading (two texts and a blank) and the
    // extra line that Walk asks Passes for. With 60 lines between top and bottom, runs of up to 56
    // lines are kept together. The lower limit of 1 avoids a division by zero.
    m_linesPerPage = (frame.Bottom() - frame.UnitY(kPageTop)) / std::max(frame.LineHeight(), 1) - kReservedLines;
    // The first entry starts a new page.
    frame.SetCursorY(frame.Bottom());
    m_started = true;
}

void CCatalogPage::PrintSummaryPage(CReportFrame& frame, int page) {
    frame.SetLineSize(frame.IsLowResolution() ? kLowResolutionSize : kSummaryHighResolutionSize);
    frame.UseFont(0);
    frame.SetLineHeight(MulDiv(43, frame.DpiY(), 288));
    frame.SetLeftMargin(SummaryMargin(frame, page));
    frame.SetCursorY(frame.UnitY(kPageTop));
    if (m_summary) m_summary(frame);
    // Brings back the catalog's font and line height, by which Walk measures the entries that
    // follow.
    UseCatalogSize(frame);
}

// Callers ask for one line more than they place. With five lines left, a block of four stays and a
// block of five moves on. It also makes a cursor set to Bottom() force a page break, which is how
// sections, late entries and finals get their new page.
bool CCatalogPage::Passes(const CReportFrame& frame, int lines) const {
    return frame.CursorY() + lines * frame.LineHeight() > frame.Bottom();
}

// Gives false when the page asked for is finished and more follows, true when the whole catalog is
// placed. The loop can be left at a page break and entered again: nothing is advanced before the
// return, so the same entry or the same award lines are met again on the next call.
bool CCatalogPage::Walk(CReportFrame& frame, int page) {
    CListingState& state = m_listing->State();
    const int minimumBBWins = m_show.MinimumBBWins();
    for (;;) {
        const bool atEnd = m_cursor >= m_walk->Size();
        const CCat* entry = atEnd ? nullptr : &m_walk->At(m_cursor);
        const int breed = atEnd ? 0 : ClassOf(entry->ClassCode()).breed;

        if (m_step == EStep::Breed || m_step == EStep::AwardsBreak) {
            // After the last entry the last breed is finished as any other.
            if (atEnd || breed != state.breed) {
                const int awardLines = AwardLineCount(*m_listing, minimumBBWins);
                if (m_step == EStep::AwardsBreak) {
                    if (PageBreak(frame, page)) return false;
                } else if (awardLines != 0 && Passes(frame, awardLines + 1)) {
                    // The step is recorded before PageBreak, which may end this call. The next
                    // call then comes straight back to the break and opens the new page without
                    // testing the space again.
                    m_step = EStep::AwardsBreak;
                    if (PageBreak(frame, page)) return false;
                }
                // The order matters here: the award lines are read from the group counters and the
                // last class, so the counters are cleared afterwards. The new section's heading
                // comes last, so that a page opened for the award lines still carries the old
                // section's heading.
                PlaceAwardLines(frame, page, awardLines);
                state.group = CGroupCounters{};
                if (!atEnd && !m_inLateEntries) StartSection(frame, *entry, breed);
            }
            m_step = EStep::Entry;
        }
        if (atEnd && !m_inLateEntries && !m_late.IsEmpty()) {
            StartLateEntries(frame);
            m_step = EStep::Breed;
            continue;
        }
        if (atEnd) {
            if (!PlaceFinals(frame, page)) return false;
            break;
        }

        if (m_step == EStep::EntryBreak) {
            // Returning to this break skips the breed step, so the award lines placed before the
            // break are not looked at a second time.
            if (PageBreak(frame, page)) return false;
        } else if (Passes(frame, LinesToKeep(frame, *entry, breed) + 1)) {
            m_step = EStep::EntryBreak;
            if (PageBreak(frame, page)) return false;
        }
        PlaceEntry(frame, page, *entry);
        // The late section has no award lines of its own: a late entry's
        // awards go on its breed's lines.
        if (!m_inLateEntries) state.group.Count(entry->EffectiveClass());
        ++m_cursor;
        m_step = EStep::Breed;
    }

    frame.UseFont(0);
    frame.PageFooter();
    // A catalog ending on page 40 leaves the offset at 42.
    frame.SetPageOffset(frame.PageCounter() + 2);
    return true;
}

void CCatalogPage::PlaceAwardLines(CReportFrame& frame, int page, int lines) {
    if (lines == 0) return;
    if (frame.PageCounter() == page) {
        PrintAwardLines(*m_listing, m_show.MinimumBBWins());
    } else {
        // On a page that is not printed the space is stepped over, so that later entries fall on
        // the same pages as in a full run.
        frame.SetCursorY(frame.CursorY() + lines * frame.LineHeight());
        if (!IsFull(frame)) m_listing->State().fresh = true;
    }
}

// Starts a section only when the division digit differs from that of the breed placed last. It has
// to run before PlaceEntry, which moves the state on to the new breed. The two heading texts stay
// in the frame and are repeated on each new page until the next section replaces them.
void CCatalogPage::StartSection(CReportFrame& frame, const CCat& entry, int breed) {
    const CBreeds& breeds = Breeds();
    if (breeds.DivisionDigit(breed) == breeds.DivisionDigit(m_listing->State().breed)) return;
    const CCatalogSection section =
        CatalogSectionFor(entry.EffectiveClass(), breeds.DivisionDigit(breed), m_show.NumberOfRings());
    const CSectionHeading heading = BuildSectionHeading(section, m_show, m_people, m_masterPeople);
    frame.SetWorkLine(heading.first);
    frame.SetSecondLine(heading.second);
    // A section starts on a new page.
    frame.SetCursorY(frame.Bottom());
}

// Gives the lines that should stay on one page from this entry on. A run is measured at its first
// entry only; later entries of the same color class ask just for their own lines. With 56 lines to
// a page, a breed of 70 lines whose first color class takes 12 gives 12; if that class took 60,
// the entry's own lines would be given.
int CCatalogPage::LinesToKeep(CReportFrame& frame, const CCat& entry, int breed) {
    CEntryListing& listing = *m_listing;
    const int entryLines = EntryLineCount(listing, entry);
    if (IsFull(frame) || m_inLateEntries) return entryLines;

    const CListingState& state = listing.State();
    const int minimumBBWins = m_show.MinimumBBWins();
    if (breed == state.breed) {
        if (entry.ClassCode() == state.code) return entryLines;
        const int classLines = RunLineCount(listing, *m_walk, m_cursor, ERunKind::ByColorClass, minimumBBWins);
        return classLines > m_linesPerPage ? entryLines : classLines;
    }
    // A breed that does not fit on a page keeps at least its color classes together.
    const int breedLines = RunLineCount(listing, *m_walk, m_cursor, ERunKind::ByBreed, minimumBBWins);
    if (breedLines <= m_linesPerPage) return breedLines;
    const int classLines = RunLineCount(listing, *m_walk, m_cursor, ERunKind::ByColorClass, minimumBBWins);
    if (classLines <= m_linesPerPage) return classLines;
    return entryLines;
}

void CCatalogPage::PlaceEntry(CReportFrame& frame, int page, const CCat& entry) {
    CEntryListing& listing = *m_listing;
    if (frame.PageCounter() == page) {
        PrintClassHeading(listing, entry, entry.CatalogNumber());
        PrintEntryBlock(listing, entry, entry.CatalogNumber(), DayText(entry));
        frame.NewLine();
        return;
    }
    // Counted before the state changes, since the count depends on what was placed before this
    // entry. The state is then set by hand, because no printing routine runs here to do it.
    const int lines = EntryLineCount(listing, entry);
    CListingState& state = listing.State();
    state.breed = ClassOf(entry.ClassCode()).breed;
    state.competitiveClass = entry.EffectiveClass();
    state.code = entry.ClassCode();
    state.fresh = false;
    frame.SetCursorY(frame.CursorY() + lines * frame.LineHeight());
}

// Both lists are emptied before the early return, so that a layout started again neither doubles
// entries nor keeps late ones from an earlier run.
bool CCatalogPage::SplitLateEntries() {
    m_inPlace.DeleteAll();
    m_late.DeleteAll();
    if (!m_day || m_day->entries.empty()) return false;
    std::vector<const CCat*> late;
    // (The lists only refer to the document's entries, as the catalog does.)
    for (const CCat* entry : m_catalog) {
        const CEntryDay* marks = m_day->Find(entry->CatalogNumber());
        if (marks && marks->late)
            late.push_back(entry);
        else
            m_inPlace.Append(const_cast<CCat&>(*entry));
    }
    if (late.empty()) return false;
    // Numbered as they were taken in, after the printed catalog's numbers.
    std::stable_sort(late.begin(), late.end(),
                     [](const CCat* a, const CCat* b) { return a->CatalogNumber() < b->CatalogNumber(); });
    for (const CCat* entry : late) m_late.Append(const_cast<CCat&>(*entry));
    return true;
}

// Runs after the last breed's award lines, which still need the state cleared here. StartSection
// is not called for late entries, so this heading stays on all their pages.
void CCatalogPage::StartLateEntries(CReportFrame& frame) {
    m_inLateEntries = true;
    m_walk = &m_late;
    m_cursor = 0;
    CListingState& state = m_listing->State();
    state = CListingState{};
    frame.SetWorkLine("LATE ENTRIES");
    frame.SetSecondLine("");
    // A section of their own, on a new page.
    frame.SetCursorY(frame.Bottom());
}

CEntryDayText CCatalogPage::DayText(const CCat& entry) const {
    CEntryDayText text;
    const CEntryDay* marks = m_day ? m_day->Find(entry.CatalogNumber()) : nullptr;
    if (!marks) return text;
    // One mark is shown, absence before withdrawal before transfer. An absent entry that was also
    // transferred is marked "ABS" but still gets its "from" text.
    if (marks->mark == EDayMark::kAbsent)
        text.mark = "ABS";
    else if (marks->mark == EDayMark::kWithdrawn)
        text.mark = "WD";
    else if (marks->transferred)
        text.mark = "TR";
    if (!marks->transferred) return text;
    // What the transfer changed: the code, the class, the color.
    const std::uint16_t code = marks->fromClassCode;
    // A stored 0 means that nothing was recorded, and a value equal to the present one is left
    // out. Class number 108 is written as "0108", followed by its letter text.
    if (code != 0 && code != entry.ClassCode())
        text.from += Format(" %4.4u%s", ClassNumber(code), ClassLetterText(code));
    const EClass before = static_cast<EClass>(marks->fromClass);
    if (marks->fromClass != 0 && before != entry.EffectiveClass())
        text.from += std::string(" ") + TrimmedAbbreviation(before);
    if (marks->fromColor != 0 && marks->fromColor != entry.Color())
        text.from += " " + Colors().GetColorName(marks->fromColor);
    // Each part brings its own leading blank, so "from" is joined directly. A transfer that
    // changed none of the three leaves the text empty.
    if (!text.from.empty()) text.from = "from" + text.from;
    return text;
}

// m_inFinals lets the heading and the new page be set up once, though the finals may run over
// several calls; m_finalsLine remembers the next line to place.
bool CCatalogPage::PlaceFinals(CReportFrame& frame, int page) {
    if (m_finals.empty()) return true;
    if (!m_inFinals) {
        m_inFinals = true;
        frame.SetWorkLine("FINALS");
        frame.SetSecondLine("");
        // A section of their own, on a new page.
        frame.SetCursorY(frame.Bottom());
        m_step = EStep::Finals;
    }
    frame.UseFont(0);
    while (m_finalsLine < m_finals.size()) {
        if (m_step == EStep::FinalsBreak) {
            if (PageBreak(frame, page)) return false;
        } else if (Passes(frame, 2)) {
            m_step = EStep::FinalsBreak;
            if (PageBreak(frame, page)) return false;
        }
        m_step = EStep::Finals;
        if (frame.PageCounter() == page)
            frame.PrintLine(m_finals[m_finalsLine]);
        else
            frame.SetCursorY(frame.CursorY() + frame.LineHeight());
        ++m_finalsLine;
    }
    return true;
}

// A break takes two calls around a printed page. With page 3 asked for and the counter at 3, the
// footer is printed and the call ends; when page 4 is asked for, the counter is still 3, so page 4
// is opened and the walk goes on. If page 6 is asked for first, the pages before it are opened and
// passed the same way, without printing.
bool CCatalogPage::PageBreak(CReportFrame& frame, int page) {
    if (frame.PageCounter() == page) {
        frame.PageFooter();
        return true;
    }
    if (frame.PageCounter() > page) return true;
    CatalogNewPage(frame, page);
    return false;
}

void CCatalogPage::CatalogNewPage(CReportFrame& frame, int page) {
    // Raised first, because the margin and the test for printing both go by the new page's number.
    frame.SetPageCounter(frame.PageCounter() + 1);
    frame.SetLeftMargin(CatalogMargin(frame, frame.PageCounter(), IsFull(frame)));
    frame.SetCursorY(frame.UnitY(kPageTop));
    const bool secondLine = !frame.SecondLine().empty();
    if (frame.PageCounter() == page) {
        const int size = EmphasisSize(frame);
        frame.UseFont(size);
        frame.UseBold(size);
        frame.PrintLine(frame.WorkLine());
        if (secondLine) frame.PrintLine(frame.SecondLine());
        frame.UseFont(0);
        frame.NewLine();
    } else {
        // The same advance as the printed heading: one or two texts and a blank line. The two have
        // to agree, or page breaks would depend on which pages are printed.
        frame.SetCursorY(frame.CursorY() + (secondLine ? 3 : 2) * frame.LineHeight());
    }
    m_listing->State().fresh = true;
}

// The page keeps references into the data and its document, and the summary printer keeps a
// pointer to the data, so both must outlive the page. No master people list is given; judges are
// looked up among the show's people alone.
std::unique_ptr<CReportPage> MakeCatalogPage(CReportData& data) {
    CRoskDoc& document = data.Document();
    const CReportData* summaryData = &data;
    auto page = std::make_unique<CCatalogPage>(
        data.Catalog(), document.Show(), document.People(), nullptr, data.Host(),
        [summaryData](CReportFrame& frame) { PrintShowSummary(frame, *summaryData); }, &document.DayState());
    page->SetMarks(data.CatalogMarks());
    return page;
}
