#include "ui/form_widget.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleHints>
#include <QToolTip>
#include <algorithm>

#include "ui/paint/qt_canvas.h"

namespace {
EKey KeyOf(int key) {
    switch (key) {
        case Qt::Key_Backspace: return EKey::Backspace;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return EKey::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return EKey::Enter;
        case Qt::Key_Escape: return EKey::Escape;
        case Qt::Key_Insert: return EKey::Insert;
        case Qt::Key_Delete: return EKey::Delete;
        case Qt::Key_Home: return EKey::Home;
        case Qt::Key_End: return EKey::End;
        case Qt::Key_Left: return EKey::Left;
        case Qt::Key_Right: return EKey::Right;
        case Qt::Key_Up: return EKey::Up;
        case Qt::Key_Down: return EKey::Down;
        case Qt::Key_PageUp: return EKey::PageUp;
        case Qt::Key_PageDown: return EKey::PageDown;
        default: break;
    }
    // One offset maps the whole range, so EKey must hold F1 to F12 in the same unbroken order:
    // Key_F3 gives EKey::F1 + 2.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return static_cast<EKey>(static_cast<int>(EKey::F1) + key - Qt::Key_F1);
    return EKey::Other;
}

bool IsModifierOnly(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock: return true;
        default: return false;
    }
}

// A key that types into a field: a character without Ctrl, Alt or the
// logo key, or Backspace. No command of the window has such a shortcut.
bool TypesIntoField(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const int key = event.key();
    if (key == Qt::Key_Backspace) return true;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return false;
    const QString text = event.text();
    if (text.size() != 1) return false;
    const char16_t code = text.at(0).unicode();
    return code >= 0x20 && code != 0x7f;
}
}  // namespace

CFormWidget::CFormWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers the whole widget, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The flash time is a full on and off cycle, so half of it is one phase: 1000 ms gives 500 ms.
    // The floor of 100 ms keeps a very small value from flooding the event loop.
    m_blink.setInterval(std::max(100, QGuiApplication::styleHints()->cursorFlashTime() / 2));
    connect(&m_blink, &QTimer::timeout, this, &CFormWidget::Blink);
    setMouseTracking(true);
}

CFormWidget::~CFormWidget() = default;

void CFormWidget::SetClient(CWindowClient* client) {
    m_client = client;
    InvalidateForm();
}

void CFormWidget::InvalidateForm() {
    m_stale = true;
    update();
}

CCanvas& CFormWidget::BeginDraw() {
    if (m_drawDepth++ == 0) {
        if (m_backing.size() != size() || m_backing.isNull()) {
            m_backing = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
            m_backing.fill(Qt::white);
            m_stale = true;
            m_newBacking = true;
        }
        m_colors = palette();
        m_painter = std::make_unique<QPainter>(&m_backing);
        m_canvas = std::make_unique<CQtCanvas>(*m_painter, m_backing, &m_colors);
        m_canvas->TrackDrawn();
    }
    return *m_canvas;
}

void CFormWidget::EndDraw() {
    if (--m_drawDepth > 0) return;
    // Only what the client drew is shown again: copying the whole picture
    // for each key would cost far more than the field's redraw.
    const QRegion drawn = m_newBacking ? QRegion(rect()) : m_canvas->Drawn();
    m_newBacking = false;
    m_canvas.reset();
    m_painter.reset();
    // What a paint event drew before it shows the picture needs no second paint.
    const QRegion rest = drawn - m_painting;
    if (!rest.isEmpty()) update(rest);
}

// A new size, or a client that asked for it, draws the whole form anew.
void CFormWidget::EnsurePicture() {
    if (!m_stale && m_backing.size() == size()) return;
    if (!m_client) return;
    m_stale = false;
    m_client->Resized(width(), height());
    CCanvas& canvas = BeginDraw();
    // BeginDraw marks the picture stale when it makes a new image, but the Paint below fills that
    // image. Left set, the flag would repeat the whole drawing at the next paint.
    m_stale = false;
    m_client->Paint(canvas);
    EndDraw();
}

const QImage& CFormWidget::Picture() {
    EnsurePicture();
    return m_backing;
}

void CFormWidget::resizeEvent(QResizeEvent* event) {
    m_stale = true;
    QWidget::resizeEvent(event);
}

// Qt's default double-click handler calls this too, so the second press of a double click reaches
// the client as another MouseDown.
void CFormWidget::mousePressEvent(QMouseEvent* event) {
    if (!m_client) return;
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) m_client->MouseDown(at.x(), at.y(), EMouseButton::Left);
    if (event->button() == Qt::RightButton) m_client->MouseDown(at.x(), at.y(), EMouseButton::Right);
}

void CFormWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!m_client) return;
    const QPoint at = event->position().toPoint();
    m_client->MouseMove(at.x(), at.y());
}

void CFormWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_client || event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    m_client->MouseUp(at.x(), at.y());
}

void CFormWidget::focusOutEvent(QFocusEvent* event) {
    // A message box or another window takes the keyboard: no caret
    // meanwhile; the window's activation brings the form back. A pop-up
    // menu leaves the window active, and the form hides its caret itself
    // before its own menu opens.
    if (m_client && event->reason() != Qt::PopupFocusReason) m_client->Activate(false);
    QWidget::focusOutEvent(event);
}

CKeyPress CFormWidget::KeyPressOf(const QKeyEvent& event) {
    CKeyPress press;
    const int key = event.key();
    press.key = KeyOf(key);
    // Qt's letter codes are those of the capitals, so the A key gives 'A' with or without Shift;
    // CharOf tells the case.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) press.character = 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) press.character = '0' + (key - Qt::Key_0);
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // KeyOf folds Key_Backtab into Tab, so the shift flag is what still tells Shift+Tab from Tab.
    press.shift = modifiers.testFlag(Qt::ShiftModifier) || key == Qt::Key_Backtab;
    press.ctrl = modifiers.testFlag(Qt::ControlModifier);
    press.keypad = modifiers.testFlag(Qt::KeypadModifier);
    return press;
}

int CFormWidget::CharOf(const QKeyEvent& event) {
    switch (KeyOf(event.key())) {
        case EKey::Backspace: return 8;
        case EKey::Tab: return 9;
        case EKey::Enter: return event.modifiers().testFlag(Qt::ControlModifier) ? 10 : 13;
        case EKey::Escape: return 27;
        case EKey::Other: break;
        default: return 0;  // navigation and function keys type nothing
    }
    // Ctrl with a letter types its control code (Ctrl+C is 3), whatever text
    // the platform sends; Ctrl+1 types nothing. Ctrl with Alt is AltGr and
    // types what the key shows.
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
    if (ctrl && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) return event.key() - Qt::Key_A + 1;
    const QString text = event.text();
    // No text, or a character that takes two UTF-16 units, types nothing.
    if (text.size() != 1) return 0;
    const char16_t code = text.at(0).unicode();
    if (ctrl && code >= 32) return 0;
    // Codes must fit in one byte: é (233) passes, the euro sign (8364) becomes 0.
    return code < 256 ? code : 0;
}

bool CFormWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const std::string text = m_client ? m_client->ToolTipAt(help->pos().x(), help->pos().y()) : std::string();
        if (text.empty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), QString::fromLatin1(text.c_str()), this);
        }
        return true;
    }
    // Taken by the form, a typing key skips Qt's search through every
    // shortcut of the window's menus, which it would make for each key.
    if (event->type() == QEvent::ShortcutOverride && TypesIntoField(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    // Qt would turn Tab and Shift+Tab into a focus change: the form wants
    // them as keys.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void CFormWidget::keyPressEvent(QKeyEvent* event) {
    if (IsModifierOnly(event->key())) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!m_client) return;
    // KeyDown comes first, then Char if the key types something: Enter sends both, an arrow key
    // only KeyDown.
    m_client->KeyDown(KeyPressOf(*event));
    if (int code = CharOf(*event)) m_client->Char(code);
}

void CFormWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (m_client) {
        m_painting = event->region();
        EnsurePicture();
        m_painting = QRegion();
        for (const QRect& part : event->region()) painter.drawImage(part.topLeft(), m_backing, part);
    } else {
        // The empty form: a white square on the button face, as the
        // smallest scale lays it out.
        const QPalette colors = palette();
        CQtCanvas canvas(painter, *this, &colors);
        canvas.FillRect({0, 0, width(), height()}, ESysColor::ButtonFace);
        canvas.FillRect({4, 8, 404, 408}, ESysColor::Window);
    }
    if (m_caretShown && m_caretOn) {
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(CaretRect(), Qt::white);
    }
}

void CFormWidget::CreateCaret(int width, int height) {
    // The old area is queued for repainting before the size changes, or a larger old caret could
    // leave a piece behind.
    update(CaretRect());
    m_caretSize = QSize(std::max(1, width), std::max(1, height));
}

void CFormWidget::ShowCaret(int x, int y) {
    // A hidden caret's place was asked to paint again when it was hidden.
    if (m_caretShown) update(CaretRect());
    m_caretPos = QPoint(x, y);
    m_caretShown = true;
    m_caretOn = true;
    m_blink.start();
    update(CaretRect());
    emit CaretMoved(CaretRect());
}

void CFormWidget::HideCaret() {
    m_caretShown = false;
    m_blink.stop();
    update(CaretRect());
}

void CFormWidget::Blink() {
    m_caretOn = !m_caretOn;
    update(CaretRect());
}
