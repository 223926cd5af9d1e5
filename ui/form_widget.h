#pragma once
// The form area of the main window. Its client draws through a CQtCanvas
// into a backing image, a whole repaint or one field at a time, and the
// widget shows that image; keys and the mouse go to the client as they
// come. The caret it blinks is placed by the host.
#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "platform/window_client.h"

class CQtCanvas;
class QPainter;

class CFormWidget : public QWidget, public CWindowSurface {
    Q_OBJECT
public:
    explicit CFormWidget(QWidget* parent = nullptr);
    ~CFormWidget() override;

    // Not owned; nullptr draws the empty form.
    void SetClient(CWindowClient* client);
    // The client draws everything again before the next paint.
    void InvalidateForm();

    // CWindowSurface.
    CCanvas& BeginDraw() override;
    void EndDraw() override;
    // What the window shows now.
    const QImage& Picture();

    void CreateCaret(int width, int height);
    void ShowCaret(int x, int y);
    void HideCaret();
    bool CaretShown() const { return m_caretShown; }
    QRect CaretRect() const { return QRect(m_caretPos, m_caretSize); }

    QSize sizeHint() const override { return QSize(618, 416); }

signals:
    // Where the caret now stands, for the window to scroll it into view.
    void CaretMoved(const QRect& caret);

public:
    // What a Qt key press means to the form: the key, and the character it
    // types (0 for none).
    static CKeyPress KeyPressOf(const QKeyEvent& event);
    static int CharOf(const QKeyEvent& event);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Blink();
    void EnsurePicture();

    QImage m_backing;
    bool m_stale = true;
    // The backing image was made anew: all of it is to be shown.
    bool m_newBacking = false;
    // The region of the paint event under way.
    QRegion m_painting;
    int m_drawDepth = 0;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<CQtCanvas> m_canvas;
    QPalette m_colors;

    CWindowClient* m_client = nullptr;
    QTimer m_blink;
    QPoint m_caretPos;
    QSize m_caretSize{2, 12};
    bool m_caretShown = false;
    bool m_caretOn = false;
};
