/*
 * Lays out the benching list in stages that can stop at the foot of a page and go on in the next
 * call. LayOutPage runs the bench, key and owners stages in turn; a stage gives false when the
 * page asked for is full, and m_y and the cursors keep the place. Bench chooses an exhibitor,
 * measures the block and then places it, and placing it feeds the cluster that decides who comes
 * next. Reset has to run before the first page, as it builds the name indexes and puts the cursor
 * at the bottom.
 */
#include "reports/benching.h"

#include <algorithm>

#include "app/document.h"
#include "model/breeds.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/name_order.h"
#include "model/people.h"
#include "reports/class_abbreviation.h"
#include "reports/continued_line.h"
#include "reports/report_frame.h"
#include "reports/report_registry.h"

namespace {
constexpr int kBaseSize = 11;
constexpr int kSmallSize = 8;
constexpr int kLeftMargin = 400;
constexpr int kPageTop = 400;
constexpr int kClusterRule = 69;
constexpr int kHeadingColumn = 28;
constexpr int kOwnersHeadingColumn = 23;
// The headings of page 1, the entry lines and the key's sample share these three columns, so a
// change here moves them together.
constexpr int kAgentColumn = 40;
constexpr int kBenchWithColumn = 65;
constexpr int kNoteColumn = 90;
// The key's lines, laid out as one piece.
constexpr int kKeyLines = 15;

// Key prints a line for each of these ten texts below four lines of its own, 14 in all. A text
// added here needs kKeyLines raised with it.
constexpr const char* kKeyExplanations[] = {
    "* - if present, indicates that Owner is different than Exhibitor, owner displayed in Note field (if no note)",
    "123 - catalog number of entry",
    "D flag - if present, indicates that a double cage was requested",
    "S flag - if present, indicates that a sales cage was requested",
    "G flag - if present, indicates that a grooming space was requested",
    "E flag - if present, indicates that end of row was requested",
    "M flag - if present, indicates that Medical was selected",
    "C flag - if present, indicates that security cage was selected",
    "GRC - Competitive Class",
    "the other fields, if present, are as labeled.",
};

// y + lines line heights stays above the bottom.
bool Fits(const CReportFrame& frame, int lines) {
    // The comparison is strict: with the cursor at 900, a line height of 20 and the bottom at
    // 1000, four lines end at 980 and fit, while five end at 1000 and do not.
    return frame.CursorY() + lines * frame.LineHeight() < frame.Bottom();
}

// How many lines fit below the cursor with one line to spare, as a whole
// block must; at least one, so that a block longer than a page goes on.
int Room(const CReportFrame& frame) {
    // With the cursor at 900, the bottom at 1000 and a line height of 20 this is 99 / 20 - 1 = 3,
    // the largest count for which Fits accepts one line more. The height is held at 1 or above to
    // keep the division valid.
    const int height = std::max(frame.LineHeight(), 1);
    const int lines = (frame.Bottom() - frame.CursorY() - 1) / height - 1;
    return std::max(lines, 1);
}

char Flag(bool set, char letter) { return set ? letter : ' '; }
}  // namespace

CBenchingPage::CBenchingPage(CCatList& entries, CPeople& people, const CCatList& catalog, CHost& host)
    : m_groups(entries, people, catalog, host), m_cluster(m_groups) {}

void CBenchingPage::Reset(CReportFrame& frame) {
    frame.SetPageCounter(0);
    m_groups.StartLayout();
    m_cluster.StartLayout();
    m_stage = EStage::Bench;
    // With the cursor at the bottom the first block does not fit, so Bench opens page 1 and its
    // heading the same way as later pages.
    m_y = frame.Bottom();
    m_cursor = 0;
    m_catalogCursor = 0;
    m_lastBenchPage = 0;
    m_firstOwnersPage = 0;
    m_pageFresh = false;
    m_chosen = nullptr;
    m_blockLines = m_blockDone = 0;
    m_runOnPageDue = false;
}

