/*
 * Builds the whole menu as one tree of data, from the command tables of the application, the form,
 * the reports and the show day, and answers look-ups in it by path or by key. BuildTree runs once,
 * on the first call of MenuTree, and puts the menus together with small helpers that make the
 * entries. The look-ups flatten the tree through CollectPaths into pairs of a plain-text path and
 * a pointer into the tree. Those pointers stay good because the tree is static and handed out
 * const.
 */
#include "menus/menu_tree.h"

#include <cctype>

#include "app/email_data.h"
#include "dialogs/mail_settings_command.h"
#include "dialogs/main_window.h"
#include "dialogs/show_info_command.h"
#include "import/import_dlg.h"
#include "menus/key_name.h"
#include "reports/association_export.h"
#include "reports/report_prompt.h"
#include "reports/report_registry.h"
#include "results/ring_results_dlg.h"

namespace {
// The confirmation's preview: the Shift variant of Print Confirmed.
constexpr const char* kPreviewConfirmedCaption = "Pre&view Confirmed\tShift+F5";
constexpr const char* kPreviewConfirmedPrompt = "Previews the confirmation of the entries in the confirmation list";
constexpr const char* kPreviewMenu = "Pre&view";
constexpr const char* kPreviewMenuPrompt = "Shows a report on the screen before it is printed";
constexpr const char* kPreviewPrompt = "Previews the report on the screen";
constexpr const char* kTextCopyMenu = "&Text Copy";
constexpr const char* kTextCopyMenuPrompt = "Prints a report and keeps a copy of its lines as text";
constexpr const char* kTextCopyPrompt = "Prints the report and writes its lines into the text log";

// The commands of the "&Reports" menu in their order; the confirmations and
// the entry form have theirs elsewhere.
constexpr EReportCommand kReportsMenu[] = {
    EReportCommand::Benching,      EReportCommand::CatalogFull, EReportCommand::CatalogMaster,
    EReportCommand::CheckinLabels, EReportCommand::AddressList, EReportCommand::ExhibitorList,
    EReportCommand::FundsByEntry,  EReportCommand::Summary,     EReportCommand::BenchingLabels,
    EReportCommand::CheckinSheets, EReportCommand::JudgesBook,  EReportCommand::AbsenteeList,
};

// An entry left at its defaults is the separator; IsCommand keeps it out of the look-ups.
CMenuEntry Separator() { return CMenuEntry{}; }

CMenuEntry Submenu(const std::string& caption, std::vector<CMenuEntry> items) {
    CMenuEntry item;
    item.action = EMenuAction::Submenu;
    item.caption = caption;
    item.items = std::move(items);
    return item;
}

// The key shown after the tab, then the others.
std::vector<std::string> KeysOf(const char* caption, const char* otherKeys) { return CommandKeys(caption, otherKeys); }

CMenuEntry AppItem(EAppCommand command) {
    const CAppCommandInfo& info = AppCommandInfo(command);
    CMenuEntry item;
    item.action = EMenuAction::App;
    item.app = command;
    item.caption = info.text;
    item.keys = KeysOf(info.text, "");
    item.prompt = info.statusText;
    item.checkable = info.checkable;
    return item;
}

CMenuEntry FormItem(const CFormCommandInfo& info) {
    CMenuEntry item;
    item.action = EMenuAction::Form;
    // Keeps the address of the table's row, so callers must loop over kFormCommands by reference;
    // the address of a loop copy would dangle.
    item.form = &info;
    item.caption = info.text;
    item.keys = KeysOf(info.text, info.otherKeys);
    item.prompt = info.statusText;
    // AppItem takes this flag from its table, but here the commands are listed by hand: another
    // form command that is to show a check mark must be added to the list.
    item.checkable = info.command == EFormCommand::Mark || info.command == EFormCommand::Class ||
                     info.command == EFormCommand::Region || info.command == EFormCommand::Sex;
    return item;
}

CMenuEntry PlainItem(EMenuAction action, const char* caption, const char* prompt) {
    CMenuEntry item;
    item.action = action;
    item.caption = caption;
    item.keys = KeysOf(caption, "");
    item.prompt = prompt;
    return item;
}

// A report item: plain (the keys held decide, as on paper), or its preview
// or text copy variant.
CMenuEntry ReportItem(EReportCommand command, bool shift, bool ctrl) {
    // No keys are set here, so the plain item, the preview and the text copy of one report do not
    // compete for a key in FindMenuItemByKey. BuildTree gives the two entry form items their keys
    // itself.
    const CReportCommandInfo& info = ReportCommandInfo(command);
    CMenuEntry item;
    item.action = command == EReportCommand::FundsByEntry ? EMenuAction::Funds : EMenuAction::Report;
    item.report = command;
    item.caption = info.menuText;
    // Shift would win if both were set; BuildTree sets at most one of them.
    item.prompt = shift ? kPreviewPrompt : ctrl ? kTextCopyPrompt : ReportPrompt(command);
    item.shift = shift;
    item.ctrl = ctrl;
    return item;
}

bool ReportExists(EReportCommand command) {
    // One menu command stands for two report kinds here, so a page for either is enough to keep
    // the item.
    if (command == EReportCommand::FundsByEntry)
        return HasReportPage(EReportKind::FundsByEntry) || HasReportPage(EReportKind::FundsByExhibitor);
    return HasReportPage(ReportCommandInfo(command).kind);
}

// The form's rows of one menu ("For&m") or submenu ("For&m/C&lass").
std::vector<CMenuEntry> FormRows(const std::string& menu) {
    std::vector<CMenuEntry> items;
    for (const CFormCommandInfo& info : kFormCommands) {
        // The match is exact: rows of a submenu are not taken when its parent is asked for, which
        // lets FormMenu place them itself.
        if (info.menu != menu) continue;
        items.push_back(FormItem(info));
        // Paste Entry Data ends the form's part of the Edit menu.
        if (info.command == EFormCommand::PasteEntryData) items.push_back(Separator());
    }
    return items;
}

// A menu of the form's rows, its submenus where their rows begin.
std::vector<CMenuEntry> FormMenu(const std::string& menu) {
    std::vector<CMenuEntry> items;
    std::vector<std::string> submenus;
    for (const CFormCommandInfo& info : kFormCommands) {
        const std::string at = info.menu;
        if (at == menu) {
            items.push_back(FormItem(info));
            if (info.command == EFormCommand::PasteEntryData) items.push_back(Separator());
            continue;
        }
        // The slash in the prefix keeps out a menu whose name merely begins the same way. For
        // "For&m/C&lass" under "For&m" the title starts at 5 + 1 = 6, giving "C&lass".
        if (at.rfind(menu + "/", 0) != 0) continue;
        const std::string title = at.substr(menu.size() + 1);
        bool known = false;
        // The first row of a submenu brings in all its rows through FormRows, so later rows with
        // the same title must be passed over or the submenu would appear again.
        for (const std::string& seen : submenus) known = known || seen == title;
        if (known) continue;
        submenus.push_back(title);
        items.push_back(Submenu(title, FormRows(at)));
    }
    return items;
}

// The application's commands of a menu, in their table's order.
void AppItems(const char* menu, std::vector<CMenuEntry>& items) {
    // The std::string makes this a comparison of characters; two C strings would be compared by
    // address.
    for (const CAppCommandInfo& info : kAppCommands)
        if (info.menu == std::string(menu)) items.push_back(AppItem(info.command));
}

std::vector<CMenu> BuildTree() {
    std::vector<CMenu> tree;

    // The application's commands in their table's order, the file menu's
    // own items between them.
    CMenu file{kFileMenu, {}};
    for (const CAppCommandInfo& info : kAppCommands) {
        if (info.menu != std::string(kFileMenu)) continue;
        // These items go in ahead of Print Setup, which is itself added at the end of this pass.
        // Their place hangs on that command being in the file menu's table: without it they would
        // not appear at all.
        if (info.command == EAppCommand::PrintSetup) {
            file.items.push_back(
                PlainItem(EMenuAction::ImportEntries, kImportEntriesCommand, kImportEntriesStatusText));
            file.items.push_back(PlainItem(EMenuAction::EmailData, kEmailDataCommand, kEmailDataStatusText));
            file.items.push_back(PlainItem(EMenuAction::OsrDisk, kSaveOsrDiskCaption, kSaveOsrDiskPrompt));
            file.items.push_back(Separator());
            // Without a page for the entry form both items are left out, and with them Ctrl+P and
            // Ctrl+Shift+P.
            if (HasReportPage(EReportKind::EntryForm)) {
                CMenuEntry preview = ReportItem(EReportCommand::PreviewForm, false, false);
                // The menu spells the key "Shft", which is not a key's name.
                preview.keys = {"Ctrl+Shift+P"};
                preview.prompt = "Previews the printed entry form of the entry on the form";
                file.items.push_back(preview);
                CMenuEntry print = ReportItem(EReportCommand::PrintForm, false, false);
                print.keys = {"Ctrl+P"};
                print.prompt = "Prints the entry on the form on the association's entry form";
                file.items.push_back(print);
            }
        }
        if (info.command == EAppCommand::Exit) {
            file.items.push_back(Separator());
            // Only marks where the recent files belong: it has no caption and no keys, and
            // IsCommand leaves it out of the paths.
            CMenuEntry recent;
            recent.action = EMenuAction::RecentFiles;
            file.items.push_back(recent);
        }
        file.items.push_back(AppItem(info.command));
    }
    tree.push_back(file);

    CMenu edit{kEditMenu, FormMenu(kEditMenu)};
    // The form's rows come first, so the separator that FormMenu puts after Paste Entry Data
    // divides them from the application's commands.
    AppItems(kEditMenu, edit.items);
    tree.push_back(edit);

    tree.push_back(CMenu{"For&m", FormMenu("For&m")});

    CMenu entries{"E&ntries", FormMenu("E&ntries")};
    for (size_t i = 0; i < entries.items.size(); ++i) {
        const CFormCommandInfo* info = entries.items[i].form;
        // Entries without a form command, such as submenus, have nothing to compare and are passed
        // over.
        if (!info || info->command != EFormCommand::PrintConfirmed) continue;
        // Print Confirmed's Shift variant, beside it.
        CMenuEntry preview = entries.items[i];
        preview.caption = kPreviewConfirmedCaption;
        preview.keys = {"Shift+F5"};
        preview.prompt = kPreviewConfirmedPrompt;
        preview.shift = true;
        // Print Confirmed at index 4 gets its preview at index 5. The loop ends right after, since
        // its work is done and the copy carries the same command and would match on the next pass.
        entries.items.insert(entries.items.begin() + static_cast<std::ptrdiff_t>(i) + 1, preview);
        break;
    }
    tree.push_back(entries);

    CMenu reports{"&Reports", {}};
    std::vector<CMenuEntry> previews, copies;
    for (EReportCommand command : kReportsMenu) {
        // Skipping here drops a report from all three lists at once, so the two submenus offer the
        // same reports in the same order as the menu itself.
        if (!ReportExists(command)) continue;
        reports.items.push_back(ReportItem(command, false, false));
        previews.push_back(ReportItem(command, true, false));
        copies.push_back(ReportItem(command, false, true));
    }
    // With no report to print, the menu stays in the tree but empty, without a lone separator or
    // empty submenus.
    if (!reports.items.empty()) {
        reports.items.push_back(Separator());
        reports.items.push_back(Submenu(kPreviewMenu, previews));
        // Submenu takes no prompt, so it is set on the entry just added; this must come before the
        // next push_back.
        reports.items.back().prompt = kPreviewMenuPrompt;
        reports.items.push_back(Submenu(kTextCopyMenu, copies));
        reports.items.back().prompt = kTextCopyMenuPrompt;
    }
    tree.push_back(reports);

    CMenu day{kShowDayMenu, {}};
    for (const CDayCommandInfo& info : kDayCommands) {
        // Check-in follows the freeze and its end, apart from them; the
        // clerk's name, a setting, comes last.
        if (info.command == EDayCommand::CheckIn || info.command == EDayCommand::ClerkName)
            day.items.push_back(Separator());
        CMenuEntry item = PlainItem(EMenuAction::Day, info.text, info.statusText);
        // All items of this menu share the action Day; this field tells them apart.
        item.day = info.command;
        day.items.push_back(item);
    }
    day.items.push_back(PlainItem(EMenuAction::RingResults, kRingResultsCaption, kRingResultsPrompt));
    tree.push_back(day);

    CMenu settings{kSettingsMenu, {}};
    std::vector<CMenuEntry> scales;
    for (int scale = 1; scale <= kScaleCount; ++scale) {
        // Scales count from 1 and the table from 0, so scale 1 takes kScaleCommands[0].
        CMenuEntry item = PlainItem(EMenuAction::Scale, kScaleCommands[scale - 1], "");
        item.scale = scale;
        item.checkable = true;
        scales.push_back(item);
    }
    settings.items.push_back(Submenu(kScalingMenu, scales));
    AppItems(kSettingsMenu, settings.items);
    settings.items.push_back(PlainItem(EMenuAction::ShowInfo, kShowInfoCommand, kShowInfoStatusText));
    settings.items.push_back(PlainItem(EMenuAction::MailSettings, kMailSettingsCommand, kMailSettingsStatusText));
    CMenuEntry statusBar = PlainItem(EMenuAction::StatusBar, kStatusBarCommand, kStatusBarStatusText);
    statusBar.checkable = true;
    settings.items.push_back(statusBar);
    tree.push_back(settings);

    CMenu help{kHelpMenu, FormMenu(kHelpMenu)};
    AppItems(kHelpMenu, help.items);
    tree.push_back(help);
    return tree;
}

// Separators, submenus and the place of the recent files carry out nothing themselves, so they get
// no path and cannot be found by key.
bool IsCommand(const CMenuEntry& item) {
    return item.action != EMenuAction::Separator && item.action != EMenuAction::Submenu &&
           item.action != EMenuAction::RecentFiles;
}

void CollectPaths(const std::string& prefix, const std::vector<CMenuEntry>& items,
                  std::vector<CMenuCommandPath>& paths) {
    for (const CMenuEntry& item : items) {
        // Paths are made of plain captions joined by slashes: an item "&Dog" in the submenu
        // "C&lass" of "For&m" becomes "Form/Class/Dog". Renaming a caption therefore changes the
        // path that FindMenuItem needs.
        const std::string path = prefix + "/" + MenuPlainText(item.caption);
        if (item.action == EMenuAction::Submenu)
            CollectPaths(path, item.items, paths);
        else if (IsCommand(item))
            paths.push_back({path, &item});
    }
}

// Modifiers must match exactly, so F5 does not set off a command bound to Shift+F5. Letters are
// compared as ParseKeyName stores them, as capitals; a press carrying a small letter matches
// nothing.
bool SameKey(const CKeyPress& a, const CKeyPress& b) {
    return a.key == b.key && a.character == b.character && a.shift == b.shift && a.ctrl == b.ctrl;
}
}  // namespace

