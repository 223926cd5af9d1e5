#include "ui/dialogs/dialog_widgets.h"

#include <map>

namespace {
// Filled by static objects before main; a function-local map has no order
// of construction to worry about.
std::map<std::type_index, CDialogWidgetMaker>& Makers() {
    static std::map<std::type_index, CDialogWidgetMaker> makers;
    return makers;
}
}  // namespace

void RegisterDialogWidget(std::type_index dialog, CDialogWidgetMaker maker) { Makers()[dialog] = std::move(maker); }

std::unique_ptr<QDialog> MakeDialogWidget(CDialog& dialog, QWidget* parent) {
    auto it = Makers().find(typeid(dialog));
    return it == Makers().end() ? nullptr : it->second(dialog, parent);
}