bool CBenchingPage::LayOutPage(CReportFrame& frame, int page) {
    frame.SetLineSize(kBaseSize);
    frame.UseFont(0);
    frame.SetLeftMargin(frame.UnitX(kLeftMargin));
    // The stages read their position from the frame, so the one saved by Pause goes back in before
    // they run.
    frame.SetCursorY(m_y);
    for (;;) {
        switch (m_stage) {
            case EStage::Bench:
                // A stage that gives true hands over to the next one within the same call, so the
                // key can follow the last block on its page. Once Done is reached, further calls
                // give true at once.
                if (!Bench(frame, page)) return Pause(frame, false);
                m_stage = EStage::Key;
                break;
            case EStage::Key:
                if (!Key(frame, page)) return Pause(frame, false);
                m_stage = EStage::Owners;
                break;
            case EStage::Owners:
                if (!Owners(frame, page)) return Pause(frame, false);
                m_stage = EStage::Done;
                break;
            case EStage::Done: return Pause(frame, true);
        }
    }
}

bool CBenchingPage::Pause(CReportFrame& frame, bool ended) {
    m_y = frame.CursorY();
    return ended;
}

// Gives false when the page asked for is finished, true when the section is.
bool CBenchingPage::Bench(CReportFrame& frame, int page) {
    // The chosen exhibitor and the progress through the block are members, because a return for a
    // full page can come between choosing, measuring and placing. The next call then takes up the
    // same block and does not choose again.
    for (;;) {
        if (!m_chosen) {
            m_chosen = ChooseNext(frame);
            if (!m_chosen) return true;
            // Measured without marking owners or collecting names: the block may still have to
            // wait for the next page, and the cluster must not change before it is placed.
            m_blockLines = BenchBlock(frame, *m_chosen, false, false);
            m_blockDone = 0;
            if (m_blockLines == 0) {
                // Nothing of this exhibitor to bench: not to be chosen again.
                m_chosen->SetReportMark(1);
                m_chosen = nullptr;
                continue;
            }
        }
        // A block that runs on starts the next page first.
        if (m_runOnPageDue) {
            // When the page ends here the flag stays set, so the next call opens the new page
            // before it repeats the name.
            if (!NewBenchPage(frame, page)) return false;
            m_runOnPageDue = false;
        }
        // A block of 60 lines on a fresh page with room for 50 places the name and 49 entries. The
        // next page repeats the name and takes the remaining 10 lines, numbers 50 to 59.
        int count = m_blockLines - m_blockDone;
        if (m_blockDone == 0) {
            // One line more than the block is asked for, which leaves space for the rule above a
            // new cluster.
            const bool fits = Fits(frame, m_blockLines + 1);
            // After a new page the loop tries again with m_pageFresh set. A block too long even
            // for an empty page then goes on and is cut to the room there, where breaking again
            // would go on forever.
            if (!fits && !m_pageFresh) {
                if (!NewBenchPage(frame, page)) return false;
                continue;
            }
            // The block has its page: the clerk hears about a missing first
            // entry when the page that lists it is printed.
            m_groups.ExhibitorOf(frame, *m_chosen, frame.IsDrawing());
            // Tested before BlockLines, because the first entry collected there ends the cluster's
            // new state.
            if (m_cluster.IsNew()) frame.PrintRule(kClusterRule, '-');
            // A block longer than a whole page runs on over the next ones.
            if (!fits) count = std::min(count, Room(frame));
        } else {
            // The block runs on from the page before: the name again, marked.
            frame.UseBold(0);
            frame.PrintLine(ContinuedLine(m_chosen->Name()));
            frame.UseFont(0);
            // Taken after the repeated name is printed, so that line is already off the room left.
            count = std::min(count, Room(frame));
        }
        // Besides printing, this marks the owners and collects the names on which the next
        // ChooseNext depends, so it has to come before another exhibitor is chosen.
        BlockLines(frame, *m_chosen, m_blockDone, count, true);
        m_blockDone += count;
        m_pageFresh = false;
        // Key compares this with the page counter to find that it still stands on the page of the
        // last block.
        m_lastBenchPage = frame.PageCounter();
        if (m_blockDone < m_blockLines) {
            m_runOnPageDue = true;
            continue;
        }
        m_chosen = nullptr;
    }
}

