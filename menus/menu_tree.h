#pragma once
// The program's menus as one tree: every menu, submenu and item in the
// order the menu bar shows them, each item's caption (with "&" before its
// mnemonic and the shown key after a tab), the keys that run it (Shift and
// Ctrl variants among them), its status prompt and the command it runs.
// The window builds its menus from it and the headless driver runs a
// script's menu paths and keys through it, so a command the window has is
// a command a script has, with the same key.
#include <string>
#include <vector>

#include "app/app_commands.h"
#include "day/day_commands.h"
#include "form/form_commands.h"
#include "platform/window_client.h"
#include "reports/report_command.h"

enum class EMenuAction {
    App,           // app: New, Open, Save..., Print Setup, Exit, Auto Capitalize, Lock Entries, Color Categories, About
    Form,          // form: a row of the form's command table
    Report,        // report: a report command of the Reports and File menus
    Funds,         // "&Funds": asks by exhibitor or by entry
    ShowInfo,      // "Show &Info..."
    MailSettings,  // "&Mail Settings..."
    EmailData,     // "&Email Data...": the show data file to the desktop's mail program
    OsrDisk,       // "Save O.S.R. &disk": the association export, with the results once frozen
    Day,           // day: a command of the "Show &Day" menu
    ImportEntries,  // "&Import Entries...": entries from an online form's file
    RingResults,    // "Ring &Results..." of the "Show &Day" menu
    Scale,          // scale: 1 to 4
    StatusBar,      // the window's own status bar
    RecentFiles,    // where the recent files stand (the window fills them in)
    Separator,
    Submenu,
};

struct CMenuEntry {
    EMenuAction action = EMenuAction::Separator;
    std::string caption;            // "&Open...\tCtrl+O": "&" before the mnemonic, the shown key after a tab
    std::vector<std::string> keys;  // the keys that run it, as scripts name them ("Ctrl+Shift+P", "Shift+F5")
    std::string prompt;             // the status text while the item is highlighted
    bool checkable = false;
    // What the command is run with: as if Shift (the preview) or Ctrl (the
    // text copy) were held, whatever the keyboard says.
    bool shift = false;
    bool ctrl = false;
    EAppCommand app = EAppCommand::New;
    const CFormCommandInfo* form = nullptr;
    EReportCommand report = EReportCommand::Benching;
    EDayCommand day = EDayCommand::Freeze;
    int scale = 0;
    std::vector<CMenuEntry> items;  // Submenu
};

struct CMenu {
    std::string title;  // "&File"
    std::vector<CMenuEntry> items;
};

// The menu bar, built once on first use. Reports whose page routine does
// not exist yet are left out.
const std::vector<CMenu>& MenuTree();

// A caption or title without its "&" marks and without the key part.
std::string MenuPlainText(const std::string& caption);
// The letter after the "&", lower case; 0 when there is none.
char MenuMnemonic(const std::string& caption);

// The item at a path of plain texts ("Settings/Scaling/SXGA",
// "Reports/Preview/Benching"); nullptr when there is none or the path names
// a submenu.
const CMenuEntry* FindMenuItem(const std::string& path);
// The command item one of whose keys is this key press; nullptr for none.
const CMenuEntry* FindMenuItemByKey(const CKeyPress& key);

// Every command item with its path of plain texts, in menu order.
struct CMenuCommandPath {
    std::string path;
    const CMenuEntry* item;
};
std::vector<CMenuCommandPath> MenuCommandPaths();
