/*
 * Edits one line of text through three indexes into it: the caret, the selection's anchor (-1 for
 * none) and the first visible character. OnChar and OnKeyDown change these and answer with a
 * CKeyResult, which leaves repainting and moving to another field to the caller. An edit calls
 * RememberForUndo before it touches the text, since that copies the state as it stands; Enter,
 * Leave and SetText discard the copy. The shared width table turns the indexes into device units
 * for scrolling, centring and mouse clicks.
 */
#include "form/rosk_field.h"

#include <algorithm>
#include <cctype>

#include "platform/format.h"
#include "platform/host.h"

// The text survives a new definition, so the caret returns to 0, an index that is valid for
// whatever text is there. A length of 200 is cut to 127, a negative one becomes 0.
void CRoskField::Define(const CFieldShape& shape) {
    m_shape = shape;
    m_shape.maxLength = std::clamp(shape.maxLength, 0, kFieldTextLimit);
    m_caret = 0;
    m_anchor = -1;
    m_firstVisible = 0;
}

void CRoskField::SetFlag(EFieldFlag flag, bool on) {
    if (on)
        m_shape.flags |= flag;
    else
        m_shape.flags &= ~static_cast<unsigned>(flag);
}

// The replaced text becomes the one that Insert and RestorePrevious bring back; typing does not
// change it. The modified mark is cleared because the text comes from the caller, not from an
// edit.
void CRoskField::SetText(const std::string& text) {
    ForgetUndo();
    m_previousText = m_text;
    m_text = text.substr(0, kFieldTextLimit);
    m_caret = static_cast<int>(m_text.size());
    m_firstVisible = 0;
    m_anchor = -1;
    m_modified = false;
}

// Anchor 0 with the caret at the end selects the whole text, so the first character typed replaces
// it. An empty text has nothing to select and gets no anchor.
void CRoskField::Enter() {
    ForgetUndo();
    m_modified = false;
    m_caret = static_cast<int>(m_text.size());
    m_firstVisible = 0;
    m_anchor = m_text.empty() ? -1 : 0;
}

// The modified mark is left alone, so the caller can still ask for it afterwards.
bool CRoskField::Leave() {
    ForgetUndo();
    if (m_anchor == -1 && m_firstVisible == 0) return false;
    m_anchor = -1;
    m_caret = 0;
    m_firstVisible = 0;
    return true;
}

// Works only on an emptied field, and unlike the Insert key it neither marks the field modified
// nor can be undone.
bool CRoskField::RestorePrevious() {
    if (!m_text.empty() || m_previousText.empty()) return false;
    ForgetUndo();
    m_text = m_previousText;
    m_caret = static_cast<int>(m_text.size());
    m_firstVisible = 0;
    m_anchor = -1;
    return true;
}

