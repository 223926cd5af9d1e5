#pragma once
// Acting on a modal dialog from inside its exec(): the action runs once the
// dialog that opens next (after `after`, when dialogs are nested) is shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

inline void OnNextModal(std::function<void(QDialog&)> act, QWidget* after = nullptr) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act, after] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == after || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        // Focus moves, and a box selects its text on Tab, only in the active window.
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog)) ADD_FAILURE() << "the dialog did not become active";
        act(*dialog);
    });
    timer->start();
}

// Keys for the widget that has the focus in the dialog.
inline QWidget* Focused(QDialog& dialog) {
    QWidget* focus = dialog.focusWidget();
    return focus ? focus : &dialog;
}
