#pragma once
// The form area of the main window. It draws through a CQtCanvas and hands
// keys to its client; the caret it blinks is placed by the host.
#include <QTimer>
#include <QWidget>

#include "platform/window_client.h"

class CFormWidget : public QWidget {
    Q_OBJECT
public:
    explicit CFormWidget(QWidget* parent = nullptr);

    // Not owned; nullptr draws the empty form.
    void SetClient(CWindowClient* client) { m_client = client; }

    void CreateCaret(int width, int height);
    void ShowCaret(int x, int y);
    void HideCaret();
    bool CaretShown() const { return m_caretShown; }
    QRect CaretRect() const { return QRect(m_caretPos, m_caretSize); }

    QSize sizeHint() const override { return QSize(618, 416); }

    // What a Qt key press means to the form: the key, and the character it
    // types (0 for none).
    static CKeyPress KeyPressOf(const QKeyEvent& event);
    static int CharOf(const QKeyEvent& event);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Blink();

    CWindowClient* m_client = nullptr;
    QTimer m_blink;
    QPoint m_caretPos;
    QSize m_caretSize{2, 12};
    bool m_caretShown = false;
    bool m_caretOn = false;
};
