/*
 * Opens the mail settings with the e-mail address of the show's entry clerk, if that person is
 * found; otherwise the address stays empty and the dialog still opens, refusing only the test
 * mail.
 */
#include "dialogs/mail_settings_command.h"

#include <string>

#include "app/document.h"
#include "app/rosk_app.h"
#include "dialogs/mail_settings_dlg.h"
#include "model/people.h"
#include "model/person.h"
#include "model/show.h"
#include "platform/host.h"

bool RunMailSettings(CRoskApp& app, CMailPassword& passwords) {
    CRoskDoc& document = app.Document();
    std::string clerkAddress;
    if (const CPerson* clerk = document.People().FindById(document.Show().EntryClerk())) clerkAddress = clerk->Email();
    CMailSettingsDlg dialog(app.Settings(), passwords, clerkAddress);
    return app.Host().RunDialog(dialog) == EDialogResult::Ok;
}
