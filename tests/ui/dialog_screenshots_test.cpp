// Every dialog at the smallest and the largest scale: each is drawn into a
// PNG (into $SHOWRITE_SCREENSHOTS when set, else a scratch folder), and no
// text in it may be cut: every label, button and box is at least as wide as
// its text needs, and the program's own buttons and tabs hold their
// captions.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStackedWidget>
#include <functional>
#include <memory>
#include <string>

#include "app/app_settings.h"
#include "dialogs/input_dlg.h"
#include "dialogs/people_list_dlg.h"
#include "dialogs/person_dlg.h"
#include "dialogs/push_button.h"
#include "dialogs/show_info_dlg.h"
#include "headless/scripted_host.h"
#include "model/people.h"
#include "model/show.h"
#include "platform/settings_store.h"
#include "support/temp_dir.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/dialogs/qt_push_button.h"
#include "ui/dialogs/show_info_widget.h"
#include "ui/paint/qt_canvas.h"

namespace {

// Fills every address field, so that the dialogs have texts of a realistic length to fit. A person
// added without a list number gets 0.
CPerson& Add(CPeople& people, const char* name, std::int32_t id, int listNumber = 0) {
    CPersonFields f;
    f.name = name;
    f.street = "1234 Wellington Boulevard Apt 5";
    f.city = "Springfield";
    f.state = "IL";
    f.postalCode = "62701";
    f.areaCode = 217;
    f.phone = "555-1234";
    f.email = "someone@example.com";
    f.id = id;
    f.dateChanged = "04-01-02";
    // The list number and the used mark are set on the person that Add returns, not on the
    // temporary it was made from.
    CPerson& person = people.Add(CPerson(f));
    person.SetListNumber(listNumber);
    person.MarkUsed();
    return person;
}

class DialogScreenshotsTest : public testing::Test {
protected:
    DialogScreenshotsTest() {
        const QByteArray wanted = qgetenv("SHOWRITE_SCREENSHOTS");
        m_folder =
            wanted.isEmpty() ? QString::fromStdString(m_scratch.Path().string()) : QString::fromLocal8Bit(wanted);
        QDir().mkpath(m_folder);
        Add(m_people, "Smith, Jane", 1, 1);
        Add(m_people, "Montgomery-Worthington, Alexandra", 2, 2);
        Add(m_people, "Jones, Bob", 3);
        Add(m_master, "Judge, Alice", -5);
        Add(m_master, "Vandenberghe-Castellanos, Maximiliano", -6);
        m_show.SetClubName("Buckeye Cat Fanciers");
        m_show.SetNumberOfRings(2);
        m_show.Ring(1)->SetJudge(kSlotKittenLonghair, -5);
        m_show.Ring(2)->SetJudge(kSlotChampionshipShorthair, -6);
        for (int fee = 0; fee < kFeeCount; ++fee) m_show.SetFee(fee, CMoney::FromCents(123450));
        m_show.SetCoverLine(0, "Welcome to the Buckeye Cat Fanciers show");
    }

    // Shows the dialog's widget, checks its texts and writes name.png.
    void Shoot(CDialog& dialog, const std::string& name, const std::function<void(QDialog&)>& before = {}) {
        SCOPED_TRACE(name);
        // The widget has no parent, so this pointer owns it and destroys it on return; the dialog
        // stays with the caller.
        std::unique_ptr<QDialog> widget = MakeDialogWidget(dialog, nullptr);
        ASSERT_NE(widget, nullptr);
        // Runs before the widget is shown and laid out, so it should not rely on the sizes of
        // child widgets.
        if (before) before(*widget);
        widget->show();
        // The sizes mean something only after the widget is shown, fitted to its contents and its
        // pending layout events have run, so the measuring comes last.
        widget->adjustSize();
        QCoreApplication::processEvents();
        // A text that does not fit fails the test but does not end it, so the picture is still
        // written and shows the fault.
        ExpectTextsFit(*widget);
        const QString file = m_folder + "/" + QString::fromStdString(name) + ".png";
        EXPECT_TRUE(widget->grab().save(file)) << file.toStdString();
        widget->hide();
    }

