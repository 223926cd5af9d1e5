/*
 * Keeps three things in step: the journal file, the document's day state and the catalog numbering
 * held by the entry list. Load comes first: it replays the journal, passes the highest number
 * given to the entry list and works out whether writing is barred. A command then goes through
 * MayWrite, checks its own conditions, builds an event and hands it to the private Append, which
 * writes the file before it touches the events or the day state. Changes to the numbering wait
 * until Append has succeeded. For a form's save, KindOfSave picks the kind and JournalSave carries
 * it out.
 */
#include "day/day_of_show.h"

#include <algorithm>

#include "app/document.h"
#include "day/day_replay.h"
#include "model/cat.h"
#include "platform/format.h"
#include "platform/whole_file.h"

namespace {
constexpr const char* kNoLock =
    "This copy of Showrite does not hold the show's lock (another copy is working on it): only the copy that holds "
    "the lock writes the show-day journal. Make the change in that copy, or close it and open the show again here.";
constexpr const char* kNoFile =
    "The show has no file yet, and its show-day journal is kept beside it: save the show under a name first.";
}  // namespace

// Until Load has run there is no journal and no read-only reason; MayWrite takes that pair as its
// first refusal.
CDayOfShow::CDayOfShow(CRoskDoc& document) : m_document(document) {}

std::string CDayOfShow::Load(bool holdsLock) {
    m_showPath = m_document.PathName();
    m_events.clear();
    m_highestGiven = 0;
    m_journal.reset();
    m_readOnly.clear();
    m_document.DayState() = CDayState();
    // Ends a freeze left from the show loaded before. It stands ahead of the early return, so a
    // show without a file does not inherit the old numbering.
    m_document.Entries().UnfreezeNumbers();
    if (m_showPath.empty()) {
        m_journalPath.clear();
        m_readOnly = kNoFile;
        return {};
    }
    m_journalPath = DayJournalPath(m_showPath);
    const CJournalContents contents = ReadDayJournal(m_journalPath);
    m_events = contents.events;
    ReplayDayEvents(m_events, m_document.DayState(), m_highestGiven);
    // The replay fills m_highestGiven, so this must follow it: a freeze at 120 with late entries
    // 121 and 122 goes on from 122.
    if (m_document.DayState().frozen) m_document.Entries().FreezeNumbers(m_highestGiven);
    m_journal = std::make_unique<CDayJournal>(m_journalPath, contents);
    const std::string problem = JournalProblemMessage(m_journalPath, contents);
    // The first reason that applies is kept: the damage, then the lock, then the open notice. A
    // torn last line is not among them, so writing may go on although its message is returned. A
    // missing lock is told only through m_readOnly, not in the returned text.
    if (contents.status == EJournalRead::Damaged || contents.status == EJournalRead::Unreadable)
        m_readOnly = problem;
    else if (!holdsLock)
        m_readOnly = kNoLock;
    else if (!m_document.OpenNotice().empty())
        m_readOnly = m_document.OpenNotice();
    return problem;
}

bool CDayOfShow::IsForDocumentShow() const { return m_showPath == m_document.PathName(); }

void CDayOfShow::FollowRename() {
    if (IsForDocumentShow() || m_showPath.empty() || m_document.PathName().empty()) return;
    const std::string newShow = m_document.PathName();
    const std::string newJournal = DayJournalPath(newShow);
    std::string bytes;
    // The lines are made again from the events in memory, not copied from the old file, so a torn
    // line dropped by Load is not carried along.
    for (const CDayEvent& event : m_events) bytes += DayEventLine(event, m_document.Clock()) + "\n";
    const CJournalContents there = ReadDayJournal(newJournal);
    if (there.exists) {
        m_readOnly = Format(
            "The show was saved as %s, and a show-day journal stands beside it already (%s), which is not this "
            "show's: the show-day commands write nothing. Move that journal away and open the show again.",
            newShow.c_str(), newJournal.c_str());
    } else if (!m_events.empty()) {
        std::string why;
        if (!ReplaceFileContents(newJournal, bytes, why)) {
            m_readOnly = Format(
                "The show was saved as %s, but its show-day journal could not be written beside it "
                "(%s): the show-day commands write nothing until the show is opened again.",
                newShow.c_str(), why.c_str());
        }
    }
    m_showPath = newShow;
    m_journalPath = newJournal;
    CJournalContents contents;
    contents.exists = !m_events.empty() || there.exists;
    // Describes the new file without reading it back: two lines of 90 and 110 bytes, line breaks
    // included, give 200 for both sizes, and appending continues from there.
    contents.goodBytes = contents.fileBytes = there.exists ? there.fileBytes : bytes.size();
    m_journal = std::make_unique<CDayJournal>(m_journalPath, contents);
}

// The typed name wins over the show's entry clerk. The result is empty when neither is known, and
// the event is then written without a clerk.
std::string CDayOfShow::Clerk() const {
    if (!m_clerkName.empty()) return m_clerkName;
    if (const CPerson* clerk = m_document.People().FindById(m_document.Show().EntryClerk()))
        return std::string(clerk->Name());
    return {};
}

