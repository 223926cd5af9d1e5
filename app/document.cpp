#include "app/document.h"

#include <new>

#include "app/doc_settings.h"
#include "app/whole_file.h"
#include "model/cat.h"
#include "persistence/entry_section.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "persistence/people_section.h"
#include "persistence/show_section.h"
#include "persistence/text_log.h"
#include "platform/format.h"
#include "platform/host.h"

namespace {
bool ChecksDisagree(std::uint32_t stored, std::uint32_t computed) { return stored != 0 && stored != computed; }
}  // namespace

CRoskDoc::CRoskDoc(CHost& host, CDocSettings& settings, const CClock& clock)
    : m_host(host), m_settings(settings), m_clock(clock), m_show(settings.DefaultClubName()) {
    m_entries.SetFormat(ECatFormat::Show);
}

void CRoskDoc::Empty() {
    m_show.Reset(m_settings.DefaultClubName());
    m_people.DeleteAll();
    m_people.SetFileChecks(0, 0);
    m_entries.DeleteAll();
    m_entries.SetFileChecks(0, 0);
    m_entries.SetFormat(ECatFormat::Show);
    m_entries.SetHighestExhibitorNumber(0);
}

void CRoskDoc::New() {
    Empty();
    m_locked = m_show.Locked();
    m_counters.Reset();
    m_path.clear();
    m_fileTime = 0;
    m_modified = false;
}

std::string CRoskDoc::Store() {
    std::string bytes;
    CLineWriter out(bytes);
    StoreShow(out, m_show);
    StorePeople(out, m_people);
    StoreEntries(out, m_entries);
    return bytes;
}

void CRoskDoc::Load(std::string_view bytes) {
    Empty();
    CLineReader in(bytes);
    LoadShow(in, m_show);
    // Past a damaged show section the rest would be read out of step.
    if (m_show.LoadError() != 0) return;
    LoadPeople(in, m_people);
    LoadEntries(in, m_entries, m_clock);
}

std::string CRoskDoc::LoadMessage() const {
    if (m_show.LoadError() != 0) return Format("Error reading line %d of show information", m_show.LoadError());
    if (ChecksDisagree(m_people.StoredCheck(), m_people.ComputedCheck())) {
        if (m_people.IsEmpty()) return "Error reading names before (or on) first record";
        const CPerson& last = m_people.At(m_people.Size() - 1);
        return Format("Error reading names after '%s' (record %d, id %d)", last.Name().c_str(),
                      static_cast<int>(m_people.Size()), static_cast<int>(last.Id()));
    }
    if (ChecksDisagree(m_entries.StoredCheck(), m_entries.ComputedCheck())) {
        if (m_entries.IsEmpty()) return "Error reading entries before (or on) first record";
        return Format("Error reading entries after '%s' (record %d)", m_entries.Last()->Name().c_str(),
                      static_cast<int>(m_entries.Size()));
    }
    return std::string();
}

bool ReadShowFile(const std::string& path, std::string& bytes, std::string& message) {
    try {
        std::string reason;
        if (ReadWholeFile(path, bytes, reason)) return true;
        message = Format("Could not open the show data file %s: %s", path.c_str(), reason.c_str());
    } catch (const std::bad_alloc&) {
        message = Format("Not enough memory to open the show data file %s", path.c_str());
    }
    bytes.clear();
    return false;
}

EOpenStatus CRoskDoc::OpenQuietly(const std::string& path, std::string& message) {
    std::string bytes;
    if (!ReadShowFile(path, bytes, message)) return EOpenStatus::Unreadable;
    return OpenBytes(path, bytes, message);
}

EOpenStatus CRoskDoc::OpenBytes(const std::string& path, const std::string& bytes, std::string& message) {
    try {
        Load(bytes);
    } catch (const std::bad_alloc&) {
        // What was read goes again, so that the program can go on.
        Empty();
        message = Format("Not enough memory to open the show data file %s", path.c_str());
        return EOpenStatus::Unreadable;
    }
    message = LoadMessage();
    if (!message.empty()) return EOpenStatus::Refused;

    m_settings.RememberShowFile(path);
    m_counters.Reset();
    // Everybody the file refers to must survive the next save, which keeps
    // only the people marked used.
    for (CCat* entry : m_entries) {
        if (CPerson* owner = m_people.FindById(entry->Owner())) owner->MarkUsed();
        AddToCounters(*entry, false);
    }
    if (CPerson* clerk = m_people.FindById(m_show.EntryClerk())) clerk->MarkUsed();
    m_locked = m_show.Locked();
    m_modified = false;
    m_path = path;
    RememberFileTime(path);
    return EOpenStatus::Opened;
}

bool CRoskDoc::Open(const std::string& path) {
    std::string message;
    if (OpenQuietly(path, message) == EOpenStatus::Opened) return true;
    m_host.MessageBox(message, EButtons::Ok, EIcon::Stop);
    return false;
}

bool CRoskDoc::Save(const std::string& path) { return WriteDocument(path, true); }

bool CRoskDoc::SaveCopy(const std::string& path) { return WriteDocument(path, false); }

bool CRoskDoc::WriteDocument(const std::string& path, bool makeItMine) {
    const std::string bytes = Store();
    std::string reason;

    // The backup only helps; a backup that cannot be written stops nothing.
    // It replaces its slot in one step, so the slot's old backup stays until
    // the new one is on disk. A show opened from its own backup slot is that
    // slot: the save itself is its backup, and writing the slot first would
    // put the file at risk before its own save.
    const std::string backup = m_settings.GetBackupPath(static_cast<int>(m_entries.Size()));
    if (!IsSameFile(backup, path) &&
        !ReplaceFileContents(backup, bytes, reason, EFlush::FileAndFolder, ELinkTarget::Replace)) {
        Log("Could not write the backup %s: %s\n", backup.c_str(), reason.c_str());
    }

    if (!ReplaceFileContents(path, bytes, reason)) {
        m_host.MessageBox(Format("Could not save the show data file %s: %s. The file on disk has not been changed.",
                                 path.c_str(), reason.c_str()),
                          EButtons::Ok, EIcon::Stop);
        return false;
    }
    if (makeItMine) {
        m_path = path;
        m_modified = false;
    }
    RememberFileTime();
    m_settings.RememberShowFile(path);
    m_settings.WriteScaling();
    return true;
}

bool CRoskDoc::IsChangedOnDisk() const {
    if (m_path.empty()) return false;
    return FileModificationTime(m_path) != m_fileTime;
}

void CRoskDoc::RememberFileTime(const std::string& path) {
    m_fileTime = FileModificationTime(path.empty() ? m_path : path);
}

void CRoskDoc::AddToCounters(CCat& entry, bool remove) {
    if (!entry.Deleted()) entry.NormaliseClass();
    m_counters.Add(entry, remove);
}

int CRoskDoc::EntryAgeInMonths(const CCat& entry) const { return AgeInMonths(entry, ShowDate()); }

void CRoskDoc::SetLocked(bool locked) {
    m_locked = locked;
    m_show.SetLocked(locked);
}