    void ExpectTextsFit(QDialog& widget) {
        for (QWidget* child : widget.findChildren<QWidget*>()) {
            // Skips children that stay hidden even when the dialog shows, such as those on a page
            // that is not in front; they may never have been laid out.
            if (!child->isVisibleTo(&widget)) continue;
            const std::string what = child->metaObject()->className();
            if (auto* own = qobject_cast<CQtPushButton*>(child)) {
                // The caption is centred in the button less 7 pixels a side.
                const QString caption = own->text().remove('&');
                EXPECT_LE(QFontMetrics(own->font()).horizontalAdvance(caption), own->width() - 14)
                    << caption.toStdString();
                continue;
            }
            if (auto* edit = qobject_cast<QLineEdit*>(child)) {
                // Allows 8 pixels for the frame and margins of the field: a text of 100 pixels
                // needs a width of 108.
                EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width() - 8)
                    << edit->text().toStdString();
                continue;
            }
            const bool texty = qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child) ||
                               qobject_cast<QComboBox*>(child);
            if (!texty) continue;
            // Qt's own least size is the first test for labels, buttons and boxes; combo boxes and
            // labels have to meet a stricter one below.
            EXPECT_GE(child->width(), child->minimumSizeHint().width()) << what;
            EXPECT_GE(child->height(), child->minimumSizeHint().height()) << what;
            if (auto* list = qobject_cast<QComboBox*>(child)) {
                // The preferred width by default allows for the longest item in the list, so a box
                // that fits just its current text can still fail.
                EXPECT_GE(list->width(), list->sizeHint().width()) << list->currentText().toStdString();
            }
            if (auto* label = qobject_cast<QLabel*>(child)) {
                // The text is measured as a single line, so a label that wraps a longer text would
                // fail here.
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text().remove('&')), label->width())
                    << label->text().toStdString();
            }
        }
    }

    CTempDir m_scratch;
    QString m_folder;
    CScriptedHost m_host;
    CPeople m_people;
    CPeople m_master;
    CShow m_show;
    CMemorySettingsStore m_store;
    // Built on m_store, so it has to be declared after it.
    CAppSettings m_settings{m_store};
};

// The number goes to DialogScaleFor where a dialog takes a scale; the name only goes into the
// picture's file name.
const struct {
    int scale;
    const char* name;
} kScales[] = {{1, "vga"}, {4, "sxga"}};

// The template dialogs are laid out in dialog units and do not follow the
// form's scale, so one picture of each says all there is.
TEST_F(DialogScreenshotsTest, TemplateDialogs) {
    CInputDlg input("Enter Total Payment:", "Payment", "$50.00");
    Shoot(input, "input");
    CPersonDlg person(m_people.At(0), EPersonTemplate::Person);
    Shoot(person, "person");
    CPersonDlg fixed(m_people.At(1), EPersonTemplate::EPerson);
    Shoot(fixed, "eperson");
}

TEST_F(DialogScreenshotsTest, PeopleLists) {
    for (const auto& scale : kScales) {
        const struct {
            EPeopleListMode mode;
            const char* name;
        } modes[] = {{EPeopleListMode::People, "people"},
                     {EPeopleListMode::Owners, "owners"},
                     {EPeopleListMode::Exhibitors, "exhibitors"}};
        // Three modes at two scales give six pictures, such as people_list_owners_sxga.png.
        // Without both parts in the name, later pictures would replace earlier ones.
        for (const auto& mode : modes) {
            CPeopleListDlg list(m_host, m_people, mode.mode, DialogScaleFor(scale.scale));
            list.Select(0);
            Shoot(list, std::string("people_list_") + mode.name + "_" + scale.name);
        }
    }
}

TEST_F(DialogScreenshotsTest, ShowInfoPages) {
    for (const auto& scale : kScales) {
        for (int page = 0; page < kShowInfoPages; ++page) {
            CShowInfoDlg dialog(m_host, m_show, m_people, m_master, m_settings, DialogScaleFor(scale.scale));
            // The page is chosen before Shoot makes the widget, so the widget is built with that
            // page in front.
            dialog.ShowPage(page);
            // Pages count from 0 in the code and from 1 in the file names: page 0 at the small
            // scale becomes show_info_1_vga.png.
            Shoot(dialog, "show_info_" + std::to_string(page + 1) + "_" + scale.name, [&](QDialog& widget) {
                // The tab titles must fit their tabs.
                const QFontMetrics metrics(widget.font());
                // Tab i lies between edges i and i + 1, so there must be one more edge than tabs.
                // Edges at 10 and 90 leave 80 - 4 = 76 pixels for the title. The edges come from
                // the dialog, so they can be checked before the widget is shown.
                const auto& edges = dialog.Tabs().Edges();
                for (int tab = 0; tab < kShowInfoPages; ++tab)
                    EXPECT_LE(metrics.horizontalAdvance(kShowInfoPageTitles[tab]),
                              edges[static_cast<std::size_t>(tab) + 1] - edges[static_cast<std::size_t>(tab)] - 4)
                        << kShowInfoPageTitles[tab];
            });
        }
    }
}

}  // namespace