bool CDayOfShow::IsFrozen() const { return m_document.DayState().frozen; }

// When this returns true, m_journal is set, which Append relies on because it uses the pointer
// unchecked. The path is compared before the read-only reason, since that reason belongs to the
// show that was loaded and would mislead for another one.
bool CDayOfShow::MayWrite(std::string& message) const {
    if (!m_journal && m_readOnly.empty()) {
        message = kNoFile;
        return false;
    }
    if (!IsForDocumentShow()) {
        message = Format(
            "The show-day journal read is that of %s, not of the show now open (%s): open the show again to read "
            "its own.",
            m_showPath.c_str(), m_document.PathName().c_str());
        return false;
    }
    if (!m_readOnly.empty()) {
        message = m_readOnly;
        return false;
    }
    return true;
}

// Callers must have passed MayWrite. When the write fails, the events, the day state and
// m_highestGiven are untouched, so the same command can be tried again.
bool CDayOfShow::Append(CDayEvent event, std::string& message) {
    // Numbers run on from the events held: after four events the next is 5. An unfreeze removes
    // none, so the count goes on across it.
    event.number = static_cast<int>(m_events.size()) + 1;
    event.time = m_document.Clock().Now();
    event.clerk = Clerk();
    if (!m_journal->Append(event, m_document.Clock(), message)) return false;
    // What the journal will give back when read: texts as the line keeps them.
    CDayEvent kept;
    // Parsing the written line back makes the state of this session equal to what a later Load
    // replays. If the line does not parse, the event is used as it was built.
    if (ParseDayEventLine(DayEventLine(event, m_document.Clock()), kept)) event = kept;
    ApplyDayEvent(event, m_document.DayState(), m_highestGiven);
    m_events.push_back(std::move(event));
    return true;
}

// Whatever number, time and clerk the caller put in the event are overwritten by Append.
bool CDayOfShow::Record(const CDayEvent& event, std::string& message) {
    if (!MayWrite(message)) return false;
    return Append(event, message);
}

bool CDayOfShow::Freeze(std::string& message) {
    if (!MayWrite(message)) return false;
    if (IsFrozen()) {
        message = "The catalog numbers are frozen already: nothing was changed.";
        return false;
    }
    CCatList& entries = m_document.Entries();
    CCatList catalog(EOwnership::Referring);
    entries.NumberCatalog(catalog, m_document.ShowDate());
    // Stays 0 when the catalog is empty; the event then carries "0" and the first late entry gets
    // number 1.
    int highest = 0;
    for (const CCat* entry : catalog) highest = std::max(highest, static_cast<int>(entry->CatalogNumber()));
    // The numbers go into the show file first: a freeze the file does not
    // hold the numbers of would be no freeze after a reopen.
    std::string why;
    if (m_document.SaveQuietly(m_showPath, why) != ESaveStatus::Saved) {
        message = "The catalog numbers were not frozen: the show could not be saved with them. " + why;
        return false;
    }
    CDayEvent event;
    event.kind = EDayEventKind::Frozen;
    event.newValue = std::to_string(highest);
    // Applying the event raises m_highestGiven to the new value, which FreezeNumbers takes next.
    // If the write fails the entries are not frozen, though the file already holds their numbers,
    // and Freeze can be run again.
    if (!Append(event, message)) return false;
    entries.FreezeNumbers(m_highestGiven);
    message = highest > 0 ? Format(
                                "The catalog numbers are frozen: 1 to %d. A new entry now gets the next number "
                                "after them.",
                                highest)
                          : std::string(
                                "The catalog numbers are frozen; the show has no entries yet, so the first "
                                "entry keyed gets number 1.");
    return true;
}

bool CDayOfShow::Unfreeze(const std::string& reason, std::string& message) {
    if (!MayWrite(message)) return false;
    if (!IsFrozen()) {
        message = "The catalog numbers are not frozen: nothing was changed.";
        return false;
    }
    CDayEvent event;
    event.kind = EDayEventKind::Unfrozen;
    event.reason = reason;
    // Applying the event clears the day's entries and sets m_highestGiven to 0; the entry list is
    // released only once the event is on disk.
    if (!Append(event, message)) return false;
    m_document.Entries().UnfreezeNumbers();
    message = "The catalog numbers are no longer frozen: the next catalog numbers every entry afresh.";
    return true;
}

// Look at the pointer before the flag: when a deleted entry precedes a live one with the same
// number, the live one is returned and deleted is true as well. Numbers of 0 or less count as no
// number and match nothing.
CCat* CDayOfShow::EntryNumbered(int catalogNumber, bool* deleted) {
    if (deleted) *deleted = false;
    if (catalogNumber <= 0) return nullptr;
    for (CCat* entry : m_document.Entries()) {
        if (entry->CatalogNumber() != catalogNumber) continue;
        if (!entry->Deleted()) return entry;
        if (deleted) *deleted = true;
    }
    return nullptr;
}

