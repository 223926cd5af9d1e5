#pragma once
// Runs `act` on the modal window that opens next, once it is up: how the
// Qt tests answer the print dialog and the preview.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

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
