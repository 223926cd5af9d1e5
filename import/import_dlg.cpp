/*
 * Lets the clerk go through the staged rows, choose field by field between source and record, and
 * accept, skip or reject each row. The dialog holds the index of the chosen row and its
 * comparison; each decision goes to the session, which owns the rows, and the dialog then moves on
 * to the next open row. Button presses and scripted answers enter through ApplyAnswer. Work on the
 * entry form waits until the dialog has closed: the dialog only notes what to do next, and
 * RunImportEntries carries it out. The command keeps one session for as long as the show's path
 * stays the same.
 */
#include "import/import_dlg.h"

#include "app/document.h"
#include "app/rosk_app.h"
#include "form/form_view.h"
#include "import/column_map_dlg.h"
#include "platform/format.h"
#include "platform/host.h"

namespace {
// A button's caption as a script names it: without "&" and the dots.
std::string Plain(const char* caption) {
    std::string out;
    for (const char* c = caption; *c; ++c)
        if (*c != '&') out += *c;
    while (!out.empty() && out.back() == '.') out.pop_back();
    return out;
}
}  // namespace

// Starts at the first open row after the given row number. With no open row left it shows the
// first row, so a finished import can still be looked through; with no rows at all nothing is
// chosen.
CImportDlg::CImportDlg(CImportSession& session, CHost& host, int startAfter) : m_session(session), m_host(host) {
    if (CStagedRow* row = m_session.NextOpenRow(startAfter)) {
        const auto& rows = m_session.Staging().rows;
        // The session hands out a pointer while the dialog works with positions, so the row is
        // found again by its address.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (&rows[i] == row) Choose(static_cast<int>(i));
    } else if (!m_session.Staging().rows.empty()) {
        Choose(0);
    }
}

// Lines follow the order of the staged rows, so line N is the row at index N - 1, which is how
// ApplyAnswer reads a pick. The printed row number is the row's own and need not equal its
// position.
std::vector<std::string> CImportDlg::RowLines() const {
    std::vector<std::string> lines;
    for (const CStagedRow& row : m_session.Staging().rows) {
        const std::string name = row.Value(EImportField::CatName);
        lines.push_back(Format("%d  %s  %s  %s%s", row.number, RowStateName(row.state), name.c_str(),
                               MatchText(row).c_str(), row.problems.empty() ? "" : "  (!)"));
    }
    return lines;
}

// The dialog keeps an index and looks the row up at each use, because staging another file can
// change the rows. Callers have to allow for nullptr, which stands for no choice or an index out
// of range.
CStagedRow* CImportDlg::ChosenRow() {
    auto& rows = m_session.Staging().rows;
    return m_chosen >= 0 && static_cast<std::size_t>(m_chosen) < rows.size() ? &rows[static_cast<std::size_t>(m_chosen)]
                                                                             : nullptr;
}

// Does not check the index; the callers do. Choosing a row rebuilds its comparison even when it is
// the same row again.
void CImportDlg::Choose(int index) {
    m_chosen = index;
    Refresh();
}

// Changes made through SetChoice live only in m_fields until the row is accepted, so a refresh
// before that replaces them with the session's comparison.
void CImportDlg::Refresh() {
    m_fields.clear();
    if (CStagedRow* row = ChosenRow()) m_fields = m_session.Compare(*row);
}

// The star marks a difference and the arrow the value that will be used: "* Birth date: 03/15/2025
// | 03/16/2025 -> 03/16/2025" is a differing date where the record's value is chosen. Lines and
// m_fields share their order, so a button on line N means index N - 1.
std::vector<std::string> CImportDlg::FieldLines() const {
    std::vector<std::string> lines;
    for (const CFieldComparison& field : m_fields) {
        const bool source = field.choice == EChoice::Source;
        lines.push_back(Format("%s%s: %s | %s -> %s", field.differs ? "* " : "  ", ImportFieldInfo(field.field).caption,
                               field.source.c_str(), field.existing.c_str(),
                               (source ? field.source : field.existing).c_str()));
    }
    return lines;
}

