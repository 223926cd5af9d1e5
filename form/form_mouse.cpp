// The mouse on the form: placing the caret, drag selection, the buttons,
// the clicks on display-only fields and the small clipboard menu.
#include "form/form_view.h"
#include "platform/host.h"

int CRoskView::FieldAt(int x, int y) const {
    for (int field = kFirstField; field <= kLastField; ++field)
        if (IsDefined(field) && Field(field).HitTest(x, y)) return field;
    return 0;
}

void CRoskView::MouseDown(int x, int y, EMouseButton button) {
    const int field = FieldAt(x, y);
    if (m_helpMode) {
        // Help mode takes the next click: a click outside every field gives no topic.
        m_helpMode = false;
        if (field) m_host.OpenHelpTopic(kHelpTopicBase + field);
        return;
    }
    if (!field) return;
    if (button == EMouseButton::Right) {
        if (!IsEditable(field)) {
            m_host.OpenHelpTopic(kHelpTopicBase + field);
            return;
        }
        ShowContextMenu(field, x, y);
        return;
    }
    HideCaret();
    m_pressed = field;
    CRoskField& pressed = Field(field);
    if (pressed.Is(kFieldButton)) {
        pressed.SetPressed(true);
        RedrawField(field);
    }
    if (!IsEditable(field)) return;
    const bool entering = m_current != field;
    GoToField(field);
    if (m_current != field) return;  // the commit sent the clerk elsewhere
    HideCaret();
    m_downX = x;
    m_clickSelects = entering && pressed.HasSelection();
    if (m_clickSelects) {
        m_host.CaptureMouse(true);
        m_dragging = true;
        return;
    }
    pressed.ClearSelection();
    pressed.SetCaretFromX(x);
    pressed.SetAnchor(pressed.Caret());
    RedrawField(field);
    m_host.CaptureMouse(true);
    m_dragging = true;
}

void CRoskView::MouseMove(int x, int y) {
    if (m_dragging && IsEditable(m_pressed) && m_pressed == m_current) {
        m_host.SetCursor(ECursor::IBeam);
        CRoskField& field = Field(m_pressed);
        if (m_clickSelects) {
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
        if (field.Caret() != caret || field.FirstVisible() != first) RedrawField(m_pressed);
        return;
    }
    const int over = FieldAt(x, y);
    m_host.SetCursor(IsEditable(over) ? ECursor::IBeam : ECursor::Arrow);
    if (m_pressed && Field(m_pressed).Is(kFieldButton)) {
        CRoskField& button = Field(m_pressed);
        const bool in = over == m_pressed;
        if (button.Pressed() != in) {
            button.SetPressed(in);
            RedrawField(m_pressed);
        }
    }
}

void CRoskView::MouseUp(int x, int y) {
    const int pressed = m_pressed;
    m_pressed = 0;
    if (pressed && Field(pressed).Pressed()) {
        Field(pressed).SetPressed(false);
        RedrawField(pressed);
    }
    if (m_dragging) {
        m_dragging = false;
        m_clickSelects = false;
        m_host.CaptureMouse(false);
        m_caretSuppressed = false;
        CRoskField& field = Field(m_current);
        if (!field.HasSelection() && pressed == m_current) field.SetCaretFromX(x);
        PlaceCaret();
        return;
    }
    const int over = FieldAt(x, y);
    if (!over) return;
    m_caretSuppressed = false;
    if (over == pressed && !IsEditable(over)) {
        RunFieldAction(over);
        GoToField(m_current);
    } else if (over != pressed) {
        GoToField(m_current);
    }
}

void CRoskView::ShowContextMenu(int field, int x, int y) {
    HideCaret();
    m_host.SetCursor(ECursor::Arrow);
    const bool current = field == m_current;
    const std::vector<CMenuItem> items = {
        {"Cu&t", current && IsCommandEnabled(EFormCommand::Cut)},
        {"&Copy", current && IsCommandEnabled(EFormCommand::Copy)},
        {"&Paste", current && IsCommandEnabled(EFormCommand::Paste)},
        {"", true},
        {"&Help", true},
    };
    const int choice = m_host.PopupMenu(x, y - 20, items);
    m_host.SetCursor(ECursor::IBeam);
    if (!Field(m_current).HasSelection()) PlaceCaret();
    switch (choice) {
        case 0: RunCommand(EFormCommand::Cut); break;
        case 1: RunCommand(EFormCommand::Copy); break;
        case 2: RunCommand(EFormCommand::Paste); break;
        case 4: m_host.OpenHelpTopic(kHelpTopicBase + field); break;
        default: break;
    }
}
