#pragma once
// The life of the open show as the clerk drives it: New, Open, the recent
// files, Save, Save As, Save Copy As, Lock Entries, the question whether
// to save changes first, and the reload of a file changed on disk.
#include <string>

class CDocSettings;
class CDocumentView;
class CHost;
class CRecentFiles;
class CRoskDoc;

inline constexpr const char* kShowFileFilter = "Showrite Files (*.rsk)";
inline constexpr const char* kShowFileExtension = ".rsk";
inline constexpr const char* kReloadQuestion = "Show data file has been changed. Reload?";
inline constexpr const char* kUntitledName = "Untitled";
inline constexpr const char* kChangedOnDiskQuestion =
    "The show data file %s was changed by another program since this show was read (another clerk working on the "
    "same file?), and has not been overwritten.\n\nYes: reload the file from disk; what was changed here since the "
    "last save is dropped and must be keyed again.\nNo: save this show under another name.\nCancel: go on "
    "without saving.";
inline constexpr const char* kReloadedKeyAgain = "Reloaded from disk: key again what was not saved.";

class CDocCommands {
public:
    CDocCommands(CHost& host, CRoskDoc& document, CDocSettings& settings, CRecentFiles& recent);

    // Not owned; nullptr when there is no view.
    void SetView(CDocumentView* view) { m_view = view; }

    // Each gives false when the clerk cancelled or the command failed.
    bool New();
    bool Open();
    bool OpenRecent(int index);
    // Asks to save changes, then opens path. A file that cannot be opened
    // or is refused leaves the open show as it was.
    bool OpenFile(const std::string& path);
    bool Save();
    bool SaveAs();
    bool SaveCopyAs();
    void LockEntries();

    // The show without asking: start-up's open and New. checkedBytes, when
    // given, are path's bytes, read and opened on the side already: the
    // show is taken from them instead of being read and tried again.
    bool OpenWithoutAsking(const std::string& path, const std::string* checkedBytes = nullptr);
    void NewWithoutAsking();

    // Before New, Open and Exit: a changed show may be saved first. False
    // when the clerk cancels (or the save fails): the command stops.
    bool SaveModified();

    // Each time the window becomes active again: when the file changed on
    // disk, asks once whether to reload it. True when it was reloaded.
    bool CheckChangedOnDisk();

    // The check mark of Lock Entries as the show has it.
    void ShowLockMark();
    // The file's name without its folder, or "Untitled".
    std::string DocumentName() const;
    // "demo.rsk - Showrite", with a "*" after the name while changes are unsaved.
    std::string WindowTitle() const;

private:
    bool ReadIntoDocument(const std::string& path, const std::string* checkedBytes = nullptr);
    bool SaveTo(const std::string& path);
    bool SaveOverChangedFile(const std::string& path);
    std::string ChooseSavePath();
    void Changed();

    CHost& m_host;
    CRoskDoc& m_document;
    CDocSettings& m_settings;
    CRecentFiles& m_recent;
    CDocumentView* m_view = nullptr;
};
