// The mouse on the form: placing the caret, drag selection, the buttons,
// the clicks on display-only fields and the small clipboard menu.
#include "form/form_view.h"
#include "platform/host.h"

// Help mode is served first, then the right button, then the left. A left press only starts
// things: display-only fields, buttons among them, act in MouseUp.
void CRoskView::MouseDown(int x, int y, EMouseButton button) {
    const EFormField field = FieldAt(x, y);
    if (m_helpMode) {
        // Help mode takes the next click: a click outside every field gives no topic.
        m_helpMode = false;
        if (field != EFormField::None) m_host.OpenHelpTopic(kHelpTopicBase + FieldNumber(field));
        return;
    }
    if (field == EFormField::None) return;
    if (button == EMouseButton::Right) {
        // A field that cannot be edited has nothing to cut or paste, so a right click goes
        // straight to its help.
        if (!IsEditable(field)) {
            m_host.OpenHelpTopic(kHelpTopicBase + FieldNumber(field));
            return;
        }
        ShowContextMenu(field, x, y);
        return;
    }
    HideCaret();
    // Kept for display-only fields as well, since MouseUp runs an action only if the release is
    // over this same field.
    m_pressed = field;
    CRoskField& pressed = Field(field);
    if (pressed.Is(kFieldButton)) {
        pressed.SetPressed(true);
        RedrawField(field);
    }
    if (!IsEditable(field)) return;
    // Must be read before GoToField, which makes the field current.
    const bool entering = m_form.current != field;
    GoToField(field);
    if (m_form.current != field) return;  // the commit sent the clerk elsewhere
    HideCaret();
    m_downX = x;
    // If entering the field left a selection in it, the click keeps that selection and does not
    // place the caret. MouseMove gives it up once the pointer really drags, which is why the
    // starting x is stored.
    m_clickSelects = entering && pressed.HasSelection();
    if (m_clickSelects) {
        m_host.CaptureMouse(true);
        m_dragging = true;
        return;
    }
    pressed.ClearSelection();
    pressed.SetCaretFromX(x);
    // Anchor and caret start at the same spot, so later moves of the caret stretch the selection
    // from here.
    pressed.SetAnchor(pressed.Caret());
    RedrawField(field);
    m_host.CaptureMouse(true);
    m_dragging = true;
}

void CRoskView::MouseMove(int x, int y) {
    if (m_dragging && IsEditable(m_pressed) && m_pressed == m_form.current) {
        m_host.SetCursor(ECursor::IBeam);
        CRoskField& field = Field(m_pressed);
        if (m_clickSelects) {
            // Measured on a copy, so the real caret and selection survive a small tremble. Only
            // when the start and the present x fall on different caret positions does it count as
            // a drag.
            CRoskField trial = field;
            trial.SetCaretFromX(m_downX);
            const int from = trial.Caret();
            trial.SetCaretFromX(x);
            if (trial.Caret() == from) return;
            // A drag after all: the selection runs from where the button went down.
            m_clickSelects = false;
            field.ClearSelection();
            field.SetCaretFromX(m_downX);
            field.SetAnchor(field.Caret());
        }
        const int caret = field.Caret();
        const int first = field.FirstVisible();
        field.SetCaretFromX(x);
        // The first visible character is compared too, because the text can scroll while the caret
        // stays put.
        if (field.Caret() != caret || field.FirstVisible() != first) RedrawField(m_pressed);
        return;
    }
    const EFormField over = FieldAt(x, y);
    m_host.SetCursor(IsEditable(over) ? ECursor::IBeam : ECursor::Arrow);
    // A held button follows the pointer: it comes up when the pointer leaves it and goes down
    // again on return.
    if (m_pressed != EFormField::None && Field(m_pressed).Is(kFieldButton)) {
        CRoskField& button = Field(m_pressed);
        const bool in = over == m_pressed;
        if (button.Pressed() != in) {
            button.SetPressed(in);
            RedrawField(m_pressed);
        }
    }
}

