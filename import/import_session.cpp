/*
 * Carries entries from a source file to the form and keeps the state of each row in a staging
 * file. Open loads that file and must come first, since it sets the path the other methods write
 * to and replaces the rows in memory. Stage adds new rows with their matches, and Accept, Skip and
 * Reject record what the clerk decides. KeyRow puts an accepted row on the form; when the view
 * reports a save, EntrySaved marks the row done. m_onForm links those two steps and is 0 while no
 * imported row is on the form.
 */
#include "import/import_session.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <unordered_set>

#include "app/document.h"
#include "app/rosk_app.h"
#include "form/form_view.h"
#include "import/csv_reader.h"
#include "import/jsonl_reader.h"
#include "model/entry_rules.h"
#include "model/name_order.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/regular_file.h"
#include "platform/whole_file.h"

namespace {
// Keeps the slash, so that a file name can be appended directly: "/shows/may.rsk" gives "/shows/".
// A path without a slash gives an empty string, and the appended name is then relative to the
// current folder.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool EndsWith(const std::string& text, const char* tail) {
    const std::string end(tail);
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The name decides first, then the first byte that is neither white space nor part of a UTF-8 byte
// order mark. A file "entries.txt" that starts with "{" is thus JSON Lines, while one that starts
// with a letter or a quote is read as CSV. The endings are compared with case, so ".JSON" is left
// to the content test.
bool IsJsonLines(const std::string& path, const std::string& bytes) {
    if (EndsWith(path, ".jsonl") || EndsWith(path, ".ndjson") || EndsWith(path, ".json")) return true;
    const std::size_t first = bytes.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    return first != std::string::npos && bytes[first] == '{';
}

// Reads the whole source, refusing what is not a regular file or is larger
// than a source can be.
bool ReadSource(const std::string& path, std::string& bytes, std::string& error) {
    CReadOnlyFile file;
    switch (file.Open(path, kMaxSourceBytes)) {
        case EFileOpen::Opened: break;
        case EFileOpen::CannotOpen:
            error = Format("The file %s cannot be opened: %s.", path.c_str(), file.Reason().c_str());
            return false;
        case EFileOpen::NotRegular:
            error = Format("%s is not a file of entries (%s).", path.c_str(), file.Reason().c_str());
            return false;
        case EFileOpen::TooLarge:
            error = Format(
                "The file %s is larger than %llu MB, far more than an export of a show's entries: nothing "
                "was imported. Export only this show's entries, or split the file.",
                path.c_str(), static_cast<unsigned long long>(kMaxSourceBytes >> 20));
            return false;
    }
    std::FILE* stream = file.Stream();
    if (!stream) {
        error = Format("The file %s cannot be read.", path.c_str());
        return false;
    }
    bytes.resize(file.Size());
    const std::size_t read = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), stream);
    bytes.resize(read);
    return true;
}

bool FileExists(const std::string& path) {
    CReadOnlyFile file;
    return file.Open(path, kMaxSourceBytes) == EFileOpen::Opened;
}

// A date of the source in the staging's own form, year first, which reads
// the same whatever order the source wrote it in.
std::string IsoDate(const std::string& text, EDateOrder order, bool withTime) {
    // Under month/day 3/4/2020 becomes "2020-03-04", under day/month "2020-04-03". Text that does
    // not resolve to a date is returned unchanged, so the clerk still sees what the source said.
    const CDate date = ResolveDate(SplitDate(text), order);
    if (!date.ok) return text;
    if (withTime)
        return Format("%4.4d-%2.2d-%2.2d %2.2d:%2.2d", date.year, date.month, date.day, date.hour, date.minute);
    return Format("%4.4d-%2.2d-%2.2d", date.year, date.month, date.day);
}

// What the journal says of a saved row, and checks again when the staging
// file is next opened.
std::string SavedText(int number, const CCat& entry) {
    // Open compares this text with the journal's, so the wording must not change or rows saved
    // earlier would no longer be recognised. Journal passes it through StagingText a second time;
    // the comparison relies on that second pass changing nothing.
    return StagingText(Format("entry #%d %s", number, std::string(entry.Name()).c_str()));
}

