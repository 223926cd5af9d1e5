#pragma once
// The staging list of an import ("Import Entries"): one line a staged row
// with its match, and for the chosen row the field-by-field comparison with
// what it matches (source value, the show's or the master's value, and the
// value taken). The clerk stages a file, takes the source's or the
// record's value field by field, and accepts, skips or rejects (with a
// reason) each row; "Key on Form" closes the list and puts the chosen
// accepted row on the form, "Save All Clean" closes it and saves every
// accepted row that passes Save's checks.
#include <memory>
#include <string>
#include <vector>

#include "dialogs/modal_dialog.h"
#include "import/import_session.h"

class CHost;

inline constexpr const char* kImportDialogTitle = "Import Entries";
inline constexpr const char* kImportFileButton = "&Import File...";
inline constexpr const char* kAcceptButton = "&Accept";
inline constexpr const char* kAcceptNewButton = "Accept All &New";
inline constexpr const char* kSkipButton = "S&kip";
inline constexpr const char* kRejectButton = "&Reject";
inline constexpr const char* kNextRowButton = "Ne&xt Row";
inline constexpr const char* kKeyButton = "Key on &Form";
inline constexpr const char* kSaveCleanButton = "Save All &Clean";
inline constexpr const char* kTakeSourceButton = "Take &Source";
inline constexpr const char* kKeepRecordButton = "Keep &Record";
inline constexpr const char* kReasonLabel = "Reason";
inline constexpr const char* kDateOrderQuestion =
    "The dates of the file may be month/day or day/month.\nAre they month/day (3/4 is March 4)?";

class CImportDlg : public CModalDialog {
public:
    // What the command does once the list is closed.
    enum class EAfter { Nothing, KeyRow, SaveAllClean };

    // Opens on the row after startAfter that is still open (0: the first).
    CImportDlg(CImportSession& session, CHost& host, int startAfter);

    std::string Title() const override { return kImportDialogTitle; }
    bool ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) override;
    void OnOk() override { Close(EDialogResult::Ok); }

    // The staged rows as the list shows them, and the index of the chosen
    // one (-1 for none).
    std::vector<std::string> RowLines() const;
    int Chosen() const { return m_chosen; }
    void Choose(int index);
    // The chosen row's comparison.
    const std::vector<CFieldComparison>& Fields() const { return m_fields; }
    std::vector<std::string> FieldLines() const;
    void SetChoice(int field, EChoice choice);
    // The problems of the chosen row, one a line.
    std::string ProblemText() const;
    // What the last action said ("Row 4 accepted.", a staging error).
    const std::string& Note() const { return m_note; }

    // The buttons.
    void ImportFile();
    void AcceptChosen();
    void AcceptAllNew();
    void SkipChosen();
    void RejectChosen(const std::string& reason);
    void NextRow();
    void KeyChosen();
    void SaveAllClean();

    EAfter After() const { return m_after; }
    int RowToKey() const { return m_rowToKey; }

private:
    CStagedRow* ChosenRow();
    void Refresh();

    CImportSession& m_session;
    CHost& m_host;
    int m_chosen = -1;
    std::vector<CFieldComparison> m_fields;
    std::string m_note;
    std::string m_reason;
    EAfter m_after = EAfter::Nothing;
    int m_rowToKey = 0;
};

// The menu command: opens the list (on the row after the one last keyed,
// so that Shift+F8 goes on with the next row) and then keys a row or
// saves all clean rows as the clerk chose.
void RunImportEntries(CImportSession& session, CRoskView& view, CHost& host);

class CRoskApp;

// The import of the open show for the menu command: the session lives
// from one command to the next (the row on the form, the row last keyed)
// and is started anew when another show is open.
class CImportCommand {
public:
    void Run(CRoskApp& app, CRoskView& view, CHost& host);
    CImportSession* Session() { return m_session.get(); }

private:
    std::unique_ptr<CImportSession> m_session;
};

inline constexpr const char* kImportEntriesCommand = "&Import Entries...\tShift+F8";
inline constexpr const char* kImportEntriesStatusText =
    "Stages entries from an online form's file, to review and key them through the form";