void CRoskView::MouseUp(int x, int y) {
    // The member is cleared at once and the rest works on the copy, so whatever runs below finds
    // no press under way.
    const EFormField pressed = m_pressed;
    m_pressed = EFormField::None;
    // False if the pointer had slid off the button, which MouseMove has then already drawn as up.
    if (pressed != EFormField::None && Field(pressed).Pressed()) {
        Field(pressed).SetPressed(false);
        RedrawField(pressed);
    }
    // Ends every press that captured the mouse in MouseDown, whether it became a drag or not. The
    // caret is set from x only when nothing is selected, so a selection kept or dragged out
    // survives the release.
    if (m_dragging) {
        m_dragging = false;
        m_clickSelects = false;
        m_host.CaptureMouse(false);
        m_caretSuppressed = false;
        CRoskField& field = Field(m_form.current);
        if (!field.HasSelection() && pressed == m_form.current) field.SetCaretFromX(x);
        PlaceCaret();
        return;
    }
    const EFormField over = FieldAt(x, y);
    if (over == EFormField::None) return;
    m_caretSuppressed = false;
    // A display-only field acts only when pressed and released in the same place; sliding to
    // another field before letting go cancels it and returns to the current field.
    if (over == pressed && !IsEditable(over)) {
        RunFieldAction(over);
        GoToField(m_form.current);
    } else if (over != pressed) {
        GoToField(m_form.current);
    }
}

// What the buttons do and what the panel's totals count, with their keys.
std::string CRoskView::ToolTipAt(int x, int y) const {
    const EFormField field = FieldAt(x, y);
    // Catches the plain class counts before the switch. The grand total and the three combined
    // counts are left out because they have texts of their own below.
    if (IsIn(field, kShowCounts) && field != EFormField::CountTotal && field != EFormField::CountAbKittens &&
        field != EFormField::CountAbChampionship && field != EFormField::CountAbPremiership)
        return "Entries of the show in this class, as saved";
    switch (field) {
        case EFormField::ClearButton: return "Clear Form (F2): empties the form for the next entry";
        case EFormField::SaveButton: return "Save Entry (F3): checks the entry and saves it into the show";
        case EFormField::ConfirmButton:
            return "Confirm Entry (F4): saves the entry, adds it to the confirm list and clears the form";
        case EFormField::PrintButton: return "Print Confirmed (F5): prints the confirmations of the entries waiting";
        case EFormField::CatsButton: return "Cats: the list of the show's entries";
        case EFormField::OwnersButton: return "Owners: the list of the show's owners";
        case EFormField::CountTotal: return "All entries of the show; click for the show summary";
        case EFormField::CountAbKittens:
        case EFormField::CountAbChampionship:
        case EFormField::CountAbPremiership: return "Entries of the show in these classes together, as saved";
        case EFormField::TotalPaid: return "Paid on all entries of the show; click for the funds report";
        case EFormField::TotalDue: return "Due on all entries of the show";
        case EFormField::Paid: return "Paid on this entry";
        case EFormField::Due: return "Due on this entry";
        case EFormField::ConfirmCount:
            return "Entries waiting in the confirm list (Print Confirmed F5, Email Confirmed F11)";
        case EFormField::ConfirmPaid: return "Paid on the entries waiting in the confirm list and on this one";
        case EFormField::ConfirmDue: return "Due on the entries waiting in the confirm list and on this one";
        default: return {};
    }
}

void CRoskView::ShowContextMenu(EFormField field, int x, int y) {
    HideCaret();
    m_host.SetCursor(ECursor::Arrow);
    // The right click does not move to the field, and the clipboard commands act on the current
    // one, so they are offered only if the two are the same.
    const bool current = field == m_form.current;
    const std::vector<CMenuItem> items = {
        {"Cu&t", current && IsCommandEnabled(EFormCommand::Cut)},
        {"&Copy", current && IsCommandEnabled(EFormCommand::Copy)},
        {"&Paste", current && IsCommandEnabled(EFormCommand::Paste)},
        {"", true},
        {"&Help", true},
    };
    const int choice = m_host.PopupMenu(x, y - 20, items);
    m_host.SetCursor(ECursor::IBeam);
    // A selection stands in for the caret, so the caret comes back only without one.
    if (!Field(m_form.current).HasSelection()) PlaceCaret();
    // The choice is the position in the list, separator included: the blank line is 3, which makes
    // Help 4. Other values do nothing.
    switch (choice) {
        case 0: RunCommand(EFormCommand::Cut); break;
        case 1: RunCommand(EFormCommand::Copy); break;
        case 2: RunCommand(EFormCommand::Paste); break;
        // Help is for the field under the click, which need not be the current one.
        case 4: m_host.OpenHelpTopic(kHelpTopicBase + FieldNumber(field)); break;
        default: break;
    }
}