bool CDayOfShow::Mark(int catalogNumber, EDayMark mark, const std::string& reason, std::string& message,
                      bool* unchanged) {
    if (unchanged) *unchanged = false;
    if (!MayWrite(message)) return false;
    if (!IsFrozen()) {
        message = kNotFrozenMessage;
        return false;
    }
    bool deleted = false;
    const CCat* entry = EntryNumbered(catalogNumber, &deleted);
    if (!entry) {
        message = deleted
                      ? Format(
                            "Entry %d is deleted: a deleted entry is not marked. Re-enter it on the form first "
                            "if the cat is at the show.",
                            catalogNumber)
                      : Format("No entry has catalog number %d: check the number against the catalog.", catalogNumber);
        return false;
    }
    const CEntryDay* day = m_document.DayState().Find(catalogNumber);
    // An entry the day state does not know counts as not seen, so its first mark is written with
    // an empty old value. Going from absent to present writes "absent" as old and "present" as
    // new.
    const EDayMark before = day ? day->mark : EDayMark::kNotSeen;
    if (before == mark) {
        if (unchanged) *unchanged = true;
        message = Format("Entry %d is marked %s already: nothing was written.", catalogNumber, DayMarkText(mark));
        return true;
    }
    CDayEvent event;
    event.kind = mark == EDayMark::kPresent  ? EDayEventKind::Present
                 : mark == EDayMark::kAbsent ? EDayEventKind::Absent
                                             : EDayEventKind::Withdrawn;
    // The choice above gives Withdrawn for every mark that is neither present nor absent, so this
    // return has to stay ahead of Append.
    if (mark == EDayMark::kNotSeen) {
        message = "A mark is present, absent or withdrawn.";
        return false;
    }
    event.catalogNumber = catalogNumber;
    event.registration = entry->RegistrationNumberText();
    if (before != EDayMark::kNotSeen) event.oldValue = DayMarkText(before);
    event.newValue = DayMarkText(mark);
    event.reason = reason;
    if (!Append(event, message)) return false;
    message = Format("Entry %d is %s.", catalogNumber, DayMarkText(mark));
    return true;
}

// With a live saved entry, "6/0180/12/0" becoming "7/0180/12/0" is a Transfer, as the class
// changed; "6/0180/13/0" is a Correction. Changes outside those four values are Plain and leave no
// event.
CDayOfShow::ESaveKind CDayOfShow::KindOfSave(const CCat* saved, const CCat& entry) const {
    if (!IsFrozen()) return ESaveKind::Plain;
    if (!saved) return ESaveKind::LateEntry;
    if (saved->Deleted()) {
        if (entry.Deleted()) return ESaveKind::Plain;
        // Back in the show: with its own number while no other entry has
        // taken it, otherwise as a late entry.
        const int number = saved->CatalogNumber();
        if (number <= 0) return ESaveKind::LateEntry;
        // If entry 14 was deleted and is brought back, it keeps 14 unless another live entry
        // carries that number; then it is treated as late and gets a new one.
        for (const CCat* other : m_document.Entries())
            if (other != saved && !other->Deleted() && other->CatalogNumber() == number) return ESaveKind::LateEntry;
        return ESaveKind::Plain;
    }
    if (DayEntryValue(*saved) == DayEntryValue(entry)) return ESaveKind::Plain;
    return saved->CompetitiveClass() != entry.CompetitiveClass() ? ESaveKind::Transfer : ESaveKind::Correction;
}

// The caller passes the kind from KindOfSave; saved may be null only for Plain and LateEntry,
// since the other kinds read it.
bool CDayOfShow::JournalSave(ESaveKind kind, const CCat* saved, CCat& entry, const std::string& reason,
                             std::string& message) {
    if (kind == ESaveKind::Plain) return true;
    if (!MayWrite(message)) return false;
    CDayEvent event;
    if (kind == ESaveKind::LateEntry) {
        const int number = m_document.Entries().NextFrozenNumber();
        if (number <= 0) {
            message = "The show holds no more catalog numbers: the late entry was not saved.";
            return false;
        }
        event.kind = EDayEventKind::LateEntry;
        event.catalogNumber = number;
        event.registration = entry.RegistrationNumberText();
        event.newValue = DayEntryValue(entry);
        event.reason = reason;
        // The number is used up only after the write: if it fails, entry keeps its old number and
        // the next late entry is offered the same one.
        if (!Append(event, message)) return false;
        entry.SetCatalogNumber(number);
        // Append has raised m_highestGiven, but the entry list keeps its own count; without this
        // call it could offer the number again.
        m_document.Entries().NoteNumberGiven(number);
        message = Format("Late entry %d.", number);
        return true;
    }
    event.kind = kind == ESaveKind::Transfer ? EDayEventKind::Transfer : EDayEventKind::Correction;
    event.catalogNumber = saved->CatalogNumber();
    event.registration = entry.RegistrationNumberText();
    event.oldValue = DayEntryValue(*saved);
    event.newValue = DayEntryValue(entry);
    event.reason = reason;
    if (!Append(event, message)) return false;
    // The frozen number stays, whatever the form's copy held.
    entry.SetCatalogNumber(saved->CatalogNumber());
    message = Format("Entry %d: %s.", saved->CatalogNumber(), DayEventKindText(event.kind));
    return true;
}
