#pragma once
// The show day of the open show: its journal, what the journal makes of the
// entries (the document's day state), and the commands that add to it.
// Every command checks first and writes nothing when it refuses; an event
// is in the journal, flushed to the disk, before the command says it is
// done, and the day state then includes it.
#include <memory>
#include <string>
#include <vector>

#include "day/day_event.h"
#include "day/day_journal.h"
#include "model/day_state.h"

class CCat;
class CRoskDoc;

inline constexpr const char* kClerkNameKey = "Clerk Name";
inline constexpr const char* kNotFrozenMessage =
    "The catalog numbers are not frozen, so a catalog number does not name one cat yet: freeze them first (Show Day, "
    "Freeze Catalog Numbers).";

class CDayOfShow {
public:
    // document outlives the object.
    explicit CDayOfShow(CRoskDoc& document);

    // Reads the journal beside the document's show into its day state and
    // its catalog numbering. holdsLock: this program holds the show's lock,
    // so it alone may write the journal. Gives what the clerk must be told
    // (a torn last line dropped, a damaged journal), empty when nothing.
    std::string Load(bool holdsLock);
    // The show whose journal was read is no longer the document's (another
    // show opened, Save As): the journal of the document's show is read.
    bool IsForDocumentShow() const;
    // After Save As the show has a new name, and the journal goes with it:
    // written anew beside the new name, so that the show opened under it
    // finds its day where it stands. A journal that stands there already
    // (another show's) is left alone, and the show-day commands then write
    // nothing. Nothing to do while the names agree.
    void FollowRename();

    // The clerk who makes the events: the "Clerk Name" setting, or when it
    // is empty the show's entry clerk.
    void SetClerkName(const std::string& name) { m_clerkName = name; }
    std::string Clerk() const;

    // Empty while the show-day commands may write; otherwise why not, in
    // the clerk's words.
    const std::string& ReadOnlyReason() const { return m_readOnly; }
    bool IsFrozen() const;
    const std::vector<CDayEvent>& Events() const { return m_events; }
    const std::string& JournalPath() const { return m_journalPath; }
    CRoskDoc& Document() { return m_document; }
    const CRoskDoc& Document() const { return m_document; }

    // Numbers the catalog, saves the show with those numbers and freezes
    // them. False with the clerk's words in message.
    bool Freeze(std::string& message);
    // Ends the freeze: the next catalog numbers every entry afresh, and the
    // day's marks, transfers and late entries so far no longer count.
    bool Unfreeze(const std::string& reason, std::string& message);

    // The live entry with that catalog number; nullptr when none. deleted
    // tells whether a deleted entry carries it.
    CCat* EntryNumbered(int catalogNumber, bool* deleted = nullptr);
    // A mark for the entry: present, absent or withdrawn. A mark that
    // changes an earlier one is a new event that keeps the old mark as its
    // old value. unchanged: the entry has that mark already (nothing
    // written, not a failure).
    bool Mark(int catalogNumber, EDayMark mark, const std::string& reason, std::string& message,
              bool* unchanged = nullptr);

    // Save Entry while the catalog is frozen: what the save of entry (over
    // saved, nullptr for a new entry) is for the day. A transfer or a
    // correction needs its reason; a late entry gets its number now.
    enum class ESaveKind { Plain, Transfer, Correction, LateEntry };
    ESaveKind KindOfSave(const CCat* saved, const CCat& entry) const;
    // Journals the save (kind not Plain): gives the entry its catalog number
    // and writes the event. False with the clerk's words: the entry must
    // not be saved.
    bool JournalSave(ESaveKind kind, const CCat* saved, CCat& entry, const std::string& reason, std::string& message);

    // Writes an event made elsewhere (a ring's result) with the number,
    // time and clerk the journal gives every event, under the same refusals
    // as the day's own. False with the clerk's words in message.
    bool Record(const CDayEvent& event, std::string& message);

private:
    bool Append(CDayEvent event, std::string& message);
    bool MayWrite(std::string& message) const;

    CRoskDoc& m_document;
    std::string m_showPath;
    std::string m_journalPath;
    std::unique_ptr<CDayJournal> m_journal;
    std::vector<CDayEvent> m_events;
    int m_highestGiven = 0;
    std::string m_readOnly;
    std::string m_clerkName;
};
