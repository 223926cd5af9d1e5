#include "form/form_view.h"

#include "app/document.h"
#include "app/rosk_app.h"
#include "day/day_of_show.h"
#include "dialogs/main_window.h"
#include "model/fee_schedule.h"
#include "platform/host.h"

CRoskView::CRoskView(CRoskApp& app, CHost& host) : m_app(app), m_host(host) {
    for (CRoskField& field : m_fields) field.SetWidths(&m_widths);
    LayOut();
    // The captions belong to fields 63 to 68.
    for (int i = 0; i < 6; ++i) Field(63 + i).SetText(kButtonCaptions[i]);
    // Confirmations go to the owner unless the clerk says otherwise.
    Field(44).SetText("x");
    m_logo.Load(kLogoFileName);
}

CRoskView::~CRoskView() = default;

CRoskDoc& CRoskView::Document() { return m_app.Document(); }

// Scale and fonts are read afresh from the application, so this has to run again whenever one of
// them changes, followed by a repaint.
void CRoskView::LayOut() {
    m_scaling = FormScaling(m_app.GetScale());
    m_fonts.caption = m_app.GetRoleFont(EFontRole::Caption);
    m_fonts.mark = m_app.GetRoleFont(EFontRole::Mark);
    m_fonts.panel = m_app.GetRoleFont(EFontRole::Panel);
    m_fonts.field = m_app.GetRoleFont(EFontRole::Field);
    LayOutFields(m_fields, m_scaling, m_fonts);
    // The window takes the new scale's size; a real window tells its own.
    const CSize size = ClientSizeForScale(m_scaling.scale);
    m_windowWidth = size.width;
    m_windowHeight = size.height;
}

void CRoskView::Resized(int width, int height) {
    m_windowWidth = width;
    m_windowHeight = height;
}

// Boxes for fees the show does not charge are hidden; a fee set in Show
// Info brings its box back at the next whole repaint.
void CRoskView::HideBoxesWithoutFee() {
    const CShow& show = Document().Show();
    Field(92).SetFlag(kFieldHidden, show.Fee(kFeeHhpEntry).IsZero());
    Field(93).SetFlag(kFieldHidden, show.Fee(kFeeSpecialEntry).IsZero());
}

void CRoskView::OnInitialUpdate() {
    HideBoxesWithoutFee();
    DayOfShowOnFirstUpdate();
    m_app.ShowCheckMarks();
    Repaint();
}

void CRoskView::OnActivateView(bool active) {
    if (!active) {
        HideCaret();
        m_active = false;
        return;
    }
    m_active = true;
    // Back from Save As's file choice: the show day follows the new name.
    if (m_dayOfShow) m_dayOfShow->FollowRename();
    // Only the caret comes back: a selection the form made on entering the
    // field (a Save check's landing, say) is what the clerk types over.
    PlaceCaret();
    m_app.OnActivate();
}

void CRoskView::BeforeReload() { m_confirmList.Clear(); }

void CRoskView::DocumentChanged() {
    LoadDayOfShow();
    m_confirmList.Clear();
    LayOut();
    m_formModified = false;
    ClearForm();
}

// CommitField has the last word on where to go. If it returns the current field or an undefined
// one, the clerk stays put and Enter is not called.
void CRoskView::GoToField(int field) {
    if (!IsDefined(field)) return;
    HideCaret();
    const int target = CommitField(field);
    if (IsDefined(target) && target != m_current) {
        m_current = target;
        Field(m_current).Enter();
        RedrawField(m_current);
    }
    PlaceCaret();
}

int CRoskView::CommitField(int target) {
    CRoskField& field = Field(m_current);
    if (target != m_current && field.Leave()) {
        RedrawField(m_current);
    } else if (field.HasSelection()) {
        field.ClearSelection();
        RedrawField(m_current);
    }
    if (target == m_current || !field.Modified()) return target;
    m_modifiedBeforeCommit = m_formModified && !m_modifiedByTypingOnly;
    MarkFormModified();
    field.SetModified(false);
    return StoreField(m_current, target);
}

void CRoskView::HideCaret() {
    if (!m_caretShown) return;
    m_host.HideCaret();
    m_caretShown = false;
}

void CRoskView::PlaceCaret() {
    const CRoskField& field = Field(m_current);
    // A selection and a caret are not shown together; a field that is not editable gets none.
    if (!IsEditable(m_current) || !m_active || m_caretSuppressed || field.HasSelection()) {
        HideCaret();
        return;
    }
    const CRect& r = field.TextRect();
    m_host.CreateCaret(2, m_scaling.lineHeight - 1);
    m_host.ShowCaret(r.left + field.CaretOffset() - 1, r.top);
    m_caretShown = true;
}