void CImportDlg::SetChoice(int field, EChoice choice) {
    if (field < 0 || static_cast<std::size_t>(field) >= m_fields.size()) return;
    CFieldComparison& comparison = m_fields[static_cast<std::size_t>(field)];
    // A record without the value has only the source's to offer.
    if (choice == EChoice::Existing && comparison.existing.empty()) return;
    comparison.choice = choice;
}

// Checks the range itself because ChosenRow is not const and cannot be called from here.
std::string CImportDlg::ProblemText() const {
    std::string text;
    auto& rows = m_session.Staging().rows;
    if (m_chosen < 0 || static_cast<std::size_t>(m_chosen) >= rows.size()) return text;
    for (const std::string& problem : rows[static_cast<std::size_t>(m_chosen)].problems) text += problem + "\n";
    return text;
}

void CImportDlg::ImportFile() {
    const std::string path = m_host.ChooseOpenFile("Entries (*.csv *.jsonl *.ndjson *.txt);;All files (*)");
    if (path.empty()) return;
    // Columns the program does not know are mapped by the clerk once.
    m_session.SetMapAsker([this](const std::vector<std::string>& header, CColumnMap& map) {
        CColumnMapDlg dialog(header, map);
        // Returning false leaves the session's map as it was; the clerk's map is copied only after
        // Ok.
        if (m_host.RunDialog(dialog) != EDialogResult::Ok) return false;
        map = dialog.Map();
        return true;
    });
    // The first attempt leaves the date order open. Only if staging reports that it needs the
    // order is the clerk asked and the file staged a second time; any answer other than Yes means
    // day before month.
    CStageResult result = m_session.Stage(path, "", EDateOrder::Unknown);
    if (!result.ok && result.needsDateOrder) {
        const EAnswer answer = m_host.MessageBox(kDateOrderQuestion, EButtons::YesNo, EIcon::Question);
        result = m_session.Stage(path, "", answer == EAnswer::Yes ? EDateOrder::MonthDay : EDateOrder::DayMonth);
    }
    // The asker holds a pointer to this dialog, and the session outlives the dialog, so it is
    // removed before any of the ways out below.
    m_session.SetMapAsker(nullptr);
    if (!result.ok) {
        m_note = result.error;
        m_host.MessageBox(result.error, EButtons::Ok, EIcon::Stop);
        return;
    }
    m_note =
        Format("%d rows staged, %d staged before, %d could not be read.", result.added, result.already, result.refused);
    if (!result.unmapped.empty()) {
        std::string columns;
        for (const std::string& column : result.unmapped) columns += (columns.empty() ? "" : ", ") + column;
        m_note += Format(" Columns not read: %s (name them in %s).", columns.c_str(), result.mapFile.c_str());
    }
    m_host.SetStatusText(m_note);
    // Makes the first import into an empty list choose a row. With a row already chosen the
    // position stays, and the refresh below compares it again.
    if (m_chosen < 0 && !m_session.Staging().rows.empty()) Choose(0);
    Refresh();
}

// Hands over the comparison as the clerk left it. A row that is done stays as it is, while a
// skipped or rejected one can still be accepted here.
void CImportDlg::AcceptChosen() {
    CStagedRow* row = ChosenRow();
    if (!row || row->state == ERowState::Done) return;
    m_session.Accept(*row, m_fields);
    m_note = Format("Row %d accepted.", row->number);
    NextRow();
}

// Accepts without a look at the single fields, so it takes only staged or skipped rows that are
// matched as a new cat or a known owner and have no problems. Each row gets its own fresh
// comparison, since m_fields belongs to the chosen row alone.
void CImportDlg::AcceptAllNew() {
    int accepted = 0;
    for (CStagedRow& row : m_session.Staging().rows) {
        if (row.state != ERowState::Staged && row.state != ERowState::Skipped) continue;
        if (row.match != EMatchKind::NewCat && row.match != EMatchKind::OwnerKnown) continue;
        if (!row.problems.empty()) continue;
        m_session.Accept(row, m_session.Compare(row));
        ++accepted;
    }
    m_note = Format("%d new rows accepted.", accepted);
    Refresh();
}

