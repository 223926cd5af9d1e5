#include "app/document.h"

#include <sys/stat.h>

#include <new>
#include <system_error>
#include <thread>

#include "app/doc_settings.h"
#include "model/cat.h"
#include "persistence/entry_section.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "persistence/people_section.h"
#include "persistence/show_file.h"
#include "persistence/show_section.h"
#include "persistence/text_log.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/whole_file.h"

namespace {
// Below this a thread costs more than the hash it takes off.
constexpr std::size_t kStampBesideFromBytes = 1 << 18;

// A stored check of 0 counts as no check at all and is accepted whatever was computed.
bool ChecksDisagree(std::uint32_t stored, std::uint32_t computed) { return stored != 0 && stored != computed; }
}  // namespace

CRoskDoc::CRoskDoc(CHost& host, CDocSettings& settings, const CClock& clock)
    : m_host(host), m_settings(settings), m_clock(clock), m_show(settings.DefaultClubName()) {
    m_entries.SetFormat(ECatFormat::Show);
    m_people.SetDatingClock(&m_clock);
}

void CRoskDoc::Empty() {
    m_show.Reset(m_settings.DefaultClubName());
    m_people.DeleteAll();
    m_people.SetFileChecks(0, 0);
    m_entries.DeleteAll();
    m_entries.SetFileChecks(0, 0);
    m_entries.SetFormat(ECatFormat::Show);
    m_entries.SetHighestExhibitorNumber(0);
    m_dayState = CDayState();
}

void CRoskDoc::New() {
    Empty();
    m_locked = m_show.Locked();
    m_counters.Reset();
    m_path.clear();
    m_fileTime = 0;
    m_seenMtimeNs = 0;
    m_seenSize = 0;
    m_diskStamp = CFileStamp();
    m_openNotice.clear();
    m_modified = false;
}

std::string CRoskDoc::Store() {
    // Whoever an entry or the show record names is written with them, also
    // when the command that named them did not mark them.
    for (const CCat* entry : m_entries)
        if (CPerson* owner = m_people.FindById(entry->Owner())) owner->MarkUsed();
    if (CPerson* clerk = m_people.FindById(m_show.EntryClerk())) clerk->MarkUsed();
    std::string bytes;
    CLineWriter out(bytes);
    StoreShow(out, m_show);
    StorePeople(out, m_people);
    StoreEntries(out, m_entries, m_clock);
    return bytes;
}

void CRoskDoc::Load(std::string_view bytes) {
    Empty();
    CLineReader in(bytes);
    // A large show's line and file checks run beside its parsing.
    in.ChecksOnThread();
    LoadShow(in, m_show);
    // Past a damaged show section the rest would be read out of step.
    if (m_show.LoadError() != 0) return;
    LoadPeople(in, m_people);
    LoadEntries(in, m_entries, m_clock);
}

// Tests the sections in reading order, so the earliest damage is the one reported, with the last
// record read as a hint to the place.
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
    CFileStamp stamp;
    try {
        // The stamp's hash of the bytes, for the guard against another
        // clerk's save, is taken beside the load (joined before either ends).
        std::jthread stamping;
        if (bytes.size() >= kStampBesideFromBytes) {
            try {
                stamping = std::jthread([&] { stamp = StampOfRead(path, bytes); });
            } catch (const std::system_error&) {
                // No thread to be had: the hash is taken after the load.
            }
        }
        Load(bytes);
        if (stamping.joinable())
            stamping.join();
        else
            stamp = StampOfRead(path, bytes);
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
    m_diskStamp = stamp;
    RememberFileTime(path);
    m_openNotice.clear();
    if (const int live = LiveEntriesOf(m_entries); live > kMaxLiveEntries)
        m_openNotice = Format(kOverLimitNotice, path.c_str(), live, kMaxLiveEntries);
    return EOpenStatus::Opened;
}

bool CRoskDoc::Open(const std::string& path) {
    std::string message;
    if (OpenQuietly(path, message) == EOpenStatus::Opened) {
        if (!m_openNotice.empty()) m_host.MessageBox(m_openNotice, EButtons::Ok, EIcon::Exclamation);
        return true;
    }
    m_host.MessageBox(message, EButtons::Ok, EIcon::Stop);
    return false;
}

bool CRoskDoc::TellFailure(ESaveStatus status) {
    if (status == ESaveStatus::Saved) return true;
    m_host.MessageBox(m_saveFailure, EButtons::Ok, EIcon::Stop);
    return false;
}

