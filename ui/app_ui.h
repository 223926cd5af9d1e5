#pragma once
// The program in its window: the application object, the main window's
// logic and the report commands, wired to the Qt main window's menus,
// activation and close. Only translation happens here: a menu command
// calls the core, and what the core changed is shown again.
#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "app/document_view.h"
#include "app/mail_password.h"
#include "app/rosk_app.h"
#include "dialogs/main_window.h"
#include "form/form_commands.h"
#include "import/import_dlg.h"
#include "keyring/secret_service_store.h"
#include "ui/print/report_ui.h"
#include "ui/qt_app_host.h"
#include "ui/qt_frame.h"

class QAction;
class QActionGroup;
class QMenu;
struct CMenuEntry;
class CDocumentReportSource;
class CRoskView;
class CMainWindowQt;
class CSettingsStore;

class CAppUi : public QObject, public CDocumentView {
    Q_OBJECT
public:
    CAppUi(CMainWindowQt& window, CSettingsStore& settings);
    ~CAppUi() override;

    // Start-up in the current directory, then the window takes its size.
    // False when the program must end.
    // With EMasterLoad::Later the master data file is read once the form
    // has first been drawn on the screen.
    bool Start(const std::string& commandLineFile, EMasterLoad masterLoad = EMasterLoad::Now);

    CRoskApp& App() { return m_app; }
    CMainWindow& MainWindow() { return m_mainWindow; }
    CReportUi& Reports() { return m_reports; }
    CRoskView& View() { return *m_view; }

    // The File menu's recent-file entries and the window title, as the
    // core has them now.
    void ShowRecentFiles();
    void ShowTitle();
    void SetFormSize();

    // CDocumentView: the form hears of it first.
    void BeforeReload() override;
    void DocumentChanged() override;
    bool SaveFormFirst() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddMenus();
    void MenuItemMade(const CMenuEntry& item, QAction* action, QMenu* menu);
    void RunMenuItem(const CMenuEntry& item);
    void RunConfirmOutput(EFormCommand command);
    void Run(EAppCommand command);
    void ReadPendingMasterFile();

    CMainWindowQt& m_window;
    CSettingsStore& m_settings;
    CQtFrame m_frame;
    std::unique_ptr<CDocumentReportSource> m_source;
    CReportUi m_reports;
    CQtAppHost m_appHost;
    CRoskApp m_app;
    CMainWindow m_mainWindow;
    std::unique_ptr<CRoskView> m_view;
    // The mail password: in the keyring when one runs, else for this run only.
    CSecretServiceStore m_keyring;
    CMailPassword m_mailPassword{&m_keyring};
    std::vector<QAction*> m_recentActions;
    QAction* m_recentSeparator = nullptr;
    QActionGroup* m_scaleGroup = nullptr;
    std::string m_mailProgram;
    bool m_masterReadQueued = false;
    CImportCommand m_import;
};