void CImportDlg::SkipChosen() {
    CStagedRow* row = ChosenRow();
    if (!row || row->state == ERowState::Done) return;
    m_session.Skip(*row);
    m_note = Format("Row %d skipped.", row->number);
    NextRow();
}

// A rejection needs a reason. When it comes through ApplyAnswer the reason is the text stored
// earlier in m_reason, so a script has to send that text before it presses the button.
void CImportDlg::RejectChosen(const std::string& reason) {
    CStagedRow* row = ChosenRow();
    if (!row || row->state == ERowState::Done) return;
    if (reason.empty()) {
        m_host.MessageBox("Give the reason for rejecting the row.", EButtons::Ok, EIcon::Stop);
        return;
    }
    m_session.Reject(*row, reason);
    m_note = Format("Row %d rejected.", row->number);
    NextRow();
}

// Searches from the number of the current row, or from 0 if none is chosen. When no open row is
// found the choice stays where it is and only the comparison is renewed.
void CImportDlg::NextRow() {
    const CStagedRow* row = ChosenRow();
    CStagedRow* next = m_session.NextOpenRow(row ? row->number : 0);
    const auto& rows = m_session.Staging().rows;
    for (std::size_t i = 0; next && i < rows.size(); ++i)
        if (&rows[i] == next) {
            Choose(static_cast<int>(i));
            return;
        }
    Refresh();
}

void CImportDlg::KeyChosen() {
    CStagedRow* row = ChosenRow();
    if (!row || row->state == ERowState::Done || row->state == ERowState::Rejected) return;
    // Keying a row is accepting it as the comparison stands.
    if (row->state != ERowState::Accepted) m_session.Accept(*row, m_fields);
    // Notes the row by number and not by pointer, as the row is looked up again after the dialog
    // has closed. An already accepted row is not accepted a second time, so changes made to its
    // comparison since then are not passed on.
    m_after = EAfter::KeyRow;
    m_rowToKey = row->number;
    Close(EDialogResult::Ok);
}

void CImportDlg::SaveAllClean() {
    m_after = EAfter::SaveAllClean;
    Close(EDialogResult::Ok);
}

// Returns false for an answer that fits nothing here, and then leaves result unset. Rows in an
// answer count from 1.
bool CImportDlg::ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) {
    switch (answer.kind) {
        case CDialogAnswer::EKind::Pick:
            if (answer.row < 1 || static_cast<std::size_t>(answer.row) > m_session.Staging().rows.size()) return false;
            Choose(answer.row - 1);
            break;
        case CDialogAnswer::EKind::Text:
            if (answer.field == kReasonLabel) {
                m_reason = answer.text;
                break;
            }
            // "{into Take Source: Birth date}": a field's choice by its caption.
            if (answer.field == Plain(kTakeSourceButton) || answer.field == Plain(kKeepRecordButton)) {
                // The caption has to match exactly. A choice SetChoice declines, such as keeping a
                // record value that is empty, still counts as found.
                bool found = false;
                for (std::size_t i = 0; i < m_fields.size(); ++i) {
                    if (answer.text != ImportFieldInfo(m_fields[i].field).caption) continue;
                    SetChoice(static_cast<int>(i),
                              answer.field == Plain(kTakeSourceButton) ? EChoice::Source : EChoice::Existing);
                    found = true;
                }
                if (!found) return false;
                break;
            }
            return false;
        case CDialogAnswer::EKind::Button: {
            // The captions compared with have lost their closing dots in Plain, so the dots of the
            // answer are dropped too. The two choice buttons are tested first because their row is
            // a line of the comparison; further down the same number would mean a staged row.
            std::string button = answer.text;
            while (!button.empty() && button.back() == '.') button.pop_back();
            // A field's choice: the button on the comparison's row N.
            if (button == Plain(kTakeSourceButton) || button == Plain(kKeepRecordButton)) {
                if (answer.row < 1 || static_cast<std::size_t>(answer.row) > m_fields.size()) return false;
                SetChoice(answer.row - 1, button == Plain(kTakeSourceButton) ? EChoice::Source : EChoice::Existing);
                break;
            }
            // Row 0 means the button acts on the row already chosen. A negative number becomes
            // very large in the cast and is refused with those past the end.
            if (answer.row != 0) {
                if (static_cast<std::size_t>(answer.row) > m_session.Staging().rows.size()) return false;
                Choose(answer.row - 1);
            }
            if (button == Plain(kImportFileButton))
                ImportFile();
            else if (button == Plain(kAcceptButton))
                AcceptChosen();
            else if (button == Plain(kAcceptNewButton))
                AcceptAllNew();
            else if (button == Plain(kSkipButton))
                SkipChosen();
            else if (button == Plain(kRejectButton))
                RejectChosen(m_reason);
            else if (button == Plain(kNextRowButton))
                NextRow();
            else if (button == Plain(kKeyButton))
                KeyChosen();
            else if (button == Plain(kSaveCleanButton))
                SaveAllClean();
            else
                return false;
            break;
        }
        case CDialogAnswer::EKind::Ok: OnOk(); break;
        case CDialogAnswer::EKind::Cancel: OnCancel(); break;
    }
    // Read after the action, since keying a row or saving all closes the dialog and so changes the
    // result.
    result = Result();
    return true;
}

