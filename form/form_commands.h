#pragma once
// The commands of the form's own menus: where each stands, its menu text
// (with "&" before the shortcut letter and the first accelerator after a
// tab), further accelerators, and its status text.
#include <string>
#include <vector>

enum class EFormCommand { Undo, Cut, Copy, Paste, PasteEntryData, Help };

struct CFormCommandInfo {
    EFormCommand command;
    const char* menu;
    const char* text;
    const char* otherKeys;  // further accelerators, separated by ","
    const char* statusText;
};

inline constexpr CFormCommandInfo kFormCommands[] = {
    {EFormCommand::Undo, "&Edit", "&Undo\tCtrl+Z", "", "Undo the last action"},
    {EFormCommand::Cut, "&Edit", "Cu&t\tCtrl+X", "Shift+Del", "Cut the selection and put it on the Clipboard"},
    {EFormCommand::Copy, "&Edit", "&Copy\tCtrl+C", "Ctrl+Ins", "Copy the selection and put it on the Clipboard"},
    {EFormCommand::Paste, "&Edit", "&Paste\tCtrl+V", "Shift+Ins", "Insert Clipboard contents"},
    {EFormCommand::PasteEntryData, "&Edit", "Paste &Entry Data...", "", "Paste entry data from the Clipboard"},
    {EFormCommand::Help, "&Help", "&Help Topics\tF1", "", "Help on the current field"},
};

inline constexpr const char* kPasteEntryNotSupported = "Paste Entry not supported yet.";
inline constexpr const char* kReservedBarMessage = "'|' is reserved and cannot be used in entry information.";
inline constexpr int kHelpTopicBase = 0x22000;

// A menu text without its "&" marks and without the accelerator part.
std::string PlainMenuText(const std::string& text);
// The accelerators of a command: the one after the tab, then the others.
std::vector<std::string> CommandKeys(const char* text, const char* otherKeys);