// Finds the entry by its address, not its content, so a copy of an entry is not found. Numbers
// start at 1, which leaves 0 to mean that the entry is not in the list.
int EntryNumberOf(const CCatList& entries, const CCat* entry) {
    for (std::size_t i = 0; i < entries.Size(); ++i)
        if (&entries.At(i) == entry) return static_cast<int>(i) + 1;
    return 0;
}
}  // namespace

std::string NoKnownColumnMessage(const std::vector<std::string>& header) {
    std::string names;
    for (const std::string& name : header) {
        if (!names.empty()) names += ", ";
        names += "\"" + name + "\"";
        // Tested after a name has been added, so the list can run past 200 bytes by the length of
        // one name.
        if (names.size() > 200) {
            names += ", ...";
            break;
        }
    }
    return Format(
        "The header row names no column the program knows (%s). Name the columns as the template in the "
        "guide does, or give a map file that says which column holds which field.",
        names.c_str());
}

// Holds references to the program and its document, so both must outlive the session.
CImportSession::CImportSession(CRoskApp& app) : m_app(app), m_doc(app.Document()) {}

CImportSession::~CImportSession() {
    // The hook captures this session. Left in place, it would call into a destroyed object at the
    // next save. The hooked view must therefore still exist when the session ends.
    if (m_hooked) m_hooked->SetEntrySavedHook(nullptr);
}

CMatchIndex& CImportSession::Index() {
    // Built at the first use and then kept. It starts with the master lists only; the show's
    // entries and people come in through IndexShow, which callers run again when they need the
    // current show.
    if (!m_index) m_index = std::make_unique<CMatchIndex>(m_app.MasterEntries(), m_app.MasterPeople());
    return *m_index;
}

bool CImportSession::Open(std::string& error) {
    m_showPath = m_doc.PathName();
    // A show that has no path yet stages under the name "untitled.rsk", relative to the current
    // folder.
    m_path = StagingPathFor(m_doc.PathName().empty() ? std::string("untitled.rsk") : m_doc.PathName());
    m_staging = CStaging();
    if (!FileExists(m_path)) return true;
    std::string bytes, reason;
    if (!ReadWholeFile(m_path, bytes, reason)) {
        error = Format("The staging file %s cannot be read: %s.", m_path.c_str(), reason.c_str());
        return false;
    }
    if (!ParseStagingFile(bytes, m_staging, reason)) {
        // A failed parse may have filled part of the staging, so it is emptied again.
        m_staging = CStaging();
        error = Format("The staging file %s is damaged (%s); it was left as it is. Move it aside to import anew.",
                       m_path.c_str(), reason.c_str());
        return false;
    }
    // A row saved into a show that was then closed without saving is not
    // in the show file: it is accepted again, to be keyed anew.
    bool reopened = false;
    for (CStagedRow& row : m_staging.rows) {
        if (row.state != ERowState::Done) continue;
        std::string saved;
        // The last "saved" line wins, because a row can be saved, reopened here and saved again.
        for (const CJournalLine& line : row.journal)
            if (line.action == "saved") saved = line.reason;
        // The number is checked against the list before At uses it. The text must agree as well,
        // since another entry may now stand under that number.
        const bool there = row.savedEntry >= 1 && static_cast<std::size_t>(row.savedEntry) <= m_doc.Entries().Size() &&
                           saved == SavedText(row.savedEntry, m_doc.Entries().At(row.savedEntry - 1U));
        if (there) continue;
        row.state = ERowState::Accepted;
        Journal(row, "accepted", "its saved entry is not in the show data file");
        reopened = true;
    }
    if (reopened) WriteQuietly();
    return true;
}

