#include "app/doc_commands.h"

#include <filesystem>

#include "app/app_commands.h"
#include "app/doc_settings.h"
#include "app/document.h"
#include "app/document_view.h"
#include "app/recent_files.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/work_folder.h"

namespace {
constexpr const char* kNotReloaded = "The show data file was not reloaded; the show is kept as it was.";

std::string WithExtension(const std::string& path) {
    if (std::filesystem::path(path).has_extension()) return path;
    return path + kShowFileExtension;
}
}  // namespace

CDocCommands::CDocCommands(CHost& host, CRoskDoc& document, CDocSettings& settings, CRecentFiles& recent)
    : m_host(host), m_document(document), m_settings(settings), m_recent(recent) {}

void CDocCommands::Changed() {
    ShowLockMark();
    if (m_view) m_view->DocumentChanged();
}

void CDocCommands::NewWithoutAsking() {
    m_document.New();
    Changed();
}

bool CDocCommands::New() {
    if (!SaveModified()) return false;
    NewWithoutAsking();
    return true;
}

// The file first: a clerk who cancels the choice is asked nothing.
bool CDocCommands::Open() {
    const std::string path = m_host.ChooseOpenFile(kShowFileFilter);
    if (path.empty()) return false;
    return OpenFile(path);
}

bool CDocCommands::OpenFile(const std::string& path) {
    if (!SaveModified()) return false;
    return OpenWithoutAsking(path);
}

bool CDocCommands::OpenRecent(int index) {
    const auto& files = m_recent.Files();
    if (index < 0 || index >= static_cast<int>(files.size())) return false;
    const std::string path = files[index];
    if (!SaveModified()) return false;
    if (OpenWithoutAsking(path)) return true;
    m_recent.Remove(path);
    return false;
}

bool CDocCommands::OpenWithoutAsking(const std::string& path, const std::string* checkedBytes) {
    const std::string full = FullPath(path);
    if (!ReadIntoDocument(full, checkedBytes)) return false;
    m_recent.Add(full);
    Changed();
    return true;
}

// A refused file leaves the document with whatever was read before the
// damage, under the old path, where a save would write that half show over
// a good file. So the file is loaded on the side first, and the open show
// is replaced only by a file that loads whole; both load the one reading
// of the file, so they load the same bytes.
bool CDocCommands::ReadIntoDocument(const std::string& path, const std::string* checkedBytes) {
    std::string message;
    std::string read;
    if (!checkedBytes && !ReadShowFile(path, read, message)) {
        m_host.MessageBox(message, EButtons::Ok, EIcon::Stop);
        return false;
    }
    const std::string& bytes = checkedBytes ? *checkedBytes : read;
    // Bytes that opened whole on the side need no second trial.
    if (!checkedBytes) {
        CRoskDoc trial(m_host, m_settings);
        if (trial.OpenBytes(path, bytes, message) != EOpenStatus::Opened) {
            m_host.MessageBox(message, EButtons::Ok, EIcon::Stop);
            return false;
        }
    }
    if (m_document.OpenBytes(path, bytes, message) == EOpenStatus::Opened) return true;
    // Only memory can run out between the two: start afresh rather than keep a half show.
    m_host.MessageBox(message, EButtons::Ok, EIcon::Stop);
    m_document.New();
    Changed();
    return false;
}

bool CDocCommands::SaveTo(const std::string& path) {
    std::string message;
    const ESaveStatus status = m_document.SaveQuietly(path, message);
    if (status == ESaveStatus::Failed) m_host.MessageBox(message, EButtons::Ok, EIcon::Stop);
    if (status == ESaveStatus::ChangedOnDisk) return SaveOverChangedFile(path);
    if (status != ESaveStatus::Saved) return false;
    m_recent.Add(path);
    return true;
}

// Another program (a second clerk on the same file) saved it since this
// show was read. Neither copy is thrown away without the clerk's word.
bool CDocCommands::SaveOverChangedFile(const std::string& path) {
    const EAnswer answer =
        m_host.MessageBox(Format(kChangedOnDiskQuestion, path.c_str()), EButtons::YesNoCancel, EIcon::Exclamation);
    if (answer == EAnswer::Yes) {
        if (m_view) m_view->BeforeReload();
        if (ReadIntoDocument(path)) {
            Changed();
            m_host.SetStatusText(kReloadedKeyAgain);
        } else {
            // A file that does not read is no clerk's work; the next save may replace it.
            m_document.SetModified(true);
            m_document.AcceptFileOnDisk();
        }
        return false;
    }
    if (answer == EAnswer::No) return SaveAs();
    return false;
}

bool CDocCommands::Save() {
    if (m_document.PathName().empty()) return SaveAs();
    return SaveTo(m_document.PathName());
}

std::string CDocCommands::ChooseSavePath() {
    const std::string suggested =
        m_document.PathName().empty() ? std::string(kUntitledName) + kShowFileExtension : m_document.PathName();
    const std::string path = m_host.ChooseSaveFile(kShowFileFilter, suggested);
    return path.empty() ? path : FullPath(WithExtension(path));
}

bool CDocCommands::SaveAs() {
    const std::string path = ChooseSavePath();
    if (path.empty()) return false;
    return SaveTo(path);
}

bool CDocCommands::SaveCopyAs() {
    const std::string path = ChooseSavePath();
    if (path.empty()) return false;
    if (!m_document.SaveCopy(path)) return false;
    // The copy is the show as it is now; the show's own file follows it,
    // unless the show has none yet.
    if (m_document.PathName().empty()) return true;
    return SaveTo(m_document.PathName());
}

void CDocCommands::LockEntries() {
    m_document.SetLocked(!m_document.IsLocked());
    ShowLockMark();
}

void CDocCommands::ShowLockMark() {
    m_host.SetCheck(AppCommandInfo(EAppCommand::LockEntries).text, m_document.IsLocked());
}

bool CDocCommands::SaveModified() {
    if (m_view && !m_view->SaveFormFirst()) return false;
    if (!m_document.IsModified()) return true;
    const EAnswer answer = m_host.MessageBox(
        Format("The show has changes that are not saved. Save the changes to %s?", DocumentName().c_str()),
        EButtons::YesNoCancel, EIcon::Exclamation);
    if (answer == EAnswer::No) return true;
    if (answer == EAnswer::Yes) return Save();
    return false;
}

bool CDocCommands::CheckChangedOnDisk() {
    if (!m_document.IsChangedOnDisk()) return false;
    // Remembered before asking, so that each change is asked about once.
    m_document.RememberFileTime();
    if (m_host.MessageBox(kReloadQuestion, EButtons::YesNo, EIcon::Question) != EAnswer::Yes) return false;
    if (m_view) m_view->BeforeReload();
    if (!ReadIntoDocument(m_document.PathName())) {
        // What is on disk now is not this show, and does not read as any
        // show: a save should be offered before the clerk leaves it, and
        // may replace that file.
        m_document.SetModified(true);
        m_document.AcceptFileOnDisk();
        m_host.SetStatusText(kNotReloaded);
        if (m_view) m_view->DocumentChanged();
        return false;
    }
    Changed();
    return true;
}

std::string CDocCommands::DocumentName() const {
    if (m_document.PathName().empty()) return kUntitledName;
    return std::filesystem::path(m_document.PathName()).filename().string();
}

std::string CDocCommands::WindowTitle() const {
    return Format("%s%s - Showrite", DocumentName().c_str(), m_document.IsModified() ? "*" : "");
}
