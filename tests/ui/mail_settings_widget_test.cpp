// The Mail Settings window: typed into and closed with Enter through the Qt
// host; the boxes reach the settings, the password none of them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "app/app_settings.h"
#include "app/mail_password.h"
#include "dialogs/mail_settings_dlg.h"
#include "modal_dialogs.h"
#include "platform/settings_store.h"
#include "ui/dialogs/mail_settings_widget.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace {

TEST(MailSettingsWidgetTest, TypedBoxesReachTheSettings) {
    CMainWindowQt window;
    CMemorySettingsStore store;
    CAppSettings settings(store);
    settings.Read();
    CMailPassword passwords(nullptr);
    CMailSettingsDlg dialog(settings, passwords, "clerk@club.example");
    OnNextModal([](QDialog& widget) {
        EXPECT_EQ(widget.windowTitle(), "Mail Settings");
        // The cast relies on the host building a CMailSettingsWidget for this dialog; it gives
        // access to the boxes that do not have the focus.
        auto& mail = static_cast<CMailSettingsWidget&>(widget);
        // The server box has the focus on opening, since what is typed here comes back from
        // MailServer().
        QTest::keyClicks(Focused(widget), "smtp.club.example");
        // Index 2 of the list is stored as the word "tls", not as a number.
        mail.SecurityBox()->setCurrentIndex(2);
        EXPECT_EQ(mail.PasswordEdit()->echoMode(), QLineEdit::Password);
        QTest::keyClicks(mail.PasswordEdit(), "Bengal-3");
        QTest::keyClick(mail.PasswordEdit(), Qt::Key_Return);
    });
    ASSERT_EQ(window.Host().RunDialog(dialog), EDialogResult::Ok);
    EXPECT_EQ(settings.MailServer(), "smtp.club.example");
    EXPECT_EQ(store.GetText("Settings", "SMTP Security", ""), "tls");
    // Only a part of the password is searched for, so a value that merely contains it in plain
    // form fails too. A key that was not written yields the empty default and passes.
    for (const char* key : {"SMTP", "SMTP Port", "SMTP Security", "SMTP User", "SMTP CA File"})
        EXPECT_EQ(store.GetText("Settings", key, "").find("Bengal"), std::string::npos) << key;
}

}  // namespace
