#include "dialogs/show_info_command.h"

#include "app/doc_commands.h"
#include "app/document.h"
#include "app/rosk_app.h"
#include "dialogs/show_info_dlg.h"
#include "platform/host.h"

bool RunShowInfo(CRoskApp& app) {
    CHost& host = app.Host();
    CRoskDoc& document = app.Document();
    host.HideCaret();
    const std::size_t people = document.People().Size();
    CShowInfoDlg dialog(host, document.Show(), document.People(), app.MasterPeople(), app.Settings(),
                        DialogScaleFor(app.GetScale()));
    host.RunDialog(dialog);
    // An entry clerk taken into the show stays there even after Cancel, to
    // be saved with the show.
    if (document.People().Size() != people) document.SetModified(true);
    if (!dialog.Changed()) return false;
    document.SetModified(true);
    return app.DocCommands().Save();
}
