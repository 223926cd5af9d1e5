#pragma once
// The application object: one per run. It takes the instance lock, reads
// the printer settings file and the settings, keeps the form fonts and the
// display scale, reads the master data file into the master lists, opens
// the show, and runs the commands that are the program's rather than the
// form's. The end of the run writes back what the settings need.
#include <memory>
#include <optional>
#include <string>

#include "app/app_commands.h"
#include "app/app_settings.h"
#include "app/doc_settings.h"
#include "app/recent_files.h"
#include "app/scales.h"
#include "model/cat_list.h"
#include "model/people.h"
#include "persistence/printer_settings_file.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/instance_lock.h"

class CAppHost;
class CDocCommands;
class CDocumentView;
class CHost;
class CRoskDoc;
class CSettingsStore;

inline constexpr const char* kProgramName = "Showrite";
inline constexpr const char* kBackupBaseName = "BACKUP00.rsk";

// When start-up reads the master data file: at once, or when the window has
// been shown (ReadMasterFileIfPending).
enum class EMasterLoad { Now, Later };

class CRoskApp : public CDocSettings {
public:
    // host, store and clock outlive the object; appHost may be nullptr (no
    // printer to select, the About box as a message box). The clock dates
    // everything of the run: the show's entries and people, the master
    // lists' changes, the mail, the reports.
    CRoskApp(CHost& host, CSettingsStore& store, CAppHost* appHost = nullptr, const CClock& clock = SystemClock());
    ~CRoskApp() override;
    CRoskApp(const CRoskApp&) = delete;
    CRoskApp& operator=(const CRoskApp&) = delete;

    // Start-up in the current directory. commandLineFile is the show data
    // file named on the command line, or empty. False when the program must
    // end (another copy holds the lock and Ctrl was not held).
    // checkedBytes, when given, are the bytes of commandLineFile that the
    // caller read and opened on the side already; the show is taken from
    // them rather than read again.
    bool StartUp(const std::string& commandLineFile, EMasterLoad masterLoad = EMasterLoad::Now,
                 const std::string* checkedBytes = nullptr);
    // Reads the master data file when start-up left it for later; nothing
    // when it has been read. The window calls it once it is on the screen,
    // so the clerk sees the form while the file is read.
    void ReadMasterFileIfPending();
    bool IsMasterFilePending() const { return m_masterPending; }
    // The end of the run; the destructor does it when nobody did.
    void End();

    // The display scale, 1 to 4, with its fonts and metrics.
    int GetScale() const { return m_scale; }
    int SetScale(int scale);
    int GetLineHeight() const { return ScaleRow(m_scale).lineHeight; }
    int GetScaleUnit() const { return ScaleRow(m_scale).scaleUnit; }
    const CFontSpec& GetRoleFont(EFontRole role) const;
    // The form font number 1 to 8.
    const CFontSpec& FormFontSpec(int number) const;

    CAppSettings& Settings() { return m_settings; }
    const CAppSettings& Settings() const { return m_settings; }
    bool Capitalize() const { return m_settings.Capitalize(); }
    bool ColorCategories() const { return m_settings.ColorCategories(); }
    const std::string& MailServer() const { return m_settings.MailServer(); }
    void SetMailServer(const std::string& name) { m_settings.SetMailServer(name); }

    // CDocSettings.
    std::string GetBackupPath(int entryCount) override;
    void RememberShowFile(const std::string& path) override;
    void WriteScaling() override;
    std::string DefaultClubName() override;

    CPeople& MasterPeople() { return m_masterPeople; }
    CCatList& MasterEntries() { return m_masterEntries; }
    CRoskDoc& Document() { return *m_document; }
    CDocCommands& DocCommands() { return *m_docCommands; }
    CRecentFiles& RecentFiles() { return m_recentFiles; }
    CHost& Host() { return m_host; }
    void SetView(CDocumentView* view);

    bool HoldsInstanceLock() const { return m_lock.IsHeld(); }
    // Why the lock was not taken; empty when another copy holds it.
    std::string LockRefusal() const { return LockRefusalMessage(m_lock, m_lockPath); }
    // The blocks of the printer settings file, when it was good.
    const std::optional<CPrinterBlocks>& PrinterBlocks() const { return m_printerBlocks; }
    const std::string& LockPath() const { return m_lockPath; }

    // A command of the menus: false when it was cancelled or failed.
    bool RunCommand(EAppCommand command);
    // Asked before the program ends: false keeps it running.
    bool CanExit();
    // Each time the main window becomes active again.
    void OnActivate();
    // The check marks the menus show for the settings and the open show.
    void ShowCheckMarks();
    std::string WindowTitle() const;
    static std::string AboutText();

private:
    bool TakeInstanceLock();
    void ReadPrinterSettings();
    void ReadMasterFile();
    void OpenFirstShow(const std::string& commandLineFile, const std::string* checkedBytes);

    CHost& m_host;
    CAppHost* m_appHost;
    const CClock& m_clock;
    CAppSettings m_settings;
    CRecentFiles m_recentFiles;
    CInstanceLock m_lock;
    std::string m_lockPath;
    std::string m_backupPath;
    std::optional<CPrinterBlocks> m_printerBlocks;
    CFontSpec m_fonts[8];
    int m_scale = 0;  // none until start-up sets one
    CPeople m_masterPeople;
    CCatList m_masterEntries;
    std::unique_ptr<CRoskDoc> m_document;
    std::unique_ptr<CDocCommands> m_docCommands;
    bool m_started = false;
    bool m_masterPending = false;
    // Shift at start-up, not when the deferred read runs, asks for plain text.
    bool m_masterPlain = false;
    bool m_ended = false;
};
