#pragma once
// Which widget shows which dialog. Each widget file registers its dialog's
// type once (CDialogWidgetFor below); the Qt host then builds the widget
// for any dialog object the core asks it to run. A dialog without a widget
// is cancelled, as Esc would.
#include <QDialog>
#include <functional>
#include <memory>
#include <typeindex>

#include "platform/dialog.h"

using CDialogWidgetMaker = std::function<std::unique_ptr<QDialog>(CDialog&, QWidget* parent)>;

void RegisterDialogWidget(std::type_index dialog, CDialogWidgetMaker maker);
// nullptr when no widget is registered for the dialog's type.
std::unique_ptr<QDialog> MakeDialogWidget(CDialog& dialog, QWidget* parent);

// Registers Widget (constructed from Dialog& and a parent) for Dialog; one
// static object of this type in the widget's file is all a dialog needs.
template <class Dialog, class Widget>
struct CDialogWidgetFor {
    CDialogWidgetFor() {
        RegisterDialogWidget(typeid(Dialog), [](CDialog& dialog, QWidget* parent) -> std::unique_ptr<QDialog> {
            return std::make_unique<Widget>(static_cast<Dialog&>(dialog), parent);
        });
    }
};
