/*
 * Lays the mail settings out as a form and carries values between its boxes and the dialog object.
 * The constructor fills the boxes once; Commit writes them back, and Refresh brings back only the
 * outcome text of a test mail. SendTestMail runs Commit first, so the test works with what is on
 * the screen, not with what was there when the window opened.
 */
#include "ui/dialogs/mail_settings_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_settings.h"
#include "dialogs/mail_settings_dlg.h"
#include "mail/mail_settings.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/paint/qt_canvas.h"

namespace {
const CDialogWidgetFor<CMailSettingsDlg, CMailSettingsWidget> kRegistered;

// The position here is also the row in the combo box: the constructor adds the rows in this order
// and Commit turns the row back into a value.
constexpr EMailSecurity kSecurities[] = {EMailSecurity::kNone, EMailSecurity::kStartTls, EMailSecurity::kImplicitTls};
}  // namespace

CMailSettingsWidget::CMailSettingsWidget(CMailSettingsDlg& dialog, QWidget* parent)
    : CDialogWidget(dialog, parent), m_dialog(dialog) {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    m_server = new QLineEdit(FromLatin1(dialog.Server()), this);
    m_server->setMaxLength(static_cast<int>(kMailServerMaxLength));
    m_server->setMinimumWidth(m_server->fontMetrics().averageCharWidth() * 40);
    form->addRow("&Server:", m_server);
    m_port = new QLineEdit(FromLatin1(dialog.Port()), this);
    m_port->setMaxLength(5);
    m_port->setPlaceholderText("usual for the security");
    form->addRow("&Port:", m_port);
    m_security = new QComboBox(this);
    for (EMailSecurity security : kSecurities) {
        m_security->addItem(FromLatin1(CMailSettingsDlg::SecurityText(security)));
        // The row just added is the last, so its index is count() - 1: the second one gives 2 - 1
        // = 1. Without a match Qt keeps the first row current.
        if (security == dialog.Security()) m_security->setCurrentIndex(m_security->count() - 1);
    }
    form->addRow("S&ecurity:", m_security);
    m_user = new QLineEdit(FromLatin1(dialog.User()), this);
    form->addRow("&User Name:", m_user);
    m_password = new QLineEdit(this);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setPlaceholderText("unchanged");
    form->addRow("Pass&word:", m_password);
    m_remember = new QCheckBox("&Remember in keyring", this);
    m_remember->setChecked(dialog.Remember());
    m_remember->setVisible(dialog.CanRemember());
    form->addRow(QString(), m_remember);
    layout->addLayout(form);
    auto* test = new QPushButton(FromLatin1(CMailSettingsDlg::kSendTestMail), this);
    // Buttons in a QDialog are auto-default; this keeps Enter from sending a test mail when the
    // button has the keyboard.
    test->setAutoDefault(false);
    connect(test, &QPushButton::clicked, this, &CMailSettingsWidget::SendTestMail);
    layout->addWidget(test);
    m_outcome = new QLabel(this);
    m_outcome->setTextFormat(Qt::PlainText);
    m_outcome->setWordWrap(true);
    layout->addWidget(m_outcome);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    m_server->setFocus();
}

void CMailSettingsWidget::Commit() {
    m_dialog.SetServer(ToLatin1(m_server->text()));
    m_dialog.SetPort(ToLatin1(m_port->text()));
    int index = m_security->currentIndex();
    // currentIndex() is -1 when no row is current. The bound 3 is the length of kSecurities and
    // has to change with it.
    m_dialog.SetSecurity(index >= 0 && index < 3 ? kSecurities[index] : EMailSecurity::kNone);
    m_dialog.SetUser(ToLatin1(m_user->text()));
    m_dialog.SetPassword(ToLatin1(m_password->text()));
    m_dialog.SetRemember(m_remember->isChecked());
}

void CMailSettingsWidget::Refresh() { m_outcome->setText(FromLatin1(m_dialog.TestOutcome())); }

void CMailSettingsWidget::SendTestMail() {
    Commit();
    m_outcome->setText("Sending...");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // SendTest holds up the event loop until it returns, so "Sending..." has to be painted now.
    QApplication::processEvents();
    m_dialog.SendTest();
    QApplication::restoreOverrideCursor();
    Refresh();
}