bool CImportSession::Write(std::string& error) {
    // A dry run reports success, so that callers go on as usual, but leaves the staging file
    // untouched.
    if (m_dryRun) return true;
    std::string reason;
    if (!ReplaceFileContents(m_path, StagingFileText(m_staging), reason, EFlush::FileAndFolder, ELinkTarget::Refuse)) {
        error = Format("The staging file %s could not be written: %s.", m_path.c_str(), reason.c_str());
        return false;
    }
    return true;
}

// For steps that have already changed the row in memory. A failure only shows in the status bar;
// the change is not lost, because each write puts out the whole staging and the next one that
// succeeds includes it.
void CImportSession::WriteQuietly() {
    std::string error;
    if (!Write(error)) m_app.Host().SetStatusText(error);
}

// Takes the show's entry clerk if that person exists and has a name, then the USER variable if it
// is not empty, then the word "clerk".
std::string CImportSession::ClerkName() const {
    if (const CPerson* clerk = m_doc.People().FindById(m_doc.Show().EntryClerk()))
        if (!clerk->Name().empty()) return ToFirstLast(clerk->Name());
    const char* user = std::getenv("USER");
    return user && *user ? StagingText(user) : std::string("clerk");
}

// Adds to the row in memory only; the caller has to write the staging afterwards. The time comes
// from the document's clock, and the stamp takes 16 characters and its ending zero.
void CImportSession::Journal(CStagedRow& row, const char* action, const std::string& reason) {
    const std::tm local = m_doc.Clock().Local(m_doc.Clock().Now());
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M", &local);
    row.journal.push_back({stamp, ClerkName(), action, StagingText(reason)});
}

