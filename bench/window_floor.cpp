// window_floor WIDTH HEIGHT: the least a Qt window can do for a typed key,
// to hold the window program against. One top-level widget of the given
// size with a picture of its own; each key types its letter into (or,
// Backspace, takes the last off) a one-line field of the picture drawn
// anew, and asks for a paint of that field's rectangle only, which copies
// it from the picture, as the form widget does. No menus, no shortcuts, no
// status bar, no caret, no event filters: what is left is Qt's handling of
// the X key events, the key's dispatch, the paint and the flush to the X
// server. bench/window_keys.sh runs it with OTHER_BUILD "floor".
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
class CFloorWindow : public QWidget {
public:
    CFloorWindow(int width, int height) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
        setWindowTitle("Showrite floor");
        setFixedSize(width, height);
        m_picture = QImage(width, height, QImage::Format_RGB32);
        m_picture.fill(Qt::white);
        // The rectangle the form's name field shows again for a key: 377 by
        // 14 pixels on the form of 618 by 416, twice that on the largest.
        const int factor = std::max(1, width / 618);
        m_field = QRect(8 * factor, 12 * factor, 377 * factor, 14 * factor);
        // A name to start with: the fonts are then found before the first
        // key, as the form's are.
        m_text = "FELIX";
        DrawField();
    }

protected:
    bool event(QEvent* event) override {
        // Tab moves nothing here: it is a key like the others.
        if (event->type() == QEvent::KeyPress) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
        return QWidget::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Backspace)
            m_text.chop(1);
        else if (event->text().size() == 1 && event->text().at(0).isLetter())
            m_text += event->text().toUpper();
        else
            return;
        DrawField();
        update(m_field);
    }
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& part : event->region()) painter.drawImage(part.topLeft(), m_picture, part);
    }

private:
    void DrawField() {
        QPainter painter(&m_picture);
        painter.fillRect(m_field, Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(m_field.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    }

    QImage m_picture;
    QRect m_field;
    QString m_text;
};
}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_floor WIDTH HEIGHT\n");
        return 2;
    }
    CFloorWindow window(std::atoi(argv[1]), std::atoi(argv[2]));
    window.show();
    return QApplication::exec();
}
