// The one menu tree: every command of the window runs from a keystroke
// script by its menu path, its keys run the same command, and each menu's
// mnemonics tell its items apart.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/email_data.h"
#include "headless/form_script.h"
#include "menus/menu_tree.h"
#include "support/form_keys.h"

namespace {

// What a clerk could see of a command: its messages and status texts, the
// dialogs it opened and where the form stands afterwards.
struct COutcome {
    std::string error;
    std::vector<std::string> log;
    std::vector<std::string> dialogs;
    std::vector<std::string> form;
};

COutcome RunScript(const std::string& script) {
    CFormKeys form;
    COutcome outcome;
    outcome.error = form.KeysError(script);
    outcome.log = form.Host().Log();
    outcome.dialogs = form.Host().Dialogs();
    outcome.form = FormStateLines(form.View(), true);
    return outcome;
}

TEST(MenuTree, EveryCommandRunsByItsPathAndItsKeysRunTheSame) {
    const std::vector<CMenuCommandPath> commands = MenuCommandPaths();
    ASSERT_GT(commands.size(), 100u);
    std::map<std::string, std::string> keyOwners;
    for (const CMenuCommandPath& command : commands) {
        SCOPED_TRACE(command.path);
        if (command.item->action == EMenuAction::EmailData) {
            // Where the window greys it out, a script is told why; where the
            // desktop's mail program is, the test does not start it.
            if (FindMailProgram().empty()) {
                const COutcome refused = RunScript("{menu " + command.path + "}");
                EXPECT_NE(refused.error.find("xdg-email"), std::string::npos) << refused.error;
            }
            continue;
        }
        const COutcome byPath = RunScript("{menu " + command.path + "}");
        EXPECT_EQ(byPath.error, "");
        for (const std::string& key : command.item->keys) {
            SCOPED_TRACE(key);
            CKeyPress press;
            ASSERT_TRUE(ParseKeyName(key, press)) << "a key no script can name";
            // One key, one command.
            const auto [owner, isNew] = keyOwners.emplace(key, command.path);
            EXPECT_TRUE(isNew) << "also the key of " << owner->second;
            const COutcome byKey = RunScript("{" + key + "}");
            EXPECT_EQ(byKey.error, "");
            EXPECT_EQ(byKey.log, byPath.log);
            EXPECT_EQ(byKey.dialogs, byPath.dialogs);
            EXPECT_EQ(byKey.form, byPath.form);
        }
    }
    // The keys the form's clerk knows from the paper days, each on its command.
    for (const char* key : {"F2", "Shift+F2", "Ctrl+F2", "F3", "F4", "F5", "Shift+F5", "F6", "F7", "F8", "F9", "F10",
                            "F11", "F12", "Ctrl+1", "Ctrl+9", "Ctrl+P", "Ctrl+Shift+P", "Ctrl+S"})
        EXPECT_EQ(keyOwners.count(key), 1u) << key;
}

TEST(MenuTree, TheCommandsOfEveryMenuAreThere) {
    // A few paths of each menu that scripts and clerks name.
    for (const char* path : {"File/Save", "File/Email Data...", "File/Save O.S.R. disk", "File/Print Form",
                             "Edit/Paste", "Form/Class/Kitten", "Form/Fees/HHP Entry", "Entries/Print Confirmed",
                             "Entries/Preview Confirmed", "Entries/Email Confirmed...", "Reports/Benching",
                             "Reports/Preview/Catalog - Full", "Reports/Text Copy/Summary", "Settings/Scaling/SXGA",
                             "Settings/Mail Settings...", "Settings/Show Info...", "Help/About Showrite..."}) {
        SCOPED_TRACE(path);
        EXPECT_NE(FindMenuItem(path), nullptr);
    }
    // A submenu is no command.
    EXPECT_EQ(FindMenuItem("Reports/Preview"), nullptr);
    EXPECT_EQ(RunScript("{menu Reports/Preview}").error, "line 1, column 1: no menu command Reports/Preview");
}

// The previews and text copies of every report, by their items, as Shift
// and Ctrl at the plain item give them.
TEST(MenuTree, EveryReportHasItsPreviewAndItsTextCopy) {
    for (const CMenu& menu : MenuTree()) {
        if (MenuPlainText(menu.title) != "Reports") continue;
        for (const CMenuEntry& item : menu.items) {
            if (item.action != EMenuAction::Report && item.action != EMenuAction::Funds) continue;
            const std::string name = MenuPlainText(item.caption);
            SCOPED_TRACE(name);
            const CMenuEntry* preview = FindMenuItem("Reports/Preview/" + name);
            const CMenuEntry* copy = FindMenuItem("Reports/Text Copy/" + name);
            ASSERT_NE(preview, nullptr);
            ASSERT_NE(copy, nullptr);
            EXPECT_TRUE(preview->shift);
            EXPECT_TRUE(copy->ctrl);
            if (item.action != EMenuAction::Report) continue;
            // The judge's book and the absentee list ask the ring first.
            const bool byRing =
                item.report == EReportCommand::JudgesBook || item.report == EReportCommand::AbsenteeList;
            const COutcome previewed =
                RunScript(std::string(byRing ? "{text all}" : "") + "{menu Reports/Preview/" + name + "}");
            const std::string kind = previewed.log.empty() ? std::string() : previewed.log.front();
            EXPECT_EQ(kind.rfind("preview=", 0), 0u) << ::testing::PrintToString(previewed.log);
        }
    }
}

// Alt and the letter reach one item: no two items of a menu share their
// letter, and every item has one.
TEST(MenuTree, EveryItemHasAMnemonicOfItsOwnInItsMenu) {
    std::vector<std::pair<std::string, const std::vector<CMenuEntry>*>> menus;
    std::set<char> bar;
    for (const CMenu& menu : MenuTree()) {
        EXPECT_TRUE(bar.insert(MenuMnemonic(menu.title)).second) << menu.title;
        menus.push_back({MenuPlainText(menu.title), &menu.items});
    }
    for (size_t i = 0; i < menus.size(); ++i) {
        const auto [path, items] = menus[i];
        std::map<char, std::string> letters;
        for (const CMenuEntry& item : *items) {
            if (item.action == EMenuAction::Separator || item.action == EMenuAction::RecentFiles) continue;
            const std::string name = MenuPlainText(item.caption);
            if (item.action == EMenuAction::Submenu) menus.push_back({path + "/" + name, &item.items});
            const char letter = MenuMnemonic(item.caption);
            EXPECT_NE(letter, 0) << path << "/" << name << " has no mnemonic";
            if (!letter) continue;
            const auto [other, isNew] = letters.emplace(letter, name);
            EXPECT_TRUE(isNew) << path << ": " << name << " and " << other->second << " share \"" << letter << "\"";
        }
    }
}

}  // namespace
