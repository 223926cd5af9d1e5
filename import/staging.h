#pragma once
// The staging list of an import: every row of a source that was read, with
// its texts in the show's character set, the problems found in it, what it
// matches in the show or the master data file, the clerk's choices and a
// journal of what was done with it. It lives in FILE.import beside the
// show, in the show file's line style with a check on every line, until
// every row is done, so an import can be stopped and taken up again.
#include <array>
#include <string>
#include <vector>

#include "import/import_fields.h"
#include "import/normalize.h"
#include "import/source_table.h"

enum class ERowState { Staged, Accepted, Skipped, Rejected, Done };
enum class EMatchKind { NewCat, ShowEntry, MasterCat, ProbablyEntry, OwnerKnown };
enum class EOwnerKind { None, ShowPerson, MasterPerson };
// Which value a field of a matched row takes.
enum class EChoice { Source, Existing };

const char* RowStateName(ERowState state);

struct CJournalLine {
    std::string time;  // "%Y-%m-%d %H:%M"
    std::string clerk;
    std::string action;  // "staged", "accepted", "skipped", "rejected", "saved"
    std::string reason;
};

struct CStagedRow {
    int number = 0;    // the row number in the source
    std::string hash;  // of the row's source text
    ERowState state = ERowState::Staged;
    std::array<std::string, kImportFieldCount> values{};
    std::array<EChoice, kImportFieldCount> choices{};
    bool chosen = false;  // the clerk made the choices (else the defaults hold)
    std::vector<std::string> problems;
    EMatchKind match = EMatchKind::NewCat;
    int matchRef = 0;  // ShowEntry, ProbablyEntry: the entry's number in the show (1 up)
    EOwnerKind ownerKind = EOwnerKind::None;
    int ownerId = 0;     // the person's id in the show's or the master's list
    int savedEntry = 0;  // Done: the show entry it became (1 up)
    std::vector<CJournalLine> journal;

    const std::string& Value(EImportField field) const { return values[static_cast<std::size_t>(field)]; }
    EChoice Choice(EImportField field) const { return choices[static_cast<std::size_t>(field)]; }
};

struct CStaging {
    std::string source;  // the source file's name as given
    EDateOrder dateOrder = EDateOrder::Unknown;
    std::vector<CStagedRow> rows;
    // Rows of the sources that could not be staged, with why.
    std::vector<CRowProblem> refused;

    // Whether a row of this source text is staged already.
    const CStagedRow* FindHash(const std::string& hash) const;
    CStagedRow* FindRow(int number);
    // Rows not yet done nor rejected.
    int OpenCount() const;
};

// The staging file of a show data file: its name with ".import" for ".rsk".
std::string StagingPathFor(const std::string& showPath);

// The hash a row is known by: FNV-1a over its source bytes, 16 hex digits.
std::string RowHash(const std::string& sourceText);

// A text made safe for a field of the file's lines: no "|", no control
// characters.
std::string StagingText(const std::string& text);

std::string StagingFileText(const CStaging& staging);
// False with the reason (the line and what is wrong) when a line fails its
// check or cannot be read; nothing of a damaged file is taken.
bool ParseStagingFile(const std::string& text, CStaging& staging, std::string& error);

// The match as the staging table and the review name it.
std::string MatchText(const CStagedRow& row);