// The right and bottom edges are outside, so two frames that share an edge never both claim a
// point on it.
bool CRoskField::HitTest(int x, int y) const {
    const CRect& r = m_shape.frame;
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// A character that the table does not hold (one above 127, pasted in) is
// measured as a wide one, so that the caret never runs past the box.
int CRoskField::CharWidth(unsigned char c) const {
    if (!m_widths) return 0;
    return (*m_widths)[c < 128 ? c : 'W'];
}

int CRoskField::WidthOf(int from, int to) const {
    int width = 0;
    to = std::min(to, static_cast<int>(m_text.size()));
    for (int i = std::max(from, 0); i < to; ++i) width += CharWidth(static_cast<unsigned char>(m_text[i]));
    return width;
}

// A last field, with a previous but no next, stays where it is. A field with neither neighbour
// leads to 2, the form's kFirstCycleField.
CKeyResult CRoskField::GoNext() const {
    if (m_shape.next != 0) return {EKeyAction::GoTo, m_shape.next};
    if (m_shape.previous == 0) return {EKeyAction::GoTo, 2};
    return {};
}

// Needs an anchor: with -1 the erase would start beyond the text and throw. The caret may be at
// either end, so in "ABCDE" anchor 4 and caret 1 remove "BCD" and leave the caret at 1.
void CRoskField::RemoveSelection() {
    const int low = std::min(m_anchor, m_caret);
    const int high = std::max(m_anchor, m_caret);
    m_text.erase(static_cast<size_t>(low), static_cast<size_t>(high - low));
    m_caret = low;
    m_anchor = -1;
}

CKeyResult CRoskField::OnChar(int code, bool shift, CHost& host) {
    if (Is(kFieldDisplayOnly)) {
        if (code == 9 && shift) return m_shape.previous ? CKeyResult{EKeyAction::GoTo, m_shape.previous} : CKeyResult{};
        if (code == 9 || code == 13) return GoNext();
        return {};
    }
    switch (code) {
        case 1:  // Ctrl+A: the whole text, as entering the field selects it
            if (m_text.empty()) return {};
            m_anchor = 0;
            m_caret = static_cast<int>(m_text.size());
            // Ends the run of typing. Otherwise Ctrl+A, End and another character would still
            // count as the same edit.
            m_typingEnd = -1;
            return {EKeyAction::Repaint};
        case 8:
            if (HasSelection()) {
                Cut(host);
                return {EKeyAction::Repaint};
            }
            if (m_caret > 0) {
                RememberForUndo(false);
                m_text.erase(static_cast<size_t>(m_caret - 1), 1);
                --m_caret;
                m_anchor = -1;
                m_modified = true;
                return {EKeyAction::Repaint};
            }
            if (Is(kFieldBackToPrevious) && m_text.empty() && m_shape.previous)
                return {EKeyAction::GoBackAndDelete, m_shape.previous};
            return {};
        case 9:
            if (shift) return m_shape.previous ? CKeyResult{EKeyAction::GoTo, m_shape.previous} : CKeyResult{};
            return GoNext();
        case 13: return GoNext();
        // Esc empties the field as one edit, so Undo brings the text back.
        case 27:
            RememberForUndo(false);
            m_text.clear();
            m_caret = 0;
            m_firstVisible = 0;
            m_anchor = -1;
            m_modified = true;
            return {EKeyAction::Repaint};
        default: break;
    }
    // Refused before the selection is looked at, so such a code leaves the selected text in place.
    if (code < 32 || code > 127) {
        host.SetStatusText(Format("unknown char, code = %u", static_cast<unsigned>(code)));
        return {};
    }
    // A selection goes before the character is looked at, so even a refused
    // character replaces it.
    bool cut = false;
    if (HasSelection()) {
        RememberForUndo(false);
        cut = CutSelection(host);
    }
    // An anchor equal to the caret is no selection yet, but would become one as soon as the caret
    // moves past the new character.
    m_anchor = -1;
    const CKeyResult refused = cut ? CKeyResult{EKeyAction::Repaint} : CKeyResult{};
    const bool digit = code >= '0' && code <= '9';
    if (Is(kFieldDigitsOnly) && !digit) return refused;
    if (Is(kFieldMoney) && !digit && code != '$' && code != '-' && code != '.') return refused;
    // Tested after the cut, so a full field still takes a character over its selection: with a
    // limit of 2 and "NY" selected, typing C gives "C".
    if (static_cast<int>(m_text.size()) >= m_shape.maxLength) return refused;
    char c = static_cast<char>(code);
    if (Is(kFieldUpperCase)) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Typed over a selection, the character belongs to the same edit as the cut.
    if (!cut) RememberForUndo(true);
    m_text.insert(static_cast<size_t>(m_caret), 1, c);
    ++m_caret;
    // Lets the next character join this edit. Typing "CA" over a selected "NY" is one edit, and a
    // single Undo shows "NY" selected again.
    m_typingEnd = m_caret;
    m_modified = true;
    if (Is(kFieldAutoAdvance) && static_cast<int>(m_text.size()) == m_shape.maxLength && m_shape.next)
        return {EKeyAction::GoTo, m_shape.next};
    return {EKeyAction::Repaint};
}

CKeyResult CRoskField::OnKeyDown(EKey key, bool shift, CHost& host) {
    const int length = static_cast<int>(m_text.size());
    if (key == EKey::Up) return m_shape.previous ? CKeyResult{EKeyAction::GoTo, m_shape.previous} : CKeyResult{};
    if (key == EKey::Down) return m_shape.next ? CKeyResult{EKeyAction::GoTo, m_shape.next} : CKeyResult{};
    if (Is(kFieldDisplayOnly)) return {};
    switch (key) {
        // With Shift they select from the caret to the start or the end;
        // without, they drop the selection, as every edit box does.
        case EKey::Home:
            // An anchor already set stays, so the selection turns around it: in "ABCD" with the
            // caret at 2, Shift+End selects "CD" and Shift+Home then selects "AB".
            m_anchor = shift ? (m_anchor == -1 ? m_caret : m_anchor) : -1;
            m_caret = 0;
            m_firstVisible = 0;
            return {EKeyAction::Repaint};
        case EKey::End:
            m_anchor = shift ? (m_anchor == -1 ? m_caret : m_anchor) : -1;
            m_caret = length;
            m_firstVisible = 0;
            return {EKeyAction::Repaint};
        case EKey::Left:
            if (m_caret == 0) return {};
            if (shift) {
                if (m_anchor == -1) m_anchor = m_caret;
                --m_caret;
                return {EKeyAction::Repaint};
            }
            if (HasSelection()) {
                // The caret goes to the selection's near end instead of moving one step: with
                // anchor 1 and caret 3, Left gives 1 and Right gives 3.
                if (m_anchor < m_caret) m_caret = m_anchor;
                m_anchor = -1;
                return {EKeyAction::Repaint};
            }
            m_anchor = -1;
            --m_caret;
            // A caret still in the visible part can move without redrawing the text.
            return {m_caret < m_firstVisible ? EKeyAction::Repaint : EKeyAction::MoveCaret};
        case EKey::Right:
            if (m_caret == length) return {};
            if (shift) {
                if (m_anchor == -1) m_anchor = m_caret;
                ++m_caret;
                return {EKeyAction::Repaint};
            }
            if (HasSelection()) {
                if (m_anchor > m_caret) m_caret = m_anchor;
                m_anchor = -1;
                return {EKeyAction::Repaint};
            }
            // An anchor left at the caret by a click would otherwise turn
            // the move into a selection.
            m_anchor = -1;
            ++m_caret;
            return {EKeyAction::Repaint};
        case EKey::Insert:
            if (m_previousText.empty()) return {};
            RememberForUndo(false);
            m_text = m_previousText;
            m_caret = static_cast<int>(m_text.size());
            m_firstVisible = 0;
            m_anchor = -1;
            m_modified = true;
            return {EKeyAction::RecallDone};
        case EKey::Delete:
            if (HasSelection()) {
                Cut(host);
                return {EKeyAction::Repaint};
            }
            if (m_caret >= length) return {};
            RememberForUndo(false);
            m_text.erase(static_cast<size_t>(m_caret), 1);
            m_anchor = -1;
            m_modified = true;
            return {EKeyAction::Repaint};
        default: return {};
    }
}

void CRoskField::Copy(CHost& host) const {
    if (!HasSelection()) return;
    const int low = std::min(m_anchor, m_caret);
    const int high = std::max(m_anchor, m_caret);
    host.SetClipboardText(m_text.substr(static_cast<size_t>(low), static_cast<size_t>(high - low)));
}

bool CRoskField::Cut(CHost& host) {
    if (HasSelection()) RememberForUndo(false);
    return CutSelection(host);
}

// Leaves saving the undo state to the caller, which may need the cut and what follows it to be one
// edit. Copy must come before RemoveSelection, which drops the anchor.
bool CRoskField::CutSelection(CHost& host) {
    if (!HasSelection()) {
        m_anchor = -1;
        return false;
    }
    Copy(host);
    RemoveSelection();
    KeepCaretVisible();
    m_modified = true;
    return true;
}

bool CRoskField::Paste(CHost& host) {
    if (!host.HasClipboardText()) return false;
    // Taken before the cut below, which puts the selected text on the clipboard in place of what
    // is to be pasted.
    const std::string taken = host.ClipboardText().substr(0, kFieldTextLimit);
    const bool cut = HasSelection();
    if (cut) {
        RememberForUndo(false);
        CutSelection(host);
    }
    m_anchor = -1;
    // Filtered before it is cut to the field's length, so that "12-34"
    // pasted into a four-digit year gives the year.
    std::string filtered;
    for (char c : taken) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (Is(kFieldDigitsOnly)) {
            if (c >= '0' && c <= '9') filtered += c;
        } else if (c != '|') {
            filtered += Is(kFieldUpperCase) ? static_cast<char>(std::toupper(u)) : c;
        }
    }
    filtered.resize(std::min(filtered.size(), static_cast<size_t>(m_shape.maxLength)));
    if (filtered.empty()) return false;
    if (!cut) RememberForUndo(false);
    const size_t caret = static_cast<size_t>(m_caret);
    std::string text = m_text.substr(0, caret) + filtered + m_text.substr(caret);
    text.resize(std::min(text.size(), static_cast<size_t>(kFieldTextLimit)));
    m_text = text;
    // Text beyond the limit is cut off, so the caret is held back too: 10 characters pasted at 120
    // would put it at 130, and it stops at 127.
    m_caret = std::min(static_cast<int>(caret + filtered.size()), kFieldTextLimit);
    KeepCaretVisible();
    m_modified = true;
    return true;
}