// Errors found before the rows are read into the staging return with the staging unchanged, though
// the column map may already have been kept. When needsDateOrder is set, the caller can ask for
// the order and call again with it.
CStageResult CImportSession::Stage(const std::string& sourcePath, const std::string& mapPath, EDateOrder order) {
    CStageResult result;
    std::string bytes;
    if (!ReadSource(sourcePath, bytes, result.error)) return result;
    CSourceTable table = IsJsonLines(sourcePath, bytes) ? ReadJsonLines(bytes) : ReadCsv(bytes);
    if (!table.error.empty()) {
        result.error = table.error;
        return result;
    }

    CColumnMap map = AutoMap(table.header);
    const std::string keptMap = FolderOf(m_path) + MapFileName(table.header);
    // A map file the caller names wins over the one kept for this header row. With neither, the
    // automatic map stands alone.
    const std::string usedMap = !mapPath.empty() ? mapPath : FileExists(keptMap) ? keptMap : std::string();
    if (!usedMap.empty()) {
        std::string text, reason;
        // A map file may hold at most 1 << 20 bytes, which is 1,048,576.
        if (!ReadWholeFile(usedMap, text, reason, 1 << 20)) {
            result.error = Format("The map file %s cannot be read: %s.", usedMap.c_str(), reason.c_str());
            return result;
        }
        if (!ReadMapFile(text, table.header, map, reason)) {
            result.error = Format("The map file %s does not fit this source: %s.", usedMap.c_str(), reason.c_str());
            return result;
        }
    }
    // Asks only when no map file was used and some header is still without a field. A false answer
    // cancels the import before anything is stored.
    if (usedMap.empty() && m_askMap && !UnmappedHeaders(table.header, map).empty() && !m_askMap(table.header, map)) {
        result.error = "Nothing was imported: the columns were not mapped.";
        return result;
    }
    if (map.MappedCount() == 0) {
        result.error = NoKnownColumnMessage(table.header);
        return result;
    }
    // The map is kept for the next source with the same header row.
    if (usedMap != keptMap && !m_dryRun) {
        std::string reason;
        // Failing to keep the map does not stop the import; the rows can be staged without it. A
        // map file named by the caller is kept here too, under the name made from the header row.
        if (!ReplaceFileContents(keptMap, MapFileText(table.header, map), reason, EFlush::FileOnly,
                                 ELinkTarget::Refuse))
            m_app.Host().SetStatusText(
                Format("The column map could not be kept in %s: %s", keptMap.c_str(), reason.c_str()));
    }
    result.mapFile = keptMap;
    result.unmapped = UnmappedHeaders(table.header, map);

    // Gives an empty string both for a field without a column and for a row too short to reach its
    // column.
    const auto column = [&](const CSourceRow& row, EImportField field) -> std::string {
        const int at = map.ColumnOf(field);
        return at >= 0 && static_cast<std::size_t>(at) < row.fields.size() ? row.fields[static_cast<std::size_t>(at)]
                                                                           : std::string();
    };
    if (order == EDateOrder::Unknown) {
        std::vector<CDateParts> dates;
        for (const CSourceRow& row : table.rows)
            for (const EImportField field : {EImportField::BirthDate, EImportField::Submitted})
                dates.push_back(SplitDate(column(row, field)));
        bool conflict = false;
        // One order is found for the whole file, so a single telling date settles the others: 4/13
        // means month/day and 13/4 means day/month. Both in one file are a conflict.
        order = DateOrderOf(dates, conflict);
        if (conflict) {
            result.error =
                "The dates of the file are written both month/day and day/month: some have a first number "
                "over 12, others a second. Correct the dates in the source and import it again.";
            return result;
        }
        bool ambiguous = false;
        // Year-first dates read the same in either order and do not count. A file with only such
        // dates, or none, goes on with the order unknown.
        for (const CDateParts& date : dates) ambiguous = ambiguous || (date.ok && !date.iso);
        if (order == EDateOrder::Unknown && ambiguous) {
            result.needsDateOrder = true;
            result.error = "The dates of the file may be month/day or day/month (no day is over 12): say which.";
            return result;
        }
    }

    std::unordered_set<std::string> known;
    // Rows are recognised by the hash of their source text, whatever their state. Importing the
    // same file again therefore adds only new rows and does not bring rejected or saved ones back.
    for (const CStagedRow& row : m_staging.rows) known.insert(row.hash);
    // Has to run before Match below, so that rows are matched against the show as it is now.
    Index().IndexShow(m_doc.Entries(), m_doc.People());
    std::unordered_set<std::string> inThisFile;
    for (const CSourceRow& source : table.rows) {
        const std::string hash = RowHash(source.sourceText);
        // The set also grows with each row added below, so a line repeated within one file is
        // staged once and then counted as already known.
        if (known.count(hash)) {
            ++result.already;
            continue;
        }
        CStagedRow row;
        row.number = source.number;
        row.hash = hash;
        std::string changed;
        for (const CImportFieldInfo& info : ImportFields()) {
            CShowText text = ToShowText(column(source, info.field), table.encoding);
            if (text.replaced) changed += (changed.empty() ? "" : ", ") + std::string(info.caption);
            if (text.cut)
                row.problems.push_back(Format("the %s was longer than %d characters and was cut", info.caption,
                                              static_cast<int>(kMaxImportedText)));
            // Dates are rewritten here, while the order of this source is known. Later steps read
            // the staged values without asking for it.
            if (info.field == EImportField::BirthDate) text.text = IsoDate(text.text, order, false);
            if (info.field == EImportField::Submitted) text.text = IsoDate(text.text, order, true);
            row.values[static_cast<std::size_t>(info.field)] = std::move(text.text);
        }
        if (!changed.empty())
            row.problems.push_back(
                Format("letters the show file cannot hold were made plain letters in: %s", changed.c_str()));
        // MonthDay is passed whatever the source used: the dates were turned year first above, and
        // in that form the order makes no difference. Compare and KeyRow pass it for the same
        // reason.
        for (std::string& problem : ValueProblems(row, EDateOrder::MonthDay))
            row.problems.push_back(std::move(problem));
        // Needs the values to be filled in, since the match is found from them.
        Index().Match(row);
        Journal(row, "staged", BaseName(sourcePath));
        known.insert(hash);
        m_staging.rows.push_back(std::move(row));
        ++result.added;
    }
    for (const CRowProblem& problem : table.problems) {
        bool seen = false;
        for (const CRowProblem& old : m_staging.refused)
            seen = seen || (old.row == problem.row && old.message == problem.message);
        // Importing the file again does not list the same refusal twice, but the result still
        // counts it.
        if (!seen) m_staging.refused.push_back(problem);
        ++result.refused;
    }
    m_staging.source = BaseName(sourcePath);
    // An unknown order leaves the one from an earlier import in place.
    if (order != EDateOrder::Unknown) m_staging.dateOrder = order;
    // When the write fails, the new rows stay in memory although the result is not ok.
    if (!Write(result.error)) return result;
    result.ok = true;
    return result;
}

