/*
 * Lays out runs of check-in labels, one exhibitor after another, so that the work can stop at a
 * page end and go on at the next call. LayOutPage takes exhibitors from m_groups and keeps its
 * place in members: the person, the next entry, the top of the current label and the lines used on
 * it. NewPage ends the call when the page asked for is full, while earlier pages are laid out on
 * the way. Reset must come first, as it sets the state from which page 1 opens.
 */
#include "reports/checkin_labels.h"

#include "app/document.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/people.h"
#include "platform/format.h"
#include "reports/checkin_entry_line.h"
#include "reports/continued_line.h"
#include "reports/report_frame.h"
#include "reports/report_registry.h"

namespace {
constexpr int kBaseSize = 12;
constexpr int kNameSize = 10;
constexpr int kEntrySize = 8;
constexpr int kLabelPitch = 1200;
constexpr std::size_t kNameWidth = 40;
// The name takes the first line of the first label.
constexpr int kFirstLabelEntries = kCheckinLinesPerLabel - 1;
}  // namespace

// Rounds up what the first label cannot hold: 4 entries give 1 label, 5 give 1 + (1 + 4) / 5 = 2,
// 9 still give 2, and 10 give 1 + (6 + 4) / 5 = 3. No entries still give one label, for the name.
int CheckinLabelCount(int entries) {
    if (entries <= kFirstLabelEntries) return 1;
    return 1 + (entries - kFirstLabelEntries + kCheckinLinesPerLabel - 1) / kCheckinLinesPerLabel;
}

CCheckinLabelsPage::CCheckinLabelsPage(CCatList& entries, CPeople& people, const CCatList& catalog, CHost& host)
    : m_groups(entries, people, catalog, host) {}

void CCheckinLabelsPage::Reset(CReportFrame& frame) {
    frame.SetPageCounter(0);
    m_groups.StartLayout();
    m_cursor = 0;
    // With the cursor at the bottom no run fits, so the first exhibitor asks for a page and the
    // counter goes from 0 to 1.
    m_y = frame.Bottom();
    m_pageFresh = false;
    m_needPage = false;
    m_exhibitor = nullptr;
    m_started = false;
}

bool CCheckinLabelsPage::LayOutPage(CReportFrame& frame, int page) {
    frame.SetLineSize(kBaseSize);
    frame.UseFont(kNameSize);
    frame.SetLeftMargin(0);
    frame.SetCursorY(m_y);
    const int pitch = frame.UnitHeight(kLabelPitch);
    for (;;) {
        if (m_needPage) {
            // m_needPage stays set when the call ends here, so the next call opens its page before
            // it prints.
            if (!NewPage(frame, page)) {
                m_y = frame.CursorY();
                return false;
            }
            m_needPage = false;
            // A run longer than a page goes on at the top of the next, under
            // the exhibitor's name marked as continued.
            if (m_started) {
                m_labelTop = frame.CursorY();
                frame.UseFont(kNameSize);
                frame.PrintLine(ContinuedLine(m_exhibitor->Name(), kNameWidth));
                m_linesOnLabel = 1;
            }
        }
        if (!m_exhibitor) {
            m_exhibitor = m_groups.NextExhibitor(frame, m_cursor);
            if (!m_exhibitor) {
                m_y = frame.CursorY();
                return true;
            }
            m_started = false;
        }
        const auto& entries = m_groups.EntriesOf(m_groups.NumberOf(*m_exhibitor));
        if (!m_started) {
            const int labels = CheckinLabelCount(static_cast<int>(entries.size()));
            // The whole run is measured before its name is printed. On a page just opened it
            // starts even if it does not fit; otherwise a run longer than a page would ask for new
            // pages forever.
            if (frame.CursorY() + labels * pitch > frame.Bottom() && !m_pageFresh) {
                m_needPage = true;
                continue;
            }
            // The run has its page: a missing first entry is told when the
            // page that lists it is printed.
            m_groups.ExhibitorOf(frame, *m_exhibitor, frame.IsDrawing());
            m_labelTop = frame.CursorY();
            frame.UseFont(kNameSize);
            frame.PrintLine(std::string(m_exhibitor->Name().substr(0, kNameWidth)));
            m_linesOnLabel = 1;
            m_entry = 0;
            m_started = true;
            m_pageFresh = false;
        }
        frame.UseFont(kEntrySize);
        for (; m_entry < entries.size(); ++m_entry) {
            if (m_linesOnLabel == kCheckinLinesPerLabel) {
                m_linesOnLabel = 0;
                m_labelTop += pitch;
                // The break leaves m_entry on the entry not yet printed, which then follows the
                // continued name on the next page.
                if (m_labelTop + pitch > frame.Bottom()) {
                    m_needPage = true;
                    break;
                }
                frame.SetCursorY(m_labelTop);
            }
            const CCat& entry = *entries[m_entry];
            m_groups.MarkOwner(entry);
            std::string line = CheckinEntryLine(frame, entry);
            if (!entry.Due().IsZero()) {
                PadText(line, kCheckinDueColumn, ' ');
                line += Format("$%6.2f", entry.Due().Dollars());
            }
            frame.PrintLine(line);
            ++m_linesOnLabel;
        }
        if (m_needPage) continue;
        frame.UseFont(kNameSize);
        // The cursor moves to the end of the label, however few lines were used, so that the next
        // run starts on a label edge.
        frame.SetCursorY(m_labelTop + pitch);
        m_exhibitor = nullptr;
    }
}

bool CCheckinLabelsPage::NewPage(CReportFrame& frame, int page) {
    if (frame.PageCounter() == page) return false;
    frame.SetPageCounter(frame.PageCounter() + 1);
    frame.SetCursorY(frame.UnitY(0));
    m_pageFresh = true;
    return true;
}

std::unique_ptr<CReportPage> MakeCheckinLabelsPage(CReportData& data) {
    CRoskDoc& document = data.Document();
    return std::make_unique<CCheckinLabelsPage>(document.Entries(), document.People(), data.Catalog(), data.Host());
}
