/*
 * Replaces only the painting of a Qt button, handing its pressed and focus states to
 * DrawPushButton.
 */
#include "ui/dialogs/qt_push_button.h"

#include <QPainter>

#include "dialogs/push_button.h"
#include "ui/paint/qt_canvas.h"

CQtPushButton::CQtPushButton(const std::string& caption, int textHeight, const std::optional<CFontSpec>& font,
                             QWidget* parent)
    : QPushButton(FromLatin1(caption), parent), m_caption(caption), m_textHeight(textHeight), m_font(font) {
    setFocusPolicy(Qt::StrongFocus);
}

void CQtPushButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette colors = palette();
    CQtCanvas canvas(painter, *this, &colors);
    // QRect's right() and bottom() lie on the last pixel, hence the + 1: a button 80 wide passes
    // 80, not 79.
    const QRect r = rect();
    DrawPushButton(canvas, {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, m_caption, m_textHeight,
                   m_font ? &*m_font : nullptr, {isDown(), hasFocus()});
}
