/*
 * Drives a host that answers message boxes, popup menus, file choosers and dialogs from queues
 * filled beforehand, and checks what it returns and records. Answers are queued first, then the
 * calls are made, then the records are read back. An empty queue has its own outcome for each kind
 * of call: a default button, no menu item, no file, or a cancelled dialog. The settings test
 * stands apart and covers how stored text becomes an integer.
 */
#include "headless/scripted_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/settings_store.h"

TEST(ScriptedHost, AnswersFromTheQueueThenWithEachButtonSetsDefault) {
    CScriptedHost host;
    // Both queued answers differ from the defaults of their button sets (Yes and Ok), so a host
    // that ignored the queue would fail the first two cases.
    host.QueueAnswer(EAnswer::No);
    host.QueueAnswer(EAnswer::Cancel);
    struct Case {
        EButtons buttons;
        EIcon icon;
        EAnswer answer;
    };
    const Case cases[] = {
        {EButtons::YesNo, EIcon::Stop, EAnswer::No},                // queued
        {EButtons::OkCancel, EIcon::Exclamation, EAnswer::Cancel},  // queued
        {EButtons::YesNo, EIcon::Question, EAnswer::Yes},           // defaults from here on
        {EButtons::YesNoCancel, EIcon::Question, EAnswer::Yes},
        {EButtons::OkCancel, EIcon::None, EAnswer::Ok},
        {EButtons::Ok, EIcon::Information, EAnswer::Ok},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(host.MessageBox("message " + std::to_string(i), cases[i].buttons, cases[i].icon), cases[i].answer)
            << i;

    ASSERT_EQ(host.Messages().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const CRecordedMessage& message = host.Messages()[i];
        EXPECT_EQ(message.text, "message " + std::to_string(i));
        EXPECT_EQ(message.buttons, cases[i].buttons);
        EXPECT_EQ(message.icon, cases[i].icon);
        EXPECT_EQ(message.answer, cases[i].answer);
    }
}

// The start-up warning reads Ctrl as the clerk dismisses the box.
TEST(ScriptedHost, CtrlAfterMessageChangesOnlyOnceTheNextBoxIsDismissed) {
    CScriptedHost host;
    // This arms a change and leaves the current state alone; the next MessageBox call applies it
    // and uses it up.
    host.SetCtrlAfterMessage(true);
    EXPECT_FALSE(host.IsCtrlDown());
    host.MessageBox("Warning", EButtons::Ok, EIcon::Exclamation);
    EXPECT_TRUE(host.IsCtrlDown());

    host.SetCtrlAfterMessage(false);
    host.MessageBox("again", EButtons::Ok, EIcon::None);
    EXPECT_FALSE(host.IsCtrlDown());
    // SetCtrl acts at once. The third box must leave it alone, as the false armed above was used
    // up by the second box.
    host.SetCtrl(true);
    host.MessageBox("a third", EButtons::Ok, EIcon::None);
    EXPECT_TRUE(host.IsCtrlDown()) << "a spent change must not act twice";
}

TEST(ScriptedHost, PopupMenusChooseOnlyEnabledItems) {
    const std::vector<CMenuItem> items = {{"Cu&t", false}, {"&Copy", true}, {"", true}, {"&Help", true}};
    struct Case {
        std::vector<int> queued;
        int choice;
    };
    // Indexes count from 0. Item 0 is disabled, item 2 has an empty text although it is enabled, 7
    // lies past the four items and the last case queues nothing, so these give -1.
    const Case cases[] = {
        {{1}, 1}, {{3}, 3}, {{0}, -1}, {{2}, -1}, {{7}, -1}, {{}, -1},
    };
    for (const Case& c : cases) {
        CScriptedHost host;
        for (int index : c.queued) host.QueuePopupChoice(index);
        EXPECT_EQ(host.PopupMenu(40, 20, items), c.choice);
        // The menu is recorded even when no item could be chosen.
        ASSERT_EQ(host.Popups().size(), 1u);
        EXPECT_EQ(host.Popups()[0].x, 40);
        EXPECT_EQ(host.Popups()[0].items.size(), items.size());
    }
}

TEST(ScriptedHost, FileChoicesComeFromTheQueueAndEmptyMeansCancelled) {
    CScriptedHost host;
    host.QueueFile("show.rsk");
    EXPECT_EQ(host.ChooseOpenFile("Showrite Files (*.rsk)"), "show.rsk");
    // The one queued file is spent, so this counts as cancelled; the suggested name does not serve
    // as an answer. The filter is recorded all the same.
    EXPECT_EQ(host.ChooseSaveFile("Showrite Files (*.rsk)", "copy.rsk"), "");
    EXPECT_EQ(host.FileFilters(), (std::vector<std::string>{"Showrite Files (*.rsk)", "Showrite Files (*.rsk)"}));

    EXPECT_FALSE(host.HasClipboardText());
    host.SetClipboardText("05");
    EXPECT_TRUE(host.HasClipboardText());
}

TEST(SettingsStore, IntegersAreReadAsAnIniReaderReadsThem) {
    struct Case {
        const char* text;
        int value;
    };
    // A leading blank is skipped and reading stops at the first character that does not belong to
    // the number, so 12abc gives 12. Text that does not start with a number, or a number too large
    // for an int, gives the default 99.
    const Case cases[] = {
        {"20", 20}, {"-5", -5}, {" 7", 7}, {"12abc", 12}, {"abc", 99}, {"", 99}, {"99999999999", 99},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettingsIntOf(c.text, 99), c.value) << c.text;
        CMemorySettingsStore store;
        store.SetText("Settings", "Backup Copies", c.text);
        EXPECT_EQ(store.GetInt("Settings", "Backup Copies", 99), c.value) << c.text;
    }
}