void CImportSession::Rematch() {
    Index().IndexShow(m_doc.Entries(), m_doc.People());
    // Accepted rows keep their match, because the clerk's choices were made against that record.
    // Done and rejected rows are settled.
    for (CStagedRow& row : m_staging.rows)
        if (row.state == ERowState::Staged || row.state == ERowState::Skipped) Index().Match(row);
}

// Finds the entry and the owner a row is compared with. The result points into the show's and the
// master's own lists, so use it before those lists change.
CImportSession::CRecords CImportSession::RecordsOf(const CStagedRow& row) {
    CRecords records;
    // Rows loaded by Open can get here before anything was indexed in this session.
    if (!m_index) Index().IndexShow(m_doc.Entries(), m_doc.People());
    CPeople& people = m_doc.People();
    switch (row.match) {
        case EMatchKind::ShowEntry:
        case EMatchKind::ProbablyEntry:
            // matchRef is an entry number counted from 1. If it no longer lies within the list,
            // the row is treated as having no entry and only its owner is looked up below.
            if (row.matchRef >= 1 && static_cast<std::size_t>(row.matchRef) <= m_doc.Entries().Size()) {
                records.showEntry = &m_doc.Entries().At(static_cast<std::size_t>(row.matchRef) - 1);
                records.entry = records.showEntry;
                records.owner = people.FindById(records.entry->Owner());
                records.ownerId = records.owner ? records.owner->Id() : 0;
                records.showOwner = true;
                return records;
            }
            break;
        case EMatchKind::MasterCat: {
            const CRegistration reg = ParseRegistrationText(row.Value(EImportField::Registration));
            records.entry = Index().MasterCat(reg.prefix, reg.serial);
            // The master cat's owner is used only if the row matched no owner itself. Otherwise
            // the cat comes from the master and the owner from the row's own match, found below.
            if (records.entry && row.ownerKind == EOwnerKind::None) {
                records.owner = m_app.MasterPeople().FindById(records.entry->Owner());
                records.ownerId = records.owner ? records.owner->Id() : 0;
                return records;
            }
            break;
        }
        default: break;
    }
    if (row.ownerKind == EOwnerKind::ShowPerson) {
        records.owner = people.FindById(row.ownerId);
        records.showOwner = true;
    } else if (row.ownerKind == EOwnerKind::MasterPerson) {
        records.owner = m_app.MasterPeople().FindById(row.ownerId);
    }
    // An owner that is no longer found gives 0, so that no id is passed on without its person.
    records.ownerId = records.owner ? row.ownerId : 0;
    return records;
}

std::vector<CFieldComparison> CImportSession::Compare(const CStagedRow& row) {
    const CRecords records = RecordsOf(row);
    return CompareRow(row, EDateOrder::MonthDay, records.entry, records.owner);
}

void CImportSession::Accept(CStagedRow& row, const std::vector<CFieldComparison>& choices) {
    // Choices are stored by field, so a field missing from the list keeps the choice it had.
    for (const CFieldComparison& choice : choices) row.choices[static_cast<std::size_t>(choice.field)] = choice.choice;
    row.chosen = true;
    row.state = ERowState::Accepted;
    std::string taken;
    // Only values that replaced something are journaled: the source was taken, it differs, and the
    // record was not empty. Taking breed and color this way gives "source values: Breed, Color".
    for (const CFieldComparison& choice : choices)
        if (choice.differs && choice.choice == EChoice::Source && !choice.existing.empty())
            taken += (taken.empty() ? "source values: " : ", ") + std::string(ImportFieldInfo(choice.field).caption);
    Journal(row, "accepted", taken);
    WriteQuietly();
}

