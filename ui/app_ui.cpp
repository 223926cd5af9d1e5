#include "ui/app_ui.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <optional>

#include "app/doc_commands.h"
#include "app/document.h"
#include "app/email_data.h"
#include "app/recent_files.h"
#include "day/day_commands.h"
#include "day/day_of_show.h"
#include "dialogs/mail_settings_command.h"
#include "dialogs/main_window.h"
#include "dialogs/show_info_command.h"
#include "form/entry_form_fields.h"
#include "form/form_view.h"
#include "menus/book_ring.h"
#include "menus/menu_tree.h"
#include "reports/report_registry.h"
#include "results/association_disk.h"
#include "results/results_marks.h"
#include "results/ring_results_dlg.h"
#include "results/show_results.h"
#include "ui/form_widget.h"
#include "ui/main_window.h"
#include "ui/paint/qt_canvas.h"
#include "ui/qt_host.h"

CAppUi::CAppUi(CMainWindowQt& window, CSettingsStore& settings)
    : m_window(window),
      m_settings(settings),
      m_frame(window),
      m_reports(&window, window.Host(), [this] { return m_source.get(); }),
      m_appHost(m_reports.Printers(), window),
      m_app(window.Host(), settings, &m_appHost),
      m_mainWindow(m_frame, window.Host(), m_app),
      m_view(std::make_unique<CRoskView>(m_app, window.Host())) {
    m_app.SetView(this);
    m_reports.SetShowPath([this] { return m_app.Document().PathName(); });
    m_view->SetConfirmOutput([this](EFormCommand command) { RunConfirmOutput(command); });
    m_view->SetPanelReportOutput([this](CRoskView::EPanelReport report) {
        if (report == CRoskView::EPanelReport::Summary)
            m_reports.RunCommand(EReportCommand::Summary);
        else
            m_reports.RunFundsCommand();
    });
    m_view->SetSurface(&m_window.Form());
    m_window.Form().SetClient(m_view.get());
    m_mainWindow.SetLayoutHook([this] {
        m_view->LayOut();
        SetFormSize();
        m_window.Form().InvalidateForm();
    });
    m_window.SetActivationHandler([this] {
        m_view->OnActivateView(true);
        ShowTitle();
    });
    m_window.SetCloseQuery([this] { return m_app.CanExit(); });
    m_window.Form().installEventFilter(this);
    AddMenus();
}

CAppUi::~CAppUi() {
    m_window.SetActivationHandler(nullptr);
    m_window.SetCloseQuery(nullptr);
    m_window.Form().removeEventFilter(this);
    m_window.Form().SetClient(nullptr);
    m_view->SetSurface(nullptr);
    m_app.SetView(nullptr);
    // The report source refers to the document, which goes with m_app.
    m_source.reset();
}

bool CAppUi::Start(const std::string& commandLineFile, EMasterLoad masterLoad) {
    if (!m_app.StartUp(commandLineFile, masterLoad)) return false;
    SetFormSize();
    m_mainWindow.OnCreate();
    m_view->OnInitialUpdate();
    ShowRecentFiles();
    ShowTitle();
    return true;
}

void CAppUi::Run(EAppCommand command) {
    if (command == EAppCommand::Exit) {
        m_window.close();
        return;
    }
    m_app.RunCommand(command);
    ShowRecentFiles();
    ShowTitle();
}

void CAppUi::AddMenus() {
    m_mailProgram = FindMailProgram();
    m_window.AddMenuTree(
        MenuTree(), [this](const CMenuEntry& item) { RunMenuItem(item); },
        [this](const CMenuEntry& item, QAction* action, QMenu* menu) { MenuItemMade(item, action, menu); });
}

// What the window adds to the tree's items: the recent files, check marks
// that mirror the form, the scales' one mark, a command it cannot offer.
void CAppUi::MenuItemMade(const CMenuEntry& item, QAction* action, QMenu* menu) {
    switch (item.action) {
        case EMenuAction::RecentFiles:
            for (int i = 0; i < kRecentFileCount; ++i) {
                QAction* recent = menu->addAction(QString());
                connect(recent, &QAction::triggered, this, [this, i] {
                    m_app.DocCommands().OpenRecent(i);
                    ShowRecentFiles();
                    ShowTitle();
                });
                m_recentActions.push_back(recent);
            }
            m_recentSeparator = menu->addSeparator();
            return;
        case EMenuAction::Form:
            if (item.checkable) {
                const CFormCommandInfo* row = item.form;
                // The check mark mirrors the form each time the menu opens.
                QObject::connect(menu, &QMenu::aboutToShow, action,
                                 [this, row, action] { action->setChecked(m_view->IsCommandChecked(*row)); });
            }
            return;
        case EMenuAction::Scale:
            // One exclusive group: choosing the scale in use leaves its mark on.
            if (!m_scaleGroup) {
                m_scaleGroup = new QActionGroup(menu);
                m_scaleGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
            }
            m_scaleGroup->addAction(action);
            return;
        case EMenuAction::EmailData: action->setEnabled(!m_mailProgram.empty()); return;
        default: return;
    }
}

