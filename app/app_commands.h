#pragma once
// The commands of the application object and of the document: where each
// stands on the menus, its menu text (with "&" before the shortcut letter
// and the accelerator after a tab) and the status text shown while the
// menu item is highlighted.

enum class EAppCommand {
    New,
    Open,
    Save,
    SaveAs,
    SaveCopyAs,
    PrintSetup,
    Exit,
    AutoCapitalize,
    LockEntries,
    ColorCategories,
    About,
};

struct CAppCommandInfo {
    EAppCommand command;
    const char* menu;
    const char* text;
    const char* statusText;
    bool checkable;
};

inline constexpr const char* kFileMenu = "&File";
inline constexpr const char* kEditMenu = "&Edit";
inline constexpr const char* kSettingsMenu = "&Settings";
inline constexpr const char* kHelpMenu = "&Help";

// Every command in menu order.
inline constexpr CAppCommandInfo kAppCommands[] = {
    {EAppCommand::New, kFileMenu, "&New\tCtrl+N", "Start a new show", false},
    {EAppCommand::Open, kFileMenu, "&Open...\tCtrl+O", "Open a show data file", false},
    {EAppCommand::Save, kFileMenu, "&Save\tCtrl+S", "Save the show data file", false},
    {EAppCommand::SaveAs, kFileMenu, "Save &As...", "Save the show under a new name", false},
    {EAppCommand::SaveCopyAs, kFileMenu, "Save &Copy As...",
     "Save a copy of the show under another name; the show stays in its own file", false},
    {EAppCommand::PrintSetup, kFileMenu, "P&rint Setup...", "Change the printer and printing options", false},
    {EAppCommand::Exit, kFileMenu, "E&xit", "Quit Showrite; asks to save a changed show", false},
    {EAppCommand::AutoCapitalize, kEditMenu, "&Auto Capitalize", "Capitalizes lower case text (on entry) when selected",
     true},
    {EAppCommand::LockEntries, kEditMenu, "&Lock Entries",
     "When done processing entries, select before printing show info", true},
    {EAppCommand::ColorCategories, kSettingsMenu, "C&olor Categories",
     "Opens the color list on its categories when selected", true},
    {EAppCommand::About, kHelpMenu, "&About Showrite...", "Show the program's name and version", false},
};

const CAppCommandInfo& AppCommandInfo(EAppCommand command);
