#include "ui/app_ui.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>

#include "app/doc_commands.h"
#include "app/document.h"
#include "app/email_data.h"
#include "app/recent_files.h"
#include "dialogs/mail_settings_command.h"
#include "dialogs/main_window.h"
#include "dialogs/show_info_command.h"
#include "form/entry_form_fields.h"
#include "form/form_view.h"
#include "reports/report_registry.h"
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
    AddFormCommands();
    for (const CAppCommandInfo& info : kAppCommands) {
        if (info.command == EAppCommand::PrintSetup) AddEmailDataCommand();
        if (info.command == EAppCommand::PrintSetup || info.command == EAppCommand::Exit)
            m_window.Menu(info.menu)->addSeparator();
        if (info.command == EAppCommand::PrintSetup) AddEntryFormCommands(m_window, m_reports);
        if (info.command == EAppCommand::Exit) {
            // The recent files stand between Print Setup and Exit.
            for (int i = 0; i < kRecentFileCount; ++i) {
                QAction* action = m_window.Menu(kFileMenu)->addAction(QString());
                connect(action, &QAction::triggered, this, [this, i] {
                    m_app.DocCommands().OpenRecent(i);
                    ShowRecentFiles();
                    ShowTitle();
                });
                m_recentActions.push_back(action);
            }
            m_recentSeparator = m_window.Menu(kFileMenu)->addSeparator();
        }
        if (info.command == EAppCommand::ColorCategories) AddScalingMenu();
        const EAppCommand command = info.command;
        QAction* action = m_window.AddCommand(info.menu, info.text, [this, command] { Run(command); });
        action->setStatusTip(FromLatin1(info.statusText));
        action->setCheckable(info.checkable);
    }
    QAction* showInfo = m_window.AddCommand(kShowInfoMenu, kShowInfoCommand, [this] {
        RunShowInfo(m_app);
        // New fees show or hide their boxes.
        m_window.Form().InvalidateForm();
        ShowTitle();
    });
    showInfo->setStatusTip(FromLatin1(kShowInfoStatusText));
    QAction* mailSettings = m_window.AddCommand(kMailSettingsMenu, kMailSettingsCommand,
                                                [this] { RunMailSettings(m_app, m_mailPassword); });
    mailSettings->setStatusTip(FromLatin1(kMailSettingsStatusText));
    // "Status &Bar", which the window has of its own, goes last.
    if (QAction* statusBar = m_window.FindCommand(kStatusBarCommand)) {
        statusBar->setStatusTip(FromLatin1(kStatusBarStatusText));
        QMenu* settings = m_window.Menu(kSettingsMenu);
        settings->removeAction(statusBar);
        settings->addAction(statusBar);
    }
    AddReportCommands(m_window, m_reports);
}

// The show data file to the desktop's mail program, where there is one.
void CAppUi::AddEmailDataCommand() {
    const std::string program = FindMailProgram();
    QAction* action = m_window.AddCommand(kFileMenu, kEmailDataCommand, [this, program] {
        const std::string& path = m_app.Document().PathName();
        if (path.empty() || !EmailData(program, path))
            m_window.Host().SetStatusText("The show data file could not be handed to the mail program.");
    });
    action->setStatusTip(FromLatin1(kEmailDataStatusText));
    action->setEnabled(!program.empty());
}

// The form's own commands stand first on their menus; a command with more
// than one key takes them all.
void CAppUi::AddFormCommands() {
    for (const CFormCommandInfo& info : kFormCommands) {
        const EFormCommand command = info.command;
        const CFormCommandInfo* row = &info;
        // "For&m/C&lass": a submenu of the form's menu.
        const std::string menu = info.menu;
        const size_t slash = menu.find('/');
        QMenu* target = slash == std::string::npos ? m_window.Menu(menu)
                                                   : m_window.SubMenu(menu.substr(0, slash), menu.substr(slash + 1));
        QAction* action = m_window.AddCommandTo(target, info.text, [this, row] { m_view->RunCommand(*row); });
        if (command == EFormCommand::Mark || command == EFormCommand::Class || command == EFormCommand::Region ||
            command == EFormCommand::Sex) {
            action->setCheckable(true);
            // The check mark mirrors the form each time the menu opens.
            QObject::connect(target, &QMenu::aboutToShow, action,
                             [this, row, action] { action->setChecked(m_view->IsCommandChecked(*row)); });
        }
        action->setStatusTip(FromLatin1(info.statusText));
        QList<QKeySequence> keys;
        for (const std::string& key : CommandKeys(info.text, info.otherKeys))
            keys.append(QKeySequence::fromString(FromLatin1(key), QKeySequence::PortableText));
        action->setShortcuts(keys);
        if (command == EFormCommand::PasteEntryData) m_window.Menu(info.menu)->addSeparator();
    }
}

// "&Scaling" stands first on the Settings menu.
void CAppUi::AddScalingMenu() {
    QMenu* settings = m_window.Menu(kSettingsMenu);
    QMenu* scaling = m_window.SubMenu(kSettingsMenu, kScalingMenu);
    settings->insertMenu(settings->actions().value(0), scaling);
    // One exclusive group: choosing the scale in use leaves its mark on.
    auto* group = new QActionGroup(scaling);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (int scale = 1; scale <= kScaleCount; ++scale) {
        QAction* action = m_window.AddCommandTo(scaling, kScaleCommands[scale - 1],
                                                [this, scale] { m_mainWindow.OnScaleCommand(scale); });
        action->setCheckable(true);
        group->addAction(action);
    }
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
    if (type == QEvent::KeyRelease || type == QEvent::MouseButtonRelease)
        QMetaObject::invokeMethod(
            this, [this] { ShowTitle(); }, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}