CPerson* CBenchingPage::ChooseNext(CReportFrame& frame) {
    // A cluster without entries has nobody related to it, so the search goes straight to the name
    // order. A cluster in progress is used up first, which keeps its exhibitors together.
    if (!m_cluster.IsNew()) {
        if (CPerson* related = m_cluster.NextRelated(frame)) return related;
    }
    // Nobody belongs to the cluster: the next exhibitor in name order
    // starts a new one.
    CPerson* next = m_groups.NextExhibitor(frame, m_cursor);
    // The old cluster's names go before the new exhibitor's entries are collected; otherwise they
    // would go on drawing in people and no rule would be printed.
    if (next) m_cluster.Clear();
    return next;
}

bool CBenchingPage::NewBenchPage(CReportFrame& frame, int page) {
    // Tested before anything changes, so the call can simply be repeated when the following page
    // is asked for.
    if (frame.PageCounter() == page) return false;
    frame.SetPageCounter(frame.PageCounter() + 1);
    frame.SetLeftMargin(frame.LeftMargin());
    frame.SetCursorY(frame.UnitY(kPageTop));
    frame.TabTo(kHeadingColumn);
    frame.PrintLineF("Benching List - page %d", frame.PageCounter());
    if (frame.PageCounter() == 1) {
        frame.UseFont(kSmallSize);
        frame.PrintText("   cat# flags  cls breed/division");
        frame.TabTo(kAgentColumn);
        frame.PrintText("agent");
        frame.TabTo(kBenchWithColumn);
        frame.PrintText("bench with");
        frame.TabTo(kNoteColumn);
        frame.PrintLine("note");
        frame.UseFont(0);
    }
    m_pageFresh = true;
    return true;
}

int CBenchingPage::BenchBlock(CReportFrame& frame, CPerson& exhibitor, bool draw, bool collect) {
    const int number = m_groups.NumberOf(exhibitor);
    // A report mark means the exhibitor is already listed or was passed over, and the 0 given here
    // makes Bench skip the person.
    if (exhibitor.ReportMark() != 0) return 0;
    const auto& entries = m_groups.EntriesOf(number);
    if (entries.empty()) return 0;
    // The name line and one line per entry: three entries make a block of four.
    const int lines = 1 + static_cast<int>(entries.size());
    if (draw || collect) BlockLines(frame, exhibitor, 0, lines, draw);
    return lines;
}

void CBenchingPage::BlockLines(CReportFrame& frame, CPerson& exhibitor, int first, int count, bool draw) {
    const auto& entries = m_groups.EntriesOf(m_groups.NumberOf(exhibitor));
    const int end = std::min(first + count, 1 + static_cast<int>(entries.size()));
    for (int line = first; line < end; ++line) {
        if (line == 0) {
            if (draw) {
                frame.UseBold(0);
                frame.PrintLineF("%s; %s, %s   %s", exhibitor.Name().c_str(), exhibitor.City().c_str(),
                                 exhibitor.State().c_str(), exhibitor.PostalCode().c_str());
            }
            continue;
        }
        const CCat& entry = *entries[static_cast<std::size_t>(line - 1)];
        if (draw) {
            frame.UseFont(kSmallSize);
            EntryLine(frame, exhibitor, entry);
        }
        // Done without draw as well, so that the choice of the next exhibitor does not depend on
        // whether the lines were printed.
        m_groups.MarkOwner(entry);
        m_cluster.Collect(entry);
    }
    frame.UseFont(0);
}