namespace {
// Takes texts into named boxes until OK or Cancel; refuses picks.
class CTwoBoxDialog : public CDialog {
public:
    std::string Title() const override { return "Two Boxes"; }
    // Returning false refuses the answer. The result is written only when OK or Cancel closes the
    // dialog.
    bool ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) override {
        // Noted before the switch, so a refused answer and a Cancel sent by the host itself show
        // up here too.
        answers.push_back(static_cast<int>(answer.kind));
        switch (answer.kind) {
            case CDialogAnswer::EKind::Text: typed.push_back(answer.field + "=" + answer.text); return true;
            case CDialogAnswer::EKind::Ok:
                open = false;
                result = EDialogResult::Ok;
                return true;
            case CDialogAnswer::EKind::Cancel:
                open = false;
                result = EDialogResult::Cancel;
                return true;
            default: return false;
        }
    }
    bool IsOpen() const override { return open; }

    bool open = true;
    std::vector<std::string> typed;
    std::vector<int> answers;
};
}  // namespace

TEST(ScriptedHost, ADialogThatStaysOpenTakesAnswersUntilItCloses) {
    CScriptedHost host;
    host.QueueDialogAnswer(CDialogAnswer::TextInto("Club Name", "Buckeye"));
    host.QueueDialogAnswer(CDialogAnswer::TextInto("Day", "9"));
    host.QueueDialogAnswer(CDialogAnswer::Ok());
    // Stays in the queue, because OK has already closed the dialog and RunDialog takes no more
    // answers for it.
    host.QueueDialogAnswer(CDialogAnswer::Text("for the next one"));
    CTwoBoxDialog dialog;
    EXPECT_EQ(host.RunDialog(dialog), EDialogResult::Ok);
    EXPECT_EQ(dialog.typed, (std::vector<std::string>{"Club Name=Buckeye", "Day=9"}));
    EXPECT_EQ(host.PendingDialogAnswers(), 1u);
    EXPECT_FALSE(host.HadRefusedDialogAnswer());
}

TEST(ScriptedHost, ADialogLeftOpenOrGivenAWrongAnswerIsCancelled) {
    const int cancel = static_cast<int>(CDialogAnswer::EKind::Cancel);
    {
        CScriptedHost host;
        // The queue runs dry with the dialog still open, so the host sends Cancel itself. That
        // does not count as a refused answer.
        host.QueueDialogAnswer(CDialogAnswer::TextInto("Club Name", "Buckeye"));
        CTwoBoxDialog dialog;
        EXPECT_EQ(host.RunDialog(dialog), EDialogResult::Cancel);
        EXPECT_EQ(dialog.answers.back(), cancel);
        EXPECT_FALSE(dialog.open);
        EXPECT_FALSE(host.HadRefusedDialogAnswer());
    }
    {
        CScriptedHost host;
        // The dialog refuses Pick, and the host then cancels instead of trying the next answer, so
        // the Ok is still pending afterwards.
        host.QueueDialogAnswer(CDialogAnswer::Pick(2));
        host.QueueDialogAnswer(CDialogAnswer::Ok());
        CTwoBoxDialog dialog;
        EXPECT_EQ(host.RunDialog(dialog), EDialogResult::Cancel);
        EXPECT_EQ(dialog.answers.back(), cancel);
        EXPECT_TRUE(host.HadRefusedDialogAnswer());
        EXPECT_EQ(host.PendingDialogAnswers(), 1u);
        EXPECT_EQ(host.Dialogs(), (std::vector<std::string>{"Two Boxes"}));
    }
}
