#pragma once
// The window of the mail settings: server, port, security, user name,
// password (shown as dots, never filled in), "Remember in keyring" where a
// keyring runs, "Send Test Mail" with the outcome under it, OK and Cancel.
#include "ui/dialogs/dialog_widget.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class CMailSettingsDlg;

class CMailSettingsWidget : public CDialogWidget {
    Q_OBJECT
public:
    CMailSettingsWidget(CMailSettingsDlg& dialog, QWidget* parent);

    QLineEdit* ServerEdit() const { return m_server; }
    QLineEdit* PasswordEdit() const { return m_password; }
    QComboBox* SecurityBox() const { return m_security; }
    QLabel* Outcome() const { return m_outcome; }
    void SendTestMail();

protected:
    void Commit() override;
    void Refresh() override;

private:
    CMailSettingsDlg& m_dialog;
    QLineEdit* m_server;
    QLineEdit* m_port;
    QComboBox* m_security;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QCheckBox* m_remember;
    QLabel* m_outcome;
};
