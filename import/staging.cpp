/*
 * Keeps the staging list of an import as text and reads it back, one record per line with fields
 * ended by bars and a check after the last bar. StagingFileText writes a header, the refused rows,
 * then each staged row followed by the lines that belong to it; ParseStagingFile depends on that
 * grouping and hands over its result only when the whole text has been read. The writer and reader
 * share the name tables and the field counts, so a change to a record must be made in both. The
 * lookups, the row hash and the texts for display work on the same rows.
 */
#include "import/staging.h"

#include <cstdint>
#include <cstdlib>

#include "persistence/line_check.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "platform/format.h"

namespace {
// Each table is indexed by its enum's value, so the order must follow the enum in the header. The
// words are stored in staging files: renaming one makes existing files unreadable.
constexpr const char* kStateNames[] = {"staged", "accepted", "skipped", "rejected", "done"};
constexpr const char* kMatchNames[] = {"new", "entry", "master", "probably", "owner"};
constexpr const char* kOwnerNames[] = {"none", "show", "master"};
constexpr int kFileVersion = 1;

// Finds the value by the name's position in the table. An unknown name leaves value untouched and
// returns false.
template <class E, std::size_t N>
bool EnumNamed(const char* const (&names)[N], std::string_view name, E& value) {
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i]) {
            value = static_cast<E>(i);
            return true;
        }
    return false;
}

// Empty fields are kept, so positions stay fixed: "A|1||x" gives four fields, the third empty.
// There is at least one field, even for an empty line.
std::vector<std::string> SplitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t bar = line.find('|'); bar != std::string_view::npos; bar = line.find('|', start)) {
        fields.emplace_back(line.substr(start, bar - start));
        start = bar + 1;
    }
    // What follows the last bar is the line check.
    fields.emplace_back(line.substr(start));
    return fields;
}

// Text without a leading number gives 0 and no error.
int Number(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

// An unknown order is written as an empty field, which the reader turns back into Unknown.
const char* OrderName(EDateOrder order) {
    return order == EDateOrder::MonthDay ? "m/d" : order == EDateOrder::DayMonth ? "d/m" : "";
}
}  // namespace

const char* RowStateName(ERowState state) { return kStateNames[static_cast<int>(state)]; }

// Null when no row has the hash. The pointer leads into rows and is invalid once that vector
// grows; the same holds for FindRow.
const CStagedRow* CStaging::FindHash(const std::string& hash) const {
    for (const CStagedRow& row : rows)
        if (row.hash == hash) return &row;
    return nullptr;
}

CStagedRow* CStaging::FindRow(int number) {
    for (CStagedRow& row : rows)
        if (row.number == number) return &row;
    return nullptr;
}

// Each comparison adds 0 or 1. Accepted and skipped rows still count as open.
int CStaging::OpenCount() const {
    int open = 0;
    for (const CStagedRow& row : rows) open += row.state != ERowState::Done && row.state != ERowState::Rejected;
    return open;
}

// A dot counts only after the last slash: "a/b.rsk" becomes "a/b.import", but "a.b/show" becomes
// "a.b/show.import".
std::string StagingPathFor(const std::string& showPath) {
    const std::size_t slash = showPath.rfind('/');
    const std::size_t dot = showPath.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        return showPath.substr(0, dot) + ".import";
    return showPath + ".import";
}

// The hash is stored in the file, so any change to it would stop rows staged earlier from being
// recognised. The multiplication is meant to wrap at 64 bits.
std::string RowHash(const std::string& sourceText) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : sourceText) {
        // Without the cast a byte above 127 could be sign-extended and change the upper bits of
        // the hash as well.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return Format("%016llx", static_cast<unsigned long long>(hash));
}

// A bar would shift the fields after it and a line break would split the record. The change is
// one-way: the text read back has the "/" or blank.
std::string StagingText(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        if (c == '|') c = '/';
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    return out;
}

std::string StagingFileText(const CStaging& staging) {
    std::string text;
    CLineWriter writer(text);
    const auto put = [&](const std::string& fields) { writer.WriteRecord(fields); };
    // Each record ends with a bar, so that SplitFields finds the line check as a field of its own.
    put(Format("IMPORT|%d|%s|%s|", kFileVersion, OrderName(staging.dateOrder), StagingText(staging.source).c_str()));
    for (const CRowProblem& bad : staging.refused)
        put(Format("BAD|%d|%d|%s|", bad.row, bad.line, StagingText(bad.message).c_str()));
    for (const CStagedRow& row : staging.rows) {
        put(Format("ROW|%d|%s|%s|%s|%d|%s|%d|%d|%d|", row.number, row.hash.c_str(), RowStateName(row.state),
                   kMatchNames[static_cast<int>(row.match)], row.matchRef, kOwnerNames[static_cast<int>(row.ownerKind)],
                   row.ownerId, row.savedEntry, row.chosen ? 1 : 0));
        for (const CImportFieldInfo& info : ImportFields()) {
            const std::string& value = row.Value(info.field);
            // Empty values are left out; a row being read starts with empty values, so the result
            // is the same.
            if (!value.empty()) put(Format("VAL|%d|%s|%s|", row.number, info.name, StagingText(value).c_str()));
            // Choices are written for every field, even one without a value, but only if the clerk
            // made them.
            if (row.chosen)
                put(Format("CHO|%d|%s|%s|", row.number, info.name,
                           row.Choice(info.field) == EChoice::Existing ? "existing" : "source"));
        }
        for (const std::string& problem : row.problems)
            put(Format("PRB|%d|%s|", row.number, StagingText(problem).c_str()));
        for (const CJournalLine& line : row.journal)
            put(Format("LOG|%d|%s|%s|%s|%s|", row.number, StagingText(line.time).c_str(),
                       StagingText(line.clerk).c_str(), StagingText(line.action).c_str(),
                       StagingText(line.reason).c_str()));
    }
    return text;
}