const std::vector<CMenu>& MenuTree() {
    // The reports are asked for their pages only during this first call; a page that becomes known
    // later gets no menu item.
    static const std::vector<CMenu> tree = BuildTree();
    return tree;
}

std::string MenuPlainText(const std::string& caption) {
    std::string plain;
    // Without a tab, find gives npos and the whole caption is kept. "Pre&view Confirmed\tShift+F5"
    // becomes "Preview Confirmed".
    for (char c : caption.substr(0, caption.find('\t')))
        if (c != '&') plain += c;
    return plain;
}

char MenuMnemonic(const std::string& caption) {
    const size_t amp = caption.find('&');
    // Gives 0 when there is no ampersand or nothing follows it before the key text. Only the first
    // one counts: "E&ntries" gives 'n'.
    if (amp == std::string::npos || amp + 1 >= caption.size() || caption[amp + 1] == '\t') return 0;
    return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[amp + 1])));
}

std::vector<CMenuCommandPath> MenuCommandPaths() {
    std::vector<CMenuCommandPath> paths;
    // The list is made anew on each call, but its item pointers lead into the static tree and
    // outlive it.
    for (const CMenu& menu : MenuTree()) CollectPaths(MenuPlainText(menu.title), menu.items, paths);
    return paths;
}

const CMenuEntry* FindMenuItem(const std::string& path) {
    // Were two commands to share a path, the first in menu order would be found.
    for (const CMenuCommandPath& command : MenuCommandPaths())
        if (command.path == path) return command.item;
    return nullptr;
}

const CMenuEntry* FindMenuItemByKey(const CKeyPress& key) {
    for (const CMenuCommandPath& command : MenuCommandPaths()) {
        for (const std::string& name : command.item->keys) {
            // A fresh press for each name, because ParseKeyName only sets modifiers and never
            // clears them: a Shift from one name would otherwise carry over to the next.
            CKeyPress bound;
            if (ParseKeyName(name, bound) && SameKey(bound, key)) return command.item;
        }
    }
    return nullptr;
}