void CBenchingPage::EntryLine(CReportFrame& frame, const CPerson& exhibitor, const CCat& entry) {
    const bool otherOwner = entry.Owner() != exhibitor.Id();
    // The six flags have fixed places, blank when not set: number 12 with a double cage and end of
    // row shows as "  12D  E  ".
    frame.PrintTextF("%c  %4d%c%c%c%c%c%c  %s %s", otherOwner ? '*' : ' ', entry.CatalogNumber(),
                     Flag(entry.DoubleCage(), 'D'), Flag(entry.SalesCage(), 'S'), Flag(entry.GroomingSpace(), 'G'),
                     Flag(entry.EndOfRow(), 'E'), Flag(entry.Medical(), 'M'), Flag(entry.SecurityCage(), 'C'),
                     ReportClassAbbreviation(frame, entry), Breeds().BreedName(entry.Breed()));
    frame.TabTo(kAgentColumn);
    frame.PrintText(ToFirstLast(entry.AgentName()));
    frame.TabTo(kBenchWithColumn);
    frame.PrintText(ToFirstLast(entry.BenchWith()));
    frame.TabTo(kNoteColumn);
    // The entry's own note comes first, and then just the star tells of another owner. The owner's
    // name fills an empty note; an owner not found leaves it empty.
    std::string note = entry.Note();
    if (note.empty() && otherOwner) {
        const CPerson* owner = m_groups.OwnerOf(entry);
        if (owner) note = owner->Name();
    }
    frame.PrintLine(note);
}

bool CBenchingPage::Key(CReportFrame& frame, int page) {
    if (m_lastBenchPage != frame.PageCounter()) return true;
    if (!Fits(frame, kKeyLines)) {
        // Leaves before the counter moves, so m_lastBenchPage still matches on the next call and
        // the key is placed then.
        if (frame.PageCounter() == page) return false;
        frame.SetPageCounter(frame.PageCounter() + 1);
        frame.SetCursorY(frame.UnitY(kPageTop));
    }
    frame.UseFont(kSmallSize);
    frame.NewLine();
    frame.PrintLine("Key (how to read entry info - for sample below):");
    frame.PrintText("*   123DSGEMC  GRC Breed/Division");
    frame.TabTo(kAgentColumn);
    frame.PrintText("Agent");
    frame.TabTo(kBenchWithColumn);
    frame.PrintText("Bench With");
    frame.TabTo(kNoteColumn);
    frame.PrintLine("Note");
    frame.NewLine();
    for (const char* line : kKeyExplanations) frame.PrintLine(line);
    frame.UseFont(0);
    // The owners start on a page of their own.
    frame.SetCursorY(frame.Bottom());
    m_lastBenchPage = -1;
    return true;
}

bool CBenchingPage::Owners(CReportFrame& frame, int page) {
    const CCatList& catalog = m_groups.Catalog();
    for (; m_catalogCursor < catalog.Size(); ++m_catalogCursor) {
        const CCat& entry = catalog.At(m_catalogCursor);
        if (entry.Deleted()) continue;
        // Two lines are asked for to print one, which keeps a line free above the bottom. The
        // cursor left at the bottom by Key makes the first owner open a new page.
        if (!Fits(frame, 2)) {
            if (frame.PageCounter() == page) return false;
            frame.SetPageCounter(frame.PageCounter() + 1);
            // The owners' pages are numbered from 1 on their own: if the first is page 5 of the
            // list, pages 5 and 6 are headed page 1 and page 2.
            if (m_firstOwnersPage == 0) m_firstOwnersPage = frame.PageCounter();
            frame.SetCursorY(frame.UnitY(kPageTop));
            frame.TabTo(kOwnersHeadingColumn);
            frame.PrintLineF("Owners by Catalog Number - page %d", frame.PageCounter() - m_firstOwnersPage + 1);
        }
        // An unknown owner shows as empty texts.
        const CPerson* owner = m_groups.OwnerOf(entry);
        // shown may refer to this object, so it has to live until the line is printed.
        const CPersonFields none;
        const CPersonFields& shown = owner ? owner->Fields() : none;
        frame.PrintLineF(" %4d %s   OW: %s; %s, %s   %s", entry.CatalogNumber(), ReportClassAbbreviation(frame, entry),
                         shown.name.c_str(), shown.city.c_str(), shown.state.c_str(), shown.postalCode.c_str());
    }
    return true;
}

std::unique_ptr<CReportPage> MakeBenchingPage(CReportData& data) {
    CRoskDoc& document = data.Document();
    return std::make_unique<CBenchingPage>(document.Entries(), document.People(), data.Catalog(), data.Host());
}
