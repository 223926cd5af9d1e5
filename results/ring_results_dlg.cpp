/*
 * Walks the clerk through the boxes of one ring and stores the typed numbers through the desk.
 * SetRing loads the boxes and starts at the first; Enter checks the typed text, writes it and
 * moves on; Previous and Next move without writing. They share m_at, which may stand one past the
 * last box, where there is no box to show or fill. ApplyAnswer feeds dialog answers into the same
 * methods.
 */
#include "results/ring_results_dlg.h"

#include "day/day_of_show.h"
#include "platform/format.h"
#include "platform/host.h"

namespace {

// An empty return means no problem of that kind, which Enter uses as its test.
std::string Messages(const std::vector<CResultProblem>& problems, bool errors) {
    std::string text;
    for (const CResultProblem& problem : problems)
        if (problem.IsError() == errors) text += (text.empty() ? "" : "\n") + problem.message;
    return text;
}

}  // namespace

CRingResultsDlg::CRingResultsDlg(CDayOfShow& day, CHost& host) : m_day(day), m_host(host), m_desk(day) {}

bool CRingResultsDlg::SetRing(int ring) {
    std::string message;
    if (!m_day.ReadOnlyReason().empty()) message = m_day.ReadOnlyReason();
    if (message.empty() && m_desk.OpenRing(ring, message)) {
        m_ring = ring;
        m_boxes = m_desk.Index().Boxes();
        m_at = 0;
        m_typed.clear();
        m_message = Format("Ring %d: %d boxes in its judge's book.", ring, static_cast<int>(m_boxes.size()));
        m_host.SetStatusText(m_message);
        return true;
    }
    // A refused ring also drops the one open before, so its boxes are gone from the dialog.
    m_ring = 0;
    m_boxes.clear();
    m_at = 0;
    m_message = message;
    m_host.MessageBox(message, EButtons::Ok, EIcon::Stop);
    return false;
}

bool CRingResultsDlg::Enter() {
    if (AtEnd()) return false;
    // An empty text skips the box and leaves its result as it is; typing 0 is what empties a box.
    if (m_typed.empty()) {
        Next();
        return true;
    }
    int number = 0;
    if (!ReadCatalogNumber(m_typed, number)) {
        m_message = Format("\"%s\" is not a catalog number: type the number written in the box.", m_typed.c_str());
        m_host.MessageBox(m_message, EButtons::Ok, EIcon::Stop);
        return false;
    }
    const CAwardRef box = m_boxes[m_at];
    // Errors are told first and end the attempt; the question about warnings comes only when there
    // are none. A refusal returns before Next, so the typed text and the position stay for another
    // try.
    const std::vector<CResultProblem> problems = m_desk.Try(box, number);
    const std::string errors = Messages(problems, true);
    if (!errors.empty()) {
        m_message = errors;
        m_host.MessageBox(errors, EButtons::Ok, EIcon::Stop);
        return false;
    }
    const std::string warnings = Messages(problems, false);
    bool keep = true;
    if (!warnings.empty())
        keep = m_host.MessageBox(warnings + "\nKeep the result?", EButtons::YesNo, EIcon::Question) == EAnswer::Yes;
    if (!keep) {
        m_message = "The result was not kept: type the number again.";
        m_host.SetStatusText(m_message);
        return false;
    }
    const CResultOutcome outcome = m_desk.SetBox(box, number, true);
    if (!outcome.written) {
        m_message = outcome.message;
        m_host.MessageBox(outcome.message, EButtons::Ok, EIcon::Stop);
        return false;
    }
    m_message =
        number == 0 ? Format("%s: emptied.", outcome.key.c_str()) : Format("%s: %d.", outcome.key.c_str(), number);
    m_host.SetStatusText(m_message);
    Next();
    return true;
}

void CRingResultsDlg::Previous() {
    if (m_at > 0) --m_at;
    // Drops a half-typed number, so that it cannot end up in the neighbouring box.
    m_typed.clear();
}

void CRingResultsDlg::Next() {
    // Stops at the size of the list, one past the last box, which AwardText shows as the end of
    // the book.
    if (m_at < m_boxes.size()) ++m_at;
    m_typed.clear();
}

std::string CRingResultsDlg::AwardText() const {
    if (!HasRing()) return {};
    if (AtEnd()) return "End of the book";
    return m_desk.Index().LabelOf(m_boxes[m_at]);
}

std::string CRingResultsDlg::KeyText() const {
    return HasRing() && !AtEnd() ? m_desk.Index().KeyOf(m_boxes[m_at]) : std::string();
}

int CRingResultsDlg::NumberInBox() const { return HasRing() && !AtEnd() ? m_desk.Sheet().NumberAt(m_boxes[m_at]) : 0; }

std::string CRingResultsDlg::ContendersText() const {
    if (!HasRing() || AtEnd()) return {};
    std::string text;
    for (int number : m_desk.Index().ContendersOf(m_boxes[m_at]))
        text += (text.empty() ? "" : " ") + std::to_string(number);
    return text;
}

std::string CRingResultsDlg::BoxLine(std::size_t index) const {
    if (index >= m_boxes.size()) return {};
    const int number = m_desk.Sheet().NumberAt(m_boxes[index]);
    return m_desk.Index().LabelOf(m_boxes[index]) + "   " + (number > 0 ? std::to_string(number) : std::string("-"));
}

bool CRingResultsDlg::ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) {
    using EKind = CDialogAnswer::EKind;
    result = EDialogResult::Ok;
    switch (answer.kind) {
        case EKind::Text:
            if (answer.field == kRingLabel) {
                int ring = 0;
                // ReadCatalogNumber may leave part of a number behind: "12a" fails with 12 in
                // ring. Setting -1 keeps ring 12 from being opened by mistake.
                if (!ReadCatalogNumber(answer.text, ring)) ring = -1;
                SetRing(ring);
                return true;
            }
            // An answer without a field name is taken as the number.
            if (!answer.field.empty() && answer.field != kNumberLabel) return false;
            SetNumber(answer.text);
            return true;
        case EKind::Button:
            // True tells that the answer was understood, not that Enter stored anything; the comma
            // drops Enter's own result.
            if (answer.text == "Enter") return Enter(), true;
            if (answer.text == "Previous") return Previous(), true;
            if (answer.text == "Next") return Next(), true;
            if (answer.text == "Close") {
                OnCancel();
                return true;
            }
            return false;
        case EKind::Ok: OnOk(); return true;
        case EKind::Cancel: OnCancel(); return true;
        case EKind::Pick: break;
    }
    return false;
}

bool RunRingResults(CDayOfShow& day, CHost& host) {
    std::string why = day.ReadOnlyReason();
    if (why.empty() && !day.IsFrozen()) why = kResultsBeforeFreeze;
    if (!why.empty()) {
        host.MessageBox(why, EButtons::Ok, EIcon::Stop);
        return false;
    }
    CRingResultsDlg dialog(day, host);
    host.RunDialog(dialog);
    if (dialog.HasRing()) host.SetStatusText(dialog.Message());
    return true;
}

bool ReadCatalogNumber(const std::string& text, int& number) {
    // Six digits at most keep the value at 999999 or less, so a 32-bit int cannot overflow. "042"
    // runs through 0, 4 and 42; a sign or a space fails.
    if (text.empty() || text.size() > 6) return false;
    number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
    }
    return true;
}
