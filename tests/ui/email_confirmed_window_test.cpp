// Email Confirmed in the real window, through a mail server with STARTTLS
// and a log-in: the password is asked in its own window (shown as dots), a
// refused log-in is told with its reason in the message box and on the
// status line, and the password typed anew makes the next mail go.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "app/confirm_list.h"
#include "app/document.h"
#include "form/form_view.h"
#include "mail/smtp_peer.h"
#include "mail/test_certificates.h"
#include "support/temp_dir.h"
#include "ui/app_ui.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"

namespace {

constexpr const char* kUser = "clerk@club.example";
constexpr const char* kPassword = "Calico-Secret-815";

// Acts on the modal windows as they open, one action each, in order; a
// window acted on is marked, so that the next action waits for the next one.
class CModalScript {
public:
    using CAction = std::function<void(QWidget&)>;
    explicit CModalScript(std::deque<CAction> actions) : m_actions(std::move(actions)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Step(); });
        m_timer.start(5);
    }
    bool Done() const { return m_actions.empty(); }

private:
    void Step() {
        QWidget* modal = QApplication::activeModalWidget();
        if (m_actions.empty() || !modal || !modal->isVisible() || modal->property("acted").toBool()) return;
        modal->setProperty("acted", true);
        CAction action = std::move(m_actions.front());
        m_actions.pop_front();
        action(*modal);
    }

    std::deque<CAction> m_actions;
    QTimer m_timer;
};

CModalScript::CAction TypePassword(const char* password, QString* title) {
    return [password, title](QWidget& window) {
        *title = window.windowTitle();
        auto* edit = window.findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        QTest::keyClicks(edit, password);
        window.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
}

CModalScript::CAction Press(const char* caption) {
    return [caption](QWidget& window) {
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->text() == caption) return button->click();
        ADD_FAILURE() << "no button " << caption;
    };
}

CModalScript::CAction Answer(QMessageBox::StandardButton button, QString* text) {
    return [button, text](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        ASSERT_NE(box, nullptr);
        *text = box->text();
        box->button(button)->click();
    };
}

class EmailConfirmedWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // No keyring of the machine: the password stays in this run.
        if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS")) m_bus = bus;
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        m_dir.WorkIn();
        m_show = m_dir.File("show.rsk");
        CTempDir::WriteFile(m_show, CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"));
        m_settings.SetText("Settings", "SMTP", m_peer.Server());
        m_settings.SetText("Settings", "SMTP Security", "starttls");
        m_settings.SetText("Settings", "SMTP User", kUser);
        m_settings.SetText("Settings", "SMTP CA File", m_certificates.CaFile());
        // No master data file: its message box is answered at start-up.
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        ASSERT_TRUE(m_ui.Start(m_show));
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        CCatList& entries = m_ui.App().Document().Entries();
        for (size_t position : {3, 5, 1}) m_ui.View().ConfirmList().Append(entries.At(position - 1));
    }
    void TearDown() override {
        if (m_bus) setenv("DBUS_SESSION_BUS_ADDRESS", m_bus->c_str(), 1);
    }

    void EmailConfirmed(std::deque<CModalScript::CAction> actions) {
        CModalScript script(std::move(actions));
        QAction* command = m_window.FindCommand("E&mail Confirmed...");
        ASSERT_NE(command, nullptr);
        command->trigger();
        EXPECT_TRUE(script.Done());
    }

    std::optional<std::string> m_bus;
    mailtest::CTestCertificates m_certificates;
    mailtest::CSmtpPeer m_peer{
        mailtest::CSmtpPeer::EKind::kSecure,
        {"tls=starttls", "cert=" + m_certificates.Cert("local"), "key=" + m_certificates.Key("local"),
         std::string("user=") + kUser, std::string("password=") + kPassword}};
    CTempDir m_dir;
    CQtSettingsStore m_settings{m_dir.File("Showrite.ini")};
    CMainWindowQt m_window;
    CAppUi m_ui{m_window, m_settings};
    std::string m_show;
};

TEST_F(EmailConfirmedWindowTest, ARefusedLogInIsToldAndTheNewPasswordSends) {
    QString asked, reason, offer, askedAgain;
    EmailConfirmed({TypePassword("Wrong-Tabby-1", &asked), Press("Send"), Answer(QMessageBox::Ok, &reason),
                    Answer(QMessageBox::Yes, &offer), TypePassword(kPassword, &askedAgain)});
    EXPECT_EQ(asked, "Mail Password");
    EXPECT_TRUE(reason.startsWith("The confirmation was not sent. The mail server refused the log-in: 535"))
        << reason.toStdString();
    EXPECT_TRUE(reason.endsWith("Check the user name and the password.")) << reason.toStdString();
    EXPECT_EQ(m_window.StatusText(), "Confirmation not sent, 0 Entries Emailed: " +
                                         reason.mid(QString("The confirmation was not sent. ").size()));
    EXPECT_TRUE(offer.startsWith("The mail server refused the password of clerk@club.example. Type a new one?"))
        << offer.toStdString();
    EXPECT_EQ(askedAgain, "Mail Password");
    EXPECT_EQ(m_ui.View().ConfirmList().Size(), 3u);
    EXPECT_FALSE(m_peer.HasMessage(1));

    // The password typed anew is the run's: no question, the mail goes.
    QString question;
    EmailConfirmed({Press("Send"), Answer(QMessageBox::No, &question)});
    EXPECT_EQ(question, "3 Entries Emailed. Clear Confirmed?");
    EXPECT_EQ(m_window.StatusText(), "3 Entries Emailed.");
    ASSERT_TRUE(m_peer.HasMessage(1));
    EXPECT_NE(m_peer.Envelope(1).find("auth=clerk@club.example\n"), std::string::npos);
    EXPECT_EQ(m_ui.View().ConfirmList().Size(), 3u);
    EXPECT_EQ(CTempDir::ReadFile(m_dir.File("trace.txt")).find(kPassword), std::string::npos);
}

}  // namespace
