/*
 * Brings the program up, routes its menu commands and shuts it down. The constructor makes the
 * document and the commands that work on it; StartUp then takes the folder's lock, reads settings
 * and master lists, and opens a first show. Afterwards RunCommand hands file commands to the
 * document commands, while the settings toggles are changed here and their check marks set again.
 * End writes the settings, empties the master lists and gives up the lock.
 */
#include "app/rosk_app.h"

#include <cstdio>

#include "app/app_host.h"
#include "app/backup_path.h"
#include "app/doc_commands.h"
#include "app/document.h"
#include "app/form_fonts.h"
#include "app/implementer_texts.h"
#include "app/master_data.h"
#include "persistence/master_file.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/temporary_files.h"
#include "platform/work_folder.h"

CRoskApp::CRoskApp(CHost& host, CSettingsStore& store, CAppHost* appHost, const CClock& clock)
    : m_host(host), m_appHost(appHost), m_clock(clock), m_settings(store), m_recentFiles(store) {
    // Fonts count from 1 and the array from 0: font 1 goes to m_fonts[0], font 8 to m_fonts[7].
    for (int number = 1; number <= kFormFontCount; ++number) m_fonts[number - 1] = FormFont(number);
    m_masterEntries.SetFormat(ECatFormat::Master);
    m_masterPeople.SetDatingClock(&m_clock);
    // The commands are built on the document, so it has to exist first.
    m_document = std::make_unique<CRoskDoc>(m_host, *this, m_clock);
    m_docCommands = std::make_unique<CDocCommands>(m_host, *m_document, *this, m_recentFiles);
}

CRoskApp::~CRoskApp() { End(); }

bool CRoskApp::StartUp(const std::string& commandLineFile, EMasterLoad masterLoad, const std::string* checkedBytes) {
    // Must come before anything in the folder is touched: the temporary files cleared next could
    // belong to a save another copy is making.
    if (!TakeInstanceLock()) return false;
    // What saves that died half-way left in the work folder.
    RemoveStaleTemporaryFiles(WorkFolderPath(""), "");
    m_backupPath = WorkFolderPath(kBackupBaseName);
    m_recentFiles.Load();
    ReadPrinterSettings();
    m_settings.Read();
    // Needs the settings read just above; a stored scale outside the normal ones is replaced by
    // the one NormalScale picks.
    SetScale(m_settings.StoredScaling());
    // The key is sampled now because the master file may be read later, when Shift is no longer
    // held.
    m_masterPlain = m_host.IsShiftDown();
    m_masterPending = true;
    if (masterLoad == EMasterLoad::Now) ReadMasterFileIfPending();
    OpenFirstShow(commandLineFile, checkedBytes);
    ShowCheckMarks();
    // Set last, so that End after a refused start does not write settings that were never read.
    m_started = true;
    return true;
}

bool CRoskApp::TakeInstanceLock() {
    m_lockPath = WorkFolderPath(kLockFileName);
    if (m_lock.Take(m_lockPath)) return true;
    // An empty refusal means that another copy holds the lock. Going on with Ctrl leaves this run
    // without the lock.
    const std::string refusal = LockRefusalMessage(m_lock, m_lockPath);
    m_host.MessageBox(refusal.empty() ? kAnotherCopyWarning : refusal, EButtons::Ok, EIcon::Exclamation);
    // Ctrl held while the warning goes away: the clerk means to go on.
    return m_host.IsCtrlDown();
}

void CRoskApp::ReadPrinterSettings() {
    m_printerBlocks = ReadPrinterSettingsFile(WorkFolderPath(kPrinterSettingsFileName));
    if (!m_printerBlocks || !m_appHost) return;
    const std::string name = DeviceNameOf(m_printerBlocks->deviceNames);
    if (!name.empty()) m_appHost->SelectPrinterNamed(name);
}

void CRoskApp::ReadMasterFileIfPending() {
    if (!m_masterPending) return;
    // Cleared before the read, so a file that fails to open is reported once and not tried again
    // by the next call.
    m_masterPending = false;
    ReadMasterFile();
}

void CRoskApp::ReadMasterFile() {
    // Shift held at start-up reads a master data file kept as plain text.
    const bool plain = m_masterPlain;
    const auto load = ReadMasterDataFile(kMasterFileName, m_settings.Store(), plain, m_masterPeople, m_masterEntries);
    if (!load) {
        m_host.MessageBox(kMasterOpenFailed, EButtons::Ok, EIcon::Stop);
        return;
    }
    // Runs after a failed load too, so the index covers whatever entries were read.
    m_masterEntries.IndexRegistrations();
    ReportMasterLoad(*load, m_host);
}