bool CRoskDoc::Save(const std::string& path) {
    std::string message;
    return TellFailure(WriteDocument(path, true, message));
}

bool CRoskDoc::SaveCopy(const std::string& path) {
    std::string message;
    return TellFailure(WriteDocument(path, false, message));
}

ESaveStatus CRoskDoc::SaveQuietly(const std::string& path, std::string& message) {
    return WriteDocument(path, true, message);
}

ESaveStatus CRoskDoc::WriteDocument(const std::string& path, bool makeItMine, std::string& message) {
    const auto fail = [&](ESaveStatus status, const std::string& text) {
        // The log keeps what the clerk was told, for whoever looks into it later.
        Log("%s\n", text.c_str());
        m_saveFailure = text;
        message = text;
        return status;
    };
    const auto changed = [&] {
        return fail(ESaveStatus::ChangedOnDisk,
                    Format("The show data file %s was changed by another program since this show was read, and has "
                           "not been overwritten. Reload it and key the changes again, or save under another name.",
                           path.c_str()));
    };
    const auto failed = [&](const std::string& reason) {
        return fail(ESaveStatus::Failed,
                    Format("Could not save the show data file %s: %s. The file on disk has not been changed.",
                           path.c_str(), reason.c_str()));
    };

    // Only the show's own file is guarded: another path is the clerk's
    // choice in the file dialog.
    const bool ownFile = !m_path.empty() && m_diskStamp.known && IsSameFile(path, m_path);
    // Looked at before the backup, so that a refused save writes nothing.
    CFileStamp onDisk;
    if (ownFile && StampOfFile(path, onDisk) && !onDisk.SameBytes(m_diskStamp)) return changed();

    // Never a file that its own reader would refuse.
    if (const std::string fault = ShowFileLimitFault(m_show, m_entries); !fault.empty()) return failed(fault);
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

    CFileStamp written;
    switch (ReplaceUnchangedFile(path, bytes, ownFile ? m_diskStamp : CFileStamp(), written, reason)) {
        case EReplace::Done: break;
        case EReplace::ChangedOnDisk: return changed();
        case EReplace::Failed: return failed(reason);
    }
    if (makeItMine || ownFile) m_diskStamp = written;
    if (makeItMine) {
        m_path = path;
        m_modified = false;
    }
    m_saveFailure.clear();
    RememberFileTime();
    m_settings.RememberShowFile(path);
    m_settings.WriteScaling();
    return ESaveStatus::Saved;
}

void CRoskDoc::AcceptFileOnDisk() {
    CFileStamp onDisk;
    if (!m_path.empty() && StampOfFile(m_path, onDisk)) m_diskStamp = onDisk;
}

namespace {
void SeenStamp(const std::string& path, std::time_t& seconds, std::int64_t& ns, std::uint64_t& size) {
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0) {
        seconds = 0;
        ns = 0;
        size = 0;
        return;
    }
    seconds = status.st_mtime;
    ns = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    size = static_cast<std::uint64_t>(status.st_size);
}
}  // namespace

// The time in nanoseconds and the size too: a second clerk's save within
// the same second as the last one is a change all the same.
bool CRoskDoc::IsChangedOnDisk() const {
    if (m_path.empty()) return false;
    std::time_t seconds;
    std::int64_t ns;
    std::uint64_t size;
    SeenStamp(m_path, seconds, ns, size);
    return seconds != m_fileTime || ns != m_seenMtimeNs || size != m_seenSize;
}

void CRoskDoc::RememberFileTime(const std::string& path) {
    SeenStamp(path.empty() ? m_path : path, m_fileTime, m_seenMtimeNs, m_seenSize);
}

void CRoskDoc::AddToCounters(CCat& entry, bool remove) {
    // Done when removing as well as when adding, so that both hand the counters the entry in the
    // same form.
    if (!entry.Deleted()) entry.NormaliseClass();
    m_counters.Add(entry, remove);
}

int CRoskDoc::EntryAgeInMonths(const CCat& entry) const { return AgeInMonths(entry, ShowDate()); }

// Keeps the member and the show's own mark equal; New and OpenQuietly do the same by copying the
// show's mark to the member.
void CRoskDoc::SetLocked(bool locked) {
    m_locked = locked;
    m_show.SetLocked(locked);
}