void CRoskView::KeyDown(const CKeyPress& key) {
    // Char receives only the code, so shift is kept for it here. Shift+Tab depends on this:
    // KeyDown does nothing more with Tab, and Char(9) then passes the shift on to the field.
    m_shiftAtKey = key.shift;
    switch (key.key) {
        case EKey::F1:
            if (key.shift)
                m_helpMode = true;
            else
                RunCommand(EFormCommand::Help);
            return;
        case EKey::Home:
        case EKey::End:
        case EKey::Left:
        case EKey::Right:
        case EKey::Up:
        case EKey::Down:
        case EKey::Insert:
        case EKey::Delete: break;
        // Keys that type a character, and Tab, Enter, Escape and Backspace, act through Char
        // instead.
        default: return;
    }
    // The keypad's keys of the same names are left alone.
    if (key.keypad) return;
    ActOn(Field(m_current).OnKeyDown(key.key, key.shift, m_host));
}

void CRoskView::Char(int code) {
    if (code == '|') {
        HideCaret();
        m_host.MessageBox(kReservedBarMessage, EButtons::Ok, EIcon::Stop);
        PlaceCaret();
        return;
    }
    // The first key of a new entry; the key still goes in, for a clerk who
    // calls up an entry of the show by its number.
    TellIfShowFull();
    const CKeyResult result = Field(m_current).OnChar(code, m_shiftAtKey, m_host);
    m_shiftAtKey = false;
    m_caretSuppressed = false;
    ActOn(result);
}

void CRoskView::ActOn(const CKeyResult& result) {
    switch (result.action) {
        case EKeyAction::Nothing: return;
        case EKeyAction::Repaint: RedrawCurrentField(); return;
        case EKeyAction::MoveCaret: PlaceCaret(); return;
        case EKeyAction::GoTo:
            // A move to the same field is dropped without even a redraw.
            if (result.field == m_current) return;
            RedrawCurrentField();
            GoToField(result.field);
            return;
        case EKeyAction::GoBackAndDelete: {
            RedrawCurrentField();
            GoToField(result.field);
            // The last character goes, not the whole text that entering selected.
            Field(m_current).ClearSelection();
            // The result is ignored, so one Backspace goes back one field at most, whatever the
            // field reached asks for.
            Field(m_current).OnChar(8, false, m_host);
            RedrawCurrentField();
            return;
        }
        case EKeyAction::RecallDone: {
            RedrawCurrentField();
            const int next = Field(m_current).Next();
            GoToField(next);
            // Committing may have led elsewhere, so the recall runs only if the clerk really
            // arrived in field 17.
            if (next == 17 && m_current == 17) RecallSameOwner();
            return;
        }
    }
}

// Insert in the owner's area code brings back the previous entry's owner:
// the phone number, then the owner itself when it can be found.
void CRoskView::RecallSameOwner() {
    CRoskField& phone = Field(17);
    if (!phone.RestorePrevious()) return;
    phone.SetModified(true);
    // With no earlier owner, or with a name already on the form, only the phone number comes back.
    // It was marked as modified above, so moving on stores it as if it had been typed.
    if (m_lastOwnerId == 0 || !m_owner.Name().empty()) {
        RedrawField(17);
        GoToField(phone.Next());
        return;
    }
    // With entries in the confirmation list, the owner is loaded directly by id and the phone
    // lookup is skipped.
    if (!m_confirmList.IsEmpty()) {
        LoadOwner(m_lastOwnerId);
        GoToField(29);
        return;
    }
    const CPerson* person = Document().People().FindById(m_lastOwnerId);
    RedrawField(17);
    // An owner of another show is not here to be recalled: the clerk
    // goes on to type the name.
    if (!person) {
        GoToField(15);
        return;
    }
    // The lookup takes no argument, so the number is put into m_owner first; what it returns is
    // the field to go to.
    m_owner.SetPhone(person->Phone());
    GoToField(LookUpOwnerByPhone());
}

bool CRoskView::IsCommandEnabled(EFormCommand command) const {
    const CRoskField& field = Field(m_current);
    switch (command) {
        case EFormCommand::Cut:
        case EFormCommand::Copy: return field.HasSelection();
        case EFormCommand::Paste: return IsEditable(m_current) && m_host.HasClipboardText();
        case EFormCommand::Undo: return IsEditable(m_current) && field.CanUndo();
        default: return true;
    }
}

void CRoskView::RunCommand(EFormCommand command) {
    CRoskField& field = Field(m_current);
    switch (command) {
        case EFormCommand::Undo:
            if (IsEditable(m_current) && field.Undo()) RedrawCurrentField();
            return;
        case EFormCommand::Copy: field.Copy(m_host); return;
        case EFormCommand::Cut:
            if (!IsEditable(m_current)) return;
            if (field.Cut(m_host)) RedrawCurrentField();
            return;
        case EFormCommand::Paste:
            if (!IsEditable(m_current)) return;
            if (field.Paste(m_host)) RedrawCurrentField();
            return;
        case EFormCommand::PasteEntryData:
            HideCaret();
            m_host.MessageBox(kPasteEntryNotSupported, EButtons::Ok, EIcon::Stop);
            PlaceCaret();
            return;
        case EFormCommand::Help: m_host.OpenHelpTopic(kHelpTopicBase + m_current); return;
        default: RunEntryCommand(command, 0); return;
    }
}