// A file named on the command line that does not open leaves a new show, as
// a last file that does not open does.
void CRoskApp::OpenFirstShow(const std::string& commandLineFile, const std::string* checkedBytes) {
    m_document->New();
    const std::string path = commandLineFile.empty() ? m_settings.LastShowFile() : commandLineFile;
    // The bytes read beforehand belong to the file on the command line; they must not be taken for
    // the last show's.
    if (commandLineFile.empty()) checkedBytes = nullptr;
    if (path.empty() || !m_docCommands->OpenWithoutAsking(path, checkedBytes)) m_docCommands->NewWithoutAsking();
}

void CRoskApp::End() {
    // The destructor calls this again after an explicit End; the second call does nothing.
    if (m_ended) return;
    m_ended = true;
    if (m_started) m_settings.WriteAtEnd();
    m_masterPeople.DeleteAll();
    m_masterEntries.DeleteAll();
    m_lock.Release();
}

int CRoskApp::SetScale(int scale) {
    const int chosen = NormalScale(scale);
    // Compared after normalising, so choosing the scale already in force writes no setting.
    if (chosen != m_scale) {
        m_scale = chosen;
        WriteScaling();
    }
    return m_scale;
}

// The scale picks a row, the role picks a font number in it, and that number picks the font.
const CFontSpec& CRoskApp::GetRoleFont(EFontRole role) const {
    return FormFontSpec(ScaleRow(GetScale()).fonts[static_cast<int>(role)]);
}

const CFontSpec& CRoskApp::FormFontSpec(int number) const {
    // Numbers such as 0 or 9 fall back to font 1, which keeps the index inside the array.
    if (number < 1 || number > kFormFontCount) number = 1;
    return m_fonts[number - 1];
}

std::string CRoskApp::GetBackupPath(int entryCount) {
    // Until StartUp has set the backup path, the base is worked out from the work folder on each
    // call.
    const std::string base = m_backupPath.empty() ? WorkFolderPath(kBackupBaseName) : m_backupPath;
    return BackupPathFor(base, entryCount, m_settings.BackupCopies());
}

void CRoskApp::RememberShowFile(const std::string& path) { m_settings.SetLastShowFile(path); }

void CRoskApp::WriteScaling() { m_settings.WriteScaling(NormalScale(m_scale)); }

std::string CRoskApp::DefaultClubName() { return ImplementerText(m_settings.Store(), kDefaultClubName); }

void CRoskApp::SetView(CDocumentView* view) { m_docCommands->SetView(view); }

bool CRoskApp::RunCommand(EAppCommand command) {
    switch (command) {
        case EAppCommand::New: return m_docCommands->New();
        case EAppCommand::Open: return m_docCommands->Open();
        case EAppCommand::Save: return m_docCommands->Save();
        case EAppCommand::SaveAs: return m_docCommands->SaveAs();
        case EAppCommand::SaveCopyAs: return m_docCommands->SaveCopyAs();
        case EAppCommand::LockEntries: m_docCommands->LockEntries(); return true;
        case EAppCommand::AutoCapitalize:
            m_settings.SetCapitalize(!m_settings.Capitalize());
            ShowCheckMarks();
            return true;
        case EAppCommand::ColorCategories:
            m_settings.SetColorCategories(!m_settings.ColorCategories());
            ShowCheckMarks();
            return true;
        case EAppCommand::About:
            if (m_appHost)
                m_appHost->ShowAbout(Format("About %s", kProgramName), AboutText());
            else
                m_host.MessageBox(AboutText(), EButtons::Ok, EIcon::Information);
            return true;
        case EAppCommand::PrintSetup:
            if (m_appHost) m_appHost->RunPrintSetup();
            return true;
        // Only asks about unsaved changes and passes the answer on; nothing is closed here.
        case EAppCommand::Exit: return CanExit();
    }
    return false;
}

bool CRoskApp::CanExit() { return m_docCommands->SaveModified(); }

void CRoskApp::OnActivate() { m_docCommands->CheckChangedOnDisk(); }

void CRoskApp::ShowCheckMarks() {
    m_host.SetCheck(AppCommandInfo(EAppCommand::AutoCapitalize).text, m_settings.Capitalize());
    m_host.SetCheck(AppCommandInfo(EAppCommand::ColorCategories).text, m_settings.ColorCategories());
    m_docCommands->ShowLockMark();
}

std::string CRoskApp::WindowTitle() const { return m_docCommands->WindowTitle(); }

std::string CRoskApp::AboutText() {
    return Format("%s\nVersion %s\n\nThe entry clerk's program for OSR cat shows.", kProgramName, SHOWRITE_VERSION);
}