void CImportSession::Skip(CStagedRow& row) {
    // Only a staged row changes its state. Skipping an accepted row leaves it accepted, and just
    // the journal shows the skip.
    if (row.state == ERowState::Staged) row.state = ERowState::Skipped;
    Journal(row, "skipped", "");
    WriteQuietly();
}

void CImportSession::Reject(CStagedRow& row, const std::string& reason) {
    row.state = ERowState::Rejected;
    // A rejected row on the form is no longer the import's: its Save is
    // the clerk's own.
    if (row.number == m_onForm) m_onForm = 0;
    Journal(row, "rejected", reason);
    WriteQuietly();
}

// Open means neither done nor rejected, so skipped and accepted rows are offered too. With rows 1,
// 2 and 3, of which 2 is rejected, after 1 comes 3, and after 3 comes 1. An after of 0 starts at
// the first row.
CStagedRow* CImportSession::NextOpenRow(int after) {
    CStagedRow* first = nullptr;
    bool past = after == 0;
    for (CStagedRow& row : m_staging.rows) {
        const bool open = row.state != ERowState::Done && row.state != ERowState::Rejected;
        if (open && !first) first = &row;
        if (past && open) return &row;
        // Set after the return above, so that the row numbered after is not itself handed back.
        if (row.number == after) past = true;
    }
    // After the last one, round again from the start.
    return first && first->number != after ? first : nullptr;
}

// Only puts the row on the form: it stays accepted until EntrySaved hears of the save. False means
// the row was not accepted or the form was not given up.
bool CImportSession::KeyRow(CRoskView& view, CStagedRow& row) {
    if (row.state != ERowState::Accepted) return false;
    // What the clerk has on the form is asked about, as Clear Form asks.
    view.ClearForm();
    // Still modified means the clerk kept what was on the form, so nothing of the import may
    // overwrite it.
    if (view.IsFormModified()) return false;
    const CRecords records = RecordsOf(row);
    // Worked out from the same inputs as in Compare, so the form receives what the comparison
    // showed.
    const std::vector<CFieldComparison> choices = CompareRow(row, EDateOrder::MonthDay, records.entry, records.owner);
    std::vector<std::string> problems;
    const CImportedEntry built = BuildEntry(row, EDateOrder::MonthDay, records.entry, records.showEntry != nullptr,
                                            records.owner, choices, m_doc.Clock(), m_app.Capitalize(), problems);
    view.LoadImportedEntry(built.entry, records.showEntry, built.owner, records.ownerId, records.showOwner,
                           built.colorStated);
    m_onForm = row.number;
    m_lastKeyed = row.number;
    // The name and number as loaded are remembered, because the clerk may edit them on the form
    // before saving. IsKeyedRow compares the saved entry with these.
    m_keyedName = NameKey(built.entry.Name(), false);
    m_keyedSerial = built.entry.RegistrationSerial();
    m_keyedShowEntry = records.showEntry;
    // The hook is set once for each view, not once for each row. When the view changes, the former
    // one is released first, so that only one view reports to this session.
    if (m_hooked != &view) {
        if (m_hooked) m_hooked->SetEntrySavedHook(nullptr);
        m_hooked = &view;
        view.SetEntrySavedHook([this, &view] { EntrySaved(view); });
    }
    // Rows by their number in the source, of all the source's rows.
    int last = 0;
    // Refused rows count as well: with rows 1 to 9 staged and row 10 refused, the status reads
    // "row 4 of 10".
    for (const CStagedRow& staged : m_staging.rows) last = std::max(last, staged.number);
    for (const CRowProblem& bad : m_staging.refused) last = std::max(last, bad.row);
    m_app.Host().SetStatusText(Format("Imported row %d of %d: check and Save", row.number, last));
    return true;
}