// Matches are renewed before the dialog opens, as the show may have changed since the rows were
// staged. The caret is hidden meanwhile and placed again at the end on every path.
void RunImportEntries(CImportSession& session, CRoskView& view, CHost& host) {
    session.Rematch();
    CImportDlg dialog(session, host, session.LastKeyed());
    view.HideCaret();
    host.RunDialog(dialog);
    switch (dialog.After()) {
        case CImportDlg::EAfter::Nothing: break;
        case CImportDlg::EAfter::KeyRow:
            // The row may no longer be found under its number; then nothing is keyed.
            if (CStagedRow* row = session.Staging().FindRow(dialog.RowToKey())) session.KeyRow(view, *row);
            break;
        case CImportDlg::EAfter::SaveAllClean: {
            const std::vector<CRowOutcome> outcomes = session.SaveAllClean(view);
            int saved = 0;
            for (const CRowOutcome& outcome : outcomes) saved += outcome.saved;
            // Only the last outcome is looked at to tell whether the run stopped early. With two
            // saved outcomes and then an unsaved one for row 7, the message says that 2 are saved
            // and row 7 is on the form; an unsaved outcome with row 0 belongs to no row, and its
            // text is shown instead.
            if (!outcomes.empty() && !outcomes.back().saved) {
                const CRowOutcome& last = outcomes.back();
                host.MessageBox(last.row ? Format("%d imported entries saved. Row %d is on the form for you to check "
                                                  "and save:\n%s",
                                                  saved, last.row, last.reason.c_str())
                                         : Format("Nothing saved: %s.", last.text.c_str()),
                                EButtons::Ok, EIcon::Stop);
            } else {
                host.SetStatusText(Format("%d imported entries saved.", saved));
            }
            break;
        }
    }
    view.PlaceCaret();
}

void CImportCommand::Run(CRoskApp& app, CRoskView& view, CHost& host) {
    if (app.Document().PathName().empty()) {
        host.MessageBox(
            "The show has no file yet: save it under a name first, so that its imports can be kept "
            "beside it.",
            EButtons::Ok, EIcon::Stop);
        return;
    }
    // The same session is used again while the path is unchanged, which keeps its rows and last
    // keyed row between runs. A show saved under another name gets a new session.
    if (!m_session || m_session->ShowPath() != app.Document().PathName()) {
        m_session.reset();
        auto session = std::make_unique<CImportSession>(app);
        std::string error;
        if (!session->Open(error)) {
            host.MessageBox(error, EButtons::Ok, EIcon::Stop);
            return;
        }
        // Stored only after it has opened. If opening fails, m_session stays empty and the next
        // run tries again.
        m_session = std::move(session);
    }
    RunImportEntries(*m_session, view, host);
}
