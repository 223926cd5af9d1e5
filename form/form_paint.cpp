// The form's drawing requests: a whole repaint, one field or a run of
// fields redrawn, and the panel's values.
#include <algorithm>

#include "app/document.h"
#include "form/field_binding.h"
#include "form/form_view.h"
#include "platform/format.h"

// Does nothing while there is no surface, so callers need not test for one. The canvas is meant
// for use only inside draw, between BeginDraw and EndDraw.
void CRoskView::WithCanvas(const std::function<void(CCanvas&)>& draw) {
    if (!m_surface) return;
    CCanvas& canvas = m_surface->BeginDraw();
    draw(canvas);
    m_surface->EndDraw();
}

void CRoskView::Paint(CCanvas& canvas) {
    HideCaret();
    HideBoxesWithoutFee();
    m_painter.PaintPaper(canvas);
    HideCaret();
    m_painter.PaintFields(canvas, m_regionField, m_form.widths, [this] { SetPanelTexts(); });
    PlaceCaret();
}

void CRoskView::Repaint() {
    WithCanvas([this](CCanvas& canvas) { Paint(canvas); });
}

void CRoskView::SetPanelTexts() {
    CRoskDoc& document = Document();
    for (EFormField field : kShowCounts) Field(field).SetText(Format("%d", document.Counter(CounterOf(field))));
    Field(EFormField::TotalPaid).SetText(MoneyText(document.PaidSum()));
    Field(EFormField::TotalDue).SetText(MoneyText(document.DueSum()));
    // What the clerk is typing into Paid or Due stays until it is stored.
    if (m_form.current != EFormField::Paid) ShowRecord(EFormField::Paid);
    if (m_form.current != EFormField::Due) ShowRecord(EFormField::Due);
    CMoney paid = m_binding.entry.Paid();
    CMoney due = m_binding.entry.Due();
    for (const CCat* entry : m_confirmList) {
        paid += entry->Paid();
        due += entry->Due();
    }
    Field(EFormField::ConfirmCount).SetText(Format("%d", static_cast<int>(m_confirmList.Size())));
    Field(EFormField::ConfirmPaid).SetText(MoneyText(paid));
    Field(EFormField::ConfirmDue).SetText(MoneyText(due));
}

void CRoskView::RedrawField(EFormField field) {
    if (!IsDefined(field)) return;
    const bool caret = m_caretShown;
    HideCaret();
    WithCanvas([&](CCanvas& canvas) { m_painter.DrawField(canvas, field); });
    if (caret) PlaceCaret();
}

void CRoskView::RedrawCurrentField() {
    CRoskField& field = Field(m_form.current);
    field.KeepCaretVisible();
    HideCaret();
    WithCanvas([&](CCanvas& canvas) { m_painter.DrawField(canvas, m_form.current); });
    if (!field.HasSelection()) PlaceCaret();
    // Typing alone makes the form modified; a commit tells it apart from
    // what was on the form before.
    if (field.Modified() && !m_form.modified) {
        m_form.modified = true;
        m_form.modifiedByTypingOnly = true;
    }
}

void CRoskView::RedrawFields(EFormField first, EFormField last) {
    CommitField(EFormField::None);
    HideCaret();
    WithCanvas([&](CCanvas& canvas) {
        // In the colors of the full repaint: the window-text pen would leave
        // a black box around white fields and whiten the gray ones.
        for (int field = std::max(FieldNumber(first), kFirstField); field <= std::min(FieldNumber(last), kLastField);
             ++field)
            if (IsDefined(field)) m_painter.DrawField(canvas, FormField(field));
    });
    PlaceCaret();
}