bool CImportSession::IsKeyedRow(const CCat& entry, const CCat* saved) const {
    // A row keyed onto an existing entry is recognised by that very entry, so the clerk may change
    // both its name and its number.
    if (m_keyedShowEntry) return saved == m_keyedShowEntry;
    // A new entry: the clerk may correct its name or its number, not both.
    return NameKey(entry.Name(), false) == m_keyedName ||
           (m_keyedSerial != 0 && entry.RegistrationSerial() == m_keyedSerial);
}

// Called by the view's hook after a save, including saves that have nothing to do with the import.
void CImportSession::EntrySaved(CRoskView& view) {
    if (m_onForm == 0) return;
    if (!view.SavedEntry() || !IsKeyedRow(*view.SavedEntry(), view.SavedEntry())) {
        // Another entry was saved: the row is no longer on the form.
        m_onForm = 0;
        return;
    }
    CStagedRow* row = m_staging.FindRow(m_onForm);
    // Cleared before the row is updated, so a later save of the same entry does not mark the row
    // again.
    m_onForm = 0;
    if (!row) return;
    row->state = ERowState::Done;
    // The number and the journal text are stored together, since Open needs both to find the entry
    // again.
    row->savedEntry = EntryNumberOf(m_doc.Entries(), view.SavedEntry());
    Journal(*row, "saved", view.SavedEntry() ? SavedText(row->savedEntry, *view.SavedEntry()) : std::string());
    WriteQuietly();
}

// Saves accepted rows through the form one after another, so each passes the same checks as an
// entry typed by hand. The outcomes hold one line for each row tried, and the run ends at the
// first that fails.
std::vector<CRowOutcome> CImportSession::SaveAllClean(CRoskView& view) {
    std::vector<CRowOutcome> outcomes;
    const auto tryToSave = [&](CStagedRow& row) {
        // Only the first problem goes into the outcome; the row stays on the form, where the clerk
        // can deal with it.
        const std::vector<CEntryProblem> problems = view.ProblemsOnForm();
        if (!problems.empty()) {
            outcomes.push_back(
                {row.number, false, Format("needs the clerk: %s", problems.front().message), problems.front().message});
            return false;
        }
        if (!view.SaveEntry()) {
            outcomes.push_back(
                {row.number, false, "needs the clerk: the entry was not saved", "the entry was not saved"});
            return false;
        }
        // savedEntry was filled in by EntrySaved, which the view's hook runs on a save.
        outcomes.push_back({row.number, true, Format("saved as entry #%d", row.savedEntry), ""});
        return true;
    };
    // A row the clerk was working on goes first, as it stands on the form.
    if (m_onForm != 0 && !IsKeyedRow(view.WorkingEntry(), view.SavedEntry())) m_onForm = 0;
    if (m_onForm != 0 && view.IsFormModified()) {
        // If the clerk's own row cannot be saved, the run ends here, because keying another row
        // would clear it from the form.
        if (CStagedRow* row = m_staging.FindRow(m_onForm); row && !tryToSave(*row)) return outcomes;
    } else if (view.IsFormModified()) {
        // Something else is on the form: the clerk is asked, as Clear Form asks.
        view.ClearForm();
        if (view.IsFormModified()) {
            // Row number 0 marks an outcome that belongs to no imported row.
            outcomes.push_back({0, false, "the form holds an entry that is not saved: save or clear it first", ""});
            return outcomes;
        }
    }
    for (CStagedRow& row : m_staging.rows) {
        if (row.state != ERowState::Accepted) continue;
        if (!KeyRow(view, row)) {
            outcomes.push_back({row.number, false, "needs the clerk: the row could not be put on the form",
                                "it could not be put on the form"});
            break;
        }
        // Stopping here leaves the failed row on the form. The rows after it are not tried, get no
        // outcome and stay accepted for the next run.
        if (!tryToSave(row)) break;
    }
    return outcomes;
}
