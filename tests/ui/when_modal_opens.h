#pragma once
// Runs `act` on the modal window that opens next, once it is up: how the
// Qt tests answer the print dialog and the preview.
#include <QApplication>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <utility>

inline void WhenModalOpens(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

// Acts on each modal window that opens, once per window, until act gives
// false or the watch goes out of scope: a test answers the program's
// dialogs and message boxes as they come.
#include <QApplication>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <utility>

class CModalWatch {
public:
    explicit CModalWatch(std::function<bool(QWidget*)> act) : m_act(std::move(act)) {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->property("seen").toBool()) return;
            modal->setProperty("seen", true);
            if (!m_act(modal)) m_timer.stop();
        });
        m_timer.start();
    }

private:
    std::function<bool(QWidget*)> m_act;
    QTimer m_timer;
};
