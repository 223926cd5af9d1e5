// The dialogs the guide shows beside those of the dialog screenshots, as
// the clerk meets them: each real widget is drawn into a PNG (into
// $SHOWRITE_SCREENSHOTS when the guide target runs it) and F1 in it opens
// the guide at its own section.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <functional>
#include <memory>
#include <string>

#include "app/app_settings.h"
#include "app/mail_password.h"
#include "dialogs/dialog_scale.h"
#include "dialogs/entry_list_dlg.h"
#include "dialogs/mail_cover_dlg.h"
#include "dialogs/mail_settings_dlg.h"
#include "dialogs/pick_list_dialogs.h"
#include "model/breeds.h"
#include "model/cat.h"
#include "platform/settings_store.h"
#include "support/show_builder.h"
#include "support/temp_dir.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/help_window.h"

namespace {

// Builds each dialog from made-up data, turns it into its Qt widget, checks which guide section
// that widget answers to and saves a picture of it. The dialogs are prepared first and then pass
// through one shared loop, so another dialog needs only its object and a row in the table.
// Pictures go to the folder named in the environment, or to a scratch folder when the variable is
// unset or empty.
TEST(GuidePicturesTest, EachDialogIsDrawnAndKnowsItsSection) {
    CTempDir scratch;
    const QByteArray wanted = qgetenv("SHOWRITE_SCREENSHOTS");
    const QString folder =
        wanted.isEmpty() ? QString::fromStdString(scratch.Path().string()) : QString::fromLocal8Bit(wanted);
    QDir().mkpath(folder);

    // The entry list is handed bare pointers to these two, so they are declared before it and
    // outlive it.
    auto first = MakeEntry({.name = "Oakhaven Sunny Side Up"});
    auto second = MakeEntry({.name = "Bramblewood Storm Chaser"});
    CColorListDialog colors(true);
    CBreedListDialog breeds(Breeds(), 0);
    CEntryListDlg entries("Entries in Show", {first.get(), second.get()}, DialogScaleFor(4));
    CMailCoverDlg cover(2, "Thank you for your entries; the confirmation follows.");
    CMemorySettingsStore store;
    CAppSettings settings(store);
    settings.Read();
    CMailPassword passwords(nullptr);
    CMailSettingsDlg mail(settings, passwords, "clerk@club.example");
    struct CCase {
        CDialog& dialog;
        const char* picture;
        const char* section;
    };
    const CCase cases[] = {
        {colors, "colors", "dialog-colors"},
        {breeds, "breeds", "dialog-breeds"},
        {entries, "entry_list", "dialog-entry-lists"},
        {cover, "mail_cover", "dialog-mail-cover"},
        {mail, "mail_settings", "dialog-mail-settings"},
    };
    // The rows hold references, so the dialogs above must stay alive until this loop ends.
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.picture);
        std::unique_ptr<QDialog> widget = MakeDialogWidget(c.dialog, nullptr);
        ASSERT_NE(widget, nullptr);
        widget->show();
        // The size is settled and pending events are handled before the grab, so that the picture
        // shows the finished layout.
        widget->adjustSize();
        QCoreApplication::processEvents();
        EXPECT_EQ(HelpAnchorOfDialog(*widget), QString::fromLatin1(c.section));
        const QString file = folder + "/" + QString::fromLatin1(c.picture) + ".png";
        EXPECT_TRUE(widget->grab().save(file)) << file.toStdString();
        widget->hide();
    }
}

}  // namespace