void CAppUi::RunMenuItem(const CMenuEntry& item) {
    // A Shift or Ctrl variant runs as its key would.
    m_window.Host().HoldKeys(item.shift, item.ctrl);
    switch (item.action) {
        case EMenuAction::App: Run(item.app); break;
        case EMenuAction::Form: m_view->RunCommand(*item.form); break;
        case EMenuAction::Report: {
            int ring = 0;
            if (!AskBookRing(m_window.Host(), m_app.Document().Show(), item.report, ring)) break;
            if (m_source) m_source->Data().SetBookRing(ring);
            // After the show day the summary also gives each ring's finals;
            // the job (its preview too) ends before the marks go.
            std::optional<CShowResultsDesk> desk;
            CResultsMarks finals;
            if (m_source && ReportCommandInfo(item.report).kind == EReportKind::Summary &&
                m_view->DayOfShow().IsFrozen()) {
                std::string message;
                if (!finals.Build(desk.emplace(m_view->DayOfShow()), message)) {
                    m_window.Host().MessageBox(message, EButtons::Ok, EIcon::Exclamation);
                    break;
                }
                m_source->Data().SetCatalogMarks(&finals);
            }
            m_reports.RunCommand(item.report);
            // The next job prints every ring unless it is asked again.
            if (m_source) {
                m_source->Data().SetBookRing(0);
                m_source->Data().SetCatalogMarks(nullptr);
            }
            break;
        }
        case EMenuAction::Funds: m_reports.RunFundsCommand(); break;
        case EMenuAction::ShowInfo:
            RunShowInfo(m_app);
            // New fees show or hide their boxes.
            m_window.Form().InvalidateForm();
            ShowTitle();
            break;
        case EMenuAction::MailSettings: RunMailSettings(m_app, m_mailPassword); break;
        case EMenuAction::EmailData: {
            const std::string& path = m_app.Document().PathName();
            if (path.empty() || !EmailData(m_mailProgram, path))
                m_window.Host().SetStatusText("The show data file could not be handed to the mail program.");
            break;
        }
        case EMenuAction::OsrDisk:
            SaveAssociationDiskWithResults(m_view->DayOfShow(), m_settings, m_window.Host());
            break;
        case EMenuAction::Day:
            RunDayCommand(m_view->DayOfShow(), m_window.Host(), item.day, m_app.Settings().Store());
            m_window.Form().InvalidateForm();
            // The freeze saves the show: the title says so.
            ShowTitle();
            break;
        case EMenuAction::ImportEntries: m_import.Run(m_app, *m_view, m_window.Host()); break;
        case EMenuAction::RingResults:
            RunRingResults(m_view->DayOfShow(), m_window.Host());
            m_window.Form().InvalidateForm();
            break;
        case EMenuAction::Scale: m_mainWindow.OnScaleCommand(item.scale); break;
        default: break;
    }
    m_window.Host().HoldKeys(false, false);
}

void CAppUi::ShowRecentFiles() {
    const CRecentFiles& recent = m_app.RecentFiles();
    for (int i = 0; i < static_cast<int>(m_recentActions.size()); ++i) {
        const std::string text = recent.MenuText(i);
        m_recentActions[i]->setText(FromLatin1(text));
        m_recentActions[i]->setVisible(!text.empty());
    }
    if (m_recentSeparator) m_recentSeparator->setVisible(!recent.Files().empty());
}

void CAppUi::SetFormSize() {
    const CSize size = ClientSizeForScale(m_app.GetScale());
    m_window.SetFormSize(QSize(size.width, size.height));
}

void CAppUi::ShowTitle() { m_window.setWindowTitle(FromLatin1(m_app.WindowTitle())); }

// A new show gets a report source of its own: the old one's page routines
// were made from the show that is gone.
void CAppUi::BeforeReload() { m_view->BeforeReload(); }

bool CAppUi::SaveFormFirst() { return m_view->SaveFormFirst(); }

void CAppUi::DocumentChanged() {
    m_view->DocumentChanged();
    m_source = std::make_unique<CDocumentReportSource>(m_app.Document(), m_window.Host(), m_settings);
    m_source->Data().SetEntryForm([this] { return EntryFormFieldsOf(*m_view); }, &m_view->Logo());
    m_source->Data().SetConfirmList(m_view->ConfirmList());
    ShowTitle();
}

// The form changes the show through keys and the mouse; the title follows.
// The master data file is read on this thread as before, only later: no
// command can run before the read has ended, so nothing needs to wait for it.
void CAppUi::ReadPendingMasterFile() {
    if (!m_app.IsMasterFilePending()) return;
    m_app.Host().SetStatusText("Reading the master data file...");
    m_app.ReadMasterFileIfPending();
    m_app.Host().SetStatusText("");
}

bool CAppUi::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // After the form's first paint the clerk sees the window; then the read.
    if (type == QEvent::Paint && m_app.IsMasterFilePending() && !m_masterReadQueued) {
        m_masterReadQueued = true;
        QMetaObject::invokeMethod(
            this, [this] { ReadPendingMasterFile(); }, Qt::QueuedConnection);
    }
    // A key has done its work by its release; a click's release is yet to
    // reach the form.
    if (type == QEvent::KeyRelease) ShowTitle();
    if (type == QEvent::MouseButtonRelease)
        QMetaObject::invokeMethod(
            this, [this] { ShowTitle(); }, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}
