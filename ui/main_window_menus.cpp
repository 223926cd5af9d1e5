// The menu bar made from the program's menu tree: each item's caption, its
// keys, its status prompt and its check box, and the tree's command when it
// triggers.
#include <QAction>
#include <QMenu>

#include "dialogs/main_window.h"
#include "menus/menu_tree.h"
#include "ui/main_window.h"
#include "ui/paint/qt_canvas.h"

// Each title goes through Menu, so a tree adds to a menu that already exists, and new menus stand
// by rank rather than in tree order.
void CMainWindowQt::AddMenuTree(const std::vector<CMenu>& tree, const CMenuRun& run, const CMenuMade& made) {
    for (const CMenu& menu : tree) AddMenu(menu, run, made);
}

void CMainWindowQt::AddMenu(const CMenu& menu, const CMenuRun& run, const CMenuMade& made) {
    AddMenuItems(Menu(menu.title), menu.items, run, made);
}

// Calls itself for submenus, so made hears of a submenu's items before the submenu itself.
// Separators are not reported.
void CMainWindowQt::AddMenuItems(QMenu* menu, const std::vector<CMenuEntry>& items, const CMenuRun& run,
                                 const CMenuMade& made) {
    for (const CMenuEntry& item : items) {
        switch (item.action) {
            case EMenuAction::Separator: menu->addSeparator(); continue;
            case EMenuAction::RecentFiles:
                if (made) made(item, nullptr, menu);
                continue;
            case EMenuAction::Submenu: {
                QMenu* submenu = menu->addMenu(FromLatin1(item.caption));
                submenu->menuAction()->setStatusTip(FromLatin1(item.prompt));
                AddMenuItems(submenu, item.items, run, made);
                if (made) made(item, submenu->menuAction(), menu);
                continue;
            }
            default: break;
        }
        QAction* action = nullptr;
        if (item.action == EMenuAction::StatusBar) {
            // The window's own command, which it made at its start: moved into place.
            action = FindCommand(kStatusBarCommand);
            if (action) {
                // Taken off the constructor's menu first, so the command stands once, where the
                // tree puts it. It keeps its check state and its link to the bar; run is not
                // called for it.
                Menu("&Settings")->removeAction(action);
                menu->addAction(action);
            }
        } else {
            // The action holds a pointer into the tree, so the item vectors must not be resized or
            // moved while the window lives.
            const CMenuEntry* entry = &item;
            action = AddCommandTo(menu, item.caption, [run, entry] { run(*entry); });
        }
        if (!action) continue;
        QList<QKeySequence> keys;
        for (const std::string& key : item.keys)
            keys.append(QKeySequence::fromString(FromLatin1(key), QKeySequence::PortableText));
        // Replaces any shortcut AddCommandTo read from the caption; an item with no keys ends up
        // with none.
        action->setShortcuts(keys);
        action->setStatusTip(FromLatin1(item.prompt));
        if (item.checkable) action->setCheckable(true);
        // Called last, so that made can set a check mark on an action already checkable.
        if (made) made(item, action, menu);
    }
}
