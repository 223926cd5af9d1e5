#pragma once
// One show's import: its staging list (FILE.import beside the show), the
// sources staged into it, the clerk's review of each row, and the keying of
// accepted rows through the form. The window, the menu runner of a script
// and showrite-cli all work through this object, so they stage, match and
// key alike.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "import/column_map.h"
#include "import/entry_values.h"
#include "import/matcher.h"
#include "import/staging.h"

class CRoskApp;
class CRoskDoc;
class CRoskView;

struct CStageResult {
    bool ok = false;
    std::string error;    // why nothing was staged, in the clerk's words
    int added = 0;        // rows staged now
    int already = 0;      // rows staged by an earlier import of the same rows
    int refused = 0;      // rows that could not be read
    std::string mapFile;  // the map file written or used
    // The source's columns no field takes: the clerk names them in the map
    // file, or they stay unread.
    std::vector<std::string> unmapped;
    // The dates do not tell month/day from day/month: the caller asks the
    // clerk and stages again with the order.
    bool needsDateOrder = false;
};

// What Save All Clean did with one row.
struct CRowOutcome {
    int row = 0;
    bool saved = false;
    std::string text;    // "saved as entry #12", or the check that needs the clerk
    std::string reason;  // what needs the clerk, as the form says it
};

class CImportSession {
public:
    // The show open in app; the app's master lists are matched against.
    explicit CImportSession(CRoskApp& app);
    ~CImportSession();
    CImportSession(const CImportSession&) = delete;
    CImportSession& operator=(const CImportSession&) = delete;

    // The staging file of the open show, read when it is there. False with
    // the reason when it cannot be read (nothing is then changed in it).
    bool Open(std::string& error);
    const std::string& StagingPath() const { return m_path; }
    // Writes the staging file; false with the reason.
    bool Write(std::string& error);
    // A dry run stages in memory only: neither the staging file nor a map
    // file is written.
    void SetDryRun(bool dryRun) { m_dryRun = dryRun; }

    // Reads a source and stages its new rows. mapPath, when not empty, is a
    // map file to use instead of the one kept for the header set; order,
    // when known, is the clerk's answer for the dates. Nothing of the show
    // changes.
    CStageResult Stage(const std::string& sourcePath, const std::string& mapPath, EDateOrder order);
    // Asked, the first time a header row comes with columns no field takes
    // (no map given, none kept), to complete the map; false imports
    // nothing. Without one the columns stay unread.
    using CMapAsker = std::function<bool(const std::vector<std::string>& header, CColumnMap& map)>;
    void SetMapAsker(CMapAsker asker) { m_askMap = std::move(asker); }

    CStaging& Staging() { return m_staging; }
    const CStaging& Staging() const { return m_staging; }

    // The rows matched again against the show as it is now (entries saved
    // since change what a row matches).
    void Rematch();

    // The field-by-field comparison of a row with what it matches.
    std::vector<CFieldComparison> Compare(const CStagedRow& row);
    // The review's outcomes, each journaled with the time and the clerk.
    void Accept(CStagedRow& row, const std::vector<CFieldComparison>& choices);
    void Skip(CStagedRow& row);
    void Reject(CStagedRow& row, const std::string& reason);

    // The next row after the one given (0: from the start) that waits for
    // review or keying; nullptr when none.
    CStagedRow* NextOpenRow(int after);

    // Puts an accepted row on the form with the status "Imported row N of
    // M: check and Save". The row becomes done when Save Entry saves it.
    bool KeyRow(CRoskView& view, CStagedRow& row);
    // The row on the form, 0 when none; the row last put on it.
    int RowOnForm() const { return m_onForm; }
    int LastKeyed() const { return m_lastKeyed; }
    // The show this session stages for.
    const std::string& ShowPath() const { return m_showPath; }
    // Saves each accepted row that passes every check of Save without a
    // question, in row order; stops at the first that needs the clerk,
    // which stays on the form.
    std::vector<CRowOutcome> SaveAllClean(CRoskView& view);

    // The name the journal gives the clerk.
    std::string ClerkName() const;

private:
    struct CRecords {
        const CCat* entry = nullptr;
        CCat* showEntry = nullptr;
        const CPerson* owner = nullptr;
        int ownerId = 0;
        bool showOwner = false;
    };
    CRecords RecordsOf(const CStagedRow& row);
    void Journal(CStagedRow& row, const char* action, const std::string& reason);
    void EntrySaved(CRoskView& view);
    // Whether the entry on the form (or the one just saved) is still the
    // row put on it: the clerk may have cleared it and keyed another.
    bool IsKeyedRow(const CCat& entry, const CCat* saved) const;
    CMatchIndex& Index();
    void WriteQuietly();

    CRoskApp& m_app;
    CRoskDoc& m_doc;
    std::string m_path;
    CStaging m_staging;
    std::unique_ptr<CMatchIndex> m_index;
    int m_onForm = 0;
    int m_lastKeyed = 0;
    std::string m_keyedName;
    std::int32_t m_keyedSerial = 0;
    const CCat* m_keyedShowEntry = nullptr;
    std::string m_showPath;
    CRoskView* m_hooked = nullptr;
    bool m_dryRun = false;
    CMapAsker m_askMap;
};

// A header set with no column the program knows: the message, naming the
// headers found.
std::string NoKnownColumnMessage(const std::vector<std::string>& header);