// Keeps the older state while a run of typing goes on. After "AB", Left and "C", the caret was at
// 1 and not 2, so "C" is an edit of its own and Undo gives "AB".
void CRoskField::RememberForUndo(bool typing) {
    const bool goesOn = typing && m_undo.valid && m_typingEnd == m_caret && m_anchor == -1;
    m_typingEnd = -1;
    if (goesOn) return;
    m_undo = {m_text, m_caret, m_anchor, m_firstVisible, true};
}

void CRoskField::ForgetUndo() {
    m_undo.valid = false;
    m_typingEnd = -1;
}

bool CRoskField::Undo() {
    if (!m_undo.valid || Is(kFieldDisplayOnly)) return false;
    CEditState now{m_text, m_caret, m_anchor, m_firstVisible, true};
    m_text = m_undo.text;
    m_caret = m_undo.caret;
    m_anchor = m_undo.anchor;
    m_firstVisible = m_undo.firstVisible;
    // The state just left takes the place of the one restored, which is how a second Undo brings
    // the edit back.
    m_undo = now;
    m_typingEnd = -1;
    m_modified = true;
    KeepCaretVisible();
    return true;
}

// Scrolls no further than needed: with characters 10 wide, a box of 50 and the caret at 8, the
// first visible character goes from 0 to 3.
void CRoskField::KeepCaretVisible() {
    if (m_caret < m_firstVisible) m_firstVisible = m_caret;
    const int width = m_shape.textRect.Width();
    while (m_firstVisible < m_caret && WidthOf(m_firstVisible, m_caret) > width) ++m_firstVisible;
}