// Fills a local list and moves it over at the end, so on failure the caller's staging is unchanged
// and error names the line.
bool ParseStagingFile(const std::string& text, CStaging& staging, std::string& error) {
    CStaging read;
    CLineReader reader(text);
    std::string_view line;
    int number = 0;
    const auto fail = [&](const char* what) {
        error = Format("line %d of the staging file %s", number, what);
        return false;
    };
    bool headerSeen = false;
    while (reader.ReadLine(line)) {
        ++number;
        std::vector<std::string> f = SplitFields(line);
        // A kind, one field and the check are the least a record has; this also makes f[1] valid
        // below once the check is removed.
        if (f.size() < 3) return fail("cannot be read");
        const auto check = static_cast<std::uint32_t>(std::strtoul(f.back().c_str(), nullptr, 16));
        // An empty check must be refused by itself, because strtoul would read it as 0.
        if (f.back().empty() || !RecordCheckPasses(line, check))
            return fail("fails its check (it was changed or damaged)");
        f.pop_back();
        const std::string& kind = f[0];
        if (kind == "IMPORT") {
            if (f.size() != 4 || Number(f[1]) != kFileVersion) return fail("is not a staging header of this program");
            read.dateOrder = f[2] == "m/d"   ? EDateOrder::MonthDay
                             : f[2] == "d/m" ? EDateOrder::DayMonth
                                             : EDateOrder::Unknown;
            read.source = f[3];
            headerSeen = true;
            continue;
        }
        if (!headerSeen) return fail("comes before the staging header");
        if (kind == "BAD" && f.size() == 4) {
            read.refused.push_back({Number(f[1]), Number(f[2]), f[3]});
            continue;
        }
        if (kind == "ROW" && f.size() == 10) {
            CStagedRow row;
            row.number = Number(f[1]);
            row.hash = f[2];
            if (!EnumNamed(kStateNames, f[3], row.state) || !EnumNamed(kMatchNames, f[4], row.match) ||
                !EnumNamed(kOwnerNames, f[6], row.ownerKind))
                return fail("names a state or match this program does not know");
            row.matchRef = Number(f[5]);
            row.ownerId = Number(f[7]);
            row.savedEntry = Number(f[8]);
            row.chosen = f[9] == "1";
            read.rows.push_back(std::move(row));
            continue;
        }
        // The lines of a row must follow its ROW line and repeat its number: "PRB|7|" after
        // "ROW|8|" is refused. A record of an unknown kind can end here too.
        if (read.rows.empty() || Number(f[1]) != read.rows.back().number) return fail("belongs to no row");
        CStagedRow& row = read.rows.back();
        if ((kind == "VAL" || kind == "CHO") && f.size() == 4) {
            const EImportField field = ImportFieldNamed(f[2]);
            // Count stands for an unknown name and must not reach the arrays as an index.
            if (field == EImportField::Count) return fail("names no field of an entry");
            const auto at = static_cast<std::size_t>(field);
            if (kind == "VAL")
                row.values[at] = f[3];
            else
                row.choices[at] = f[3] == "existing" ? EChoice::Existing : EChoice::Source;
            continue;
        }
        if (kind == "PRB" && f.size() == 3) {
            row.problems.push_back(f[2]);
            continue;
        }
        if (kind == "LOG" && f.size() == 6) {
            row.journal.push_back({f[2], f[3], f[4], f[5]});
            continue;
        }
        return fail("cannot be read");
    }
    if (!headerSeen) {
        error = "the staging file has no header line";
        return false;
    }
    staging = std::move(read);
    return true;
}

std::string MatchText(const CStagedRow& row) {
    switch (row.match) {
        case EMatchKind::NewCat: return "new cat";
        case EMatchKind::ShowEntry: return Format("same registration number as show entry #%d", row.matchRef);
        case EMatchKind::MasterCat: return "same registration number as a master data file cat";
        case EMatchKind::ProbablyEntry: return Format("probably entry #%d", row.matchRef);
        case EMatchKind::OwnerKnown: return "owner known";
    }
    // Reached only if match holds a value outside the enum.
    return "new cat";
}
