// Print Confirmed and Email Confirmed from the form: the report window
// prints, and mail goes out through the program's mail settings.
#include "app/document.h"
#include "dialogs/mail_cover_dlg.h"
#include "dialogs/password_dlg.h"
#include "form/form_view.h"
#include "mail/mail_settings.h"
#include "platform/secret_store.h"
#include "reports/email_confirmation.h"
#include "reports/print_confirmed.h"
#include "reports/report_frame.h"
#include "ui/app_ui.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

void CAppUi::RunConfirmOutput(EFormCommand command) {
    CHost& host = m_window.Host();
    CConfirmList& list = m_view->ConfirmList();
    if (command == EFormCommand::PrintConfirmed) {
        PrintConfirmed(m_app.Document(), list, host, [this](const CReportRequest& request) {
            if (!m_reports.Run(request) || !m_reports.LastRunPrinted()) return 0;
            return m_reports.Frame().Totals().entries;
        });
        return;
    }
    const CMailSettings settings = ReadMailSettings(m_settings);
    std::string password;
    // A server without a log-in needs no password; a cancelled question sends nothing.
    if (!settings.user.empty() && !MailPasswordFor(host, m_mailPassword, settings, password)) return;
    CReportFrame frame;
    const CEmailResult result = EmailConfirmed(m_app.Document(), list, host, frame, settings, password,
                                               [&host](int entries, const std::string& recipient, std::string& cover) {
                                                   return AskMailCover(host, entries, cover, recipient);
                                               });
    WipeSecret(password);
    if (result.failureKind == EMailFailure::kLogIn) OfferNewMailPassword(host, m_mailPassword, settings);
}