// Text of width 30 in a box of 50 starts at 10. Text that fills the box or is wider starts at the
// left edge.
int CRoskField::CentringOffset() const {
    if (m_shape.align != EFieldAlign::Centre) return 0;
    const int visible = VisibleWidth();
    const int width = m_shape.textRect.Width();
    return visible < width ? (width - visible) / 2 : 0;
}

int CRoskField::CaretOffset() const { return WidthOf(m_firstVisible, m_caret) + CentringOffset(); }

// A point outside the rectangle scrolls by one character and is then moved to the edge, so
// repeated calls go on scrolling. The anchor is not touched.
void CRoskField::SetCaretFromX(int x) {
    const CRect& r = m_shape.textRect;
    if (x > r.right) {
        if (VisibleWidth() > r.Width()) ++m_firstVisible;
        x = r.right;
    }
    x -= r.left;
    if (x < 0) {
        if (m_firstVisible > 0) --m_firstVisible;
        x = 0;
    }
    x -= CentringOffset();
    int sum = 0;
    const int length = static_cast<int>(m_text.size());
    for (int i = m_firstVisible; i < length; ++i) {
        const int w = CharWidth(static_cast<unsigned char>(m_text[i]));
        // The caret goes to the nearer side of a character: with widths of 10, x 14 gives index 1
        // and x 16 gives index 2.
        if (sum + w / 2 >= x) {
            m_caret = i;
            return;
        }
        sum += w;
    }
    m_caret = length;
}
