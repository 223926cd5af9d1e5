#pragma once
// The association export after the show: "showrite.txt", a copy of the
// show's people and entries in the master format, in the work folder, and
// "OSR.txt", the association's record file of 21 lines per live entry in
// catalog order, in a folder the clerk chooses.
#include <string>
#include <string_view>
#include <vector>

class CCat;
class CCatList;
class CClock;
class CHost;
class CPeople;
class CRoskDoc;
class CSettingsStore;
class CShow;

inline constexpr const char* kShowriteTxtName = "showrite.txt";
inline constexpr const char* kOsrTxtName = "OSR.txt";

// The command on the "&File" menu.
inline constexpr const char* kSaveOsrDiskCaption = "Save O.S.R. &disk";
inline constexpr const char* kSaveOsrDiskPrompt = "Create O.S.R. disk. Make sure formatted floppy disk is in A:";

// Where "OSR.txt" went last time: the first folder, and with Shift held the
// second (in place of the two diskette drives).
inline constexpr const char* kExportSection = "Export";
inline constexpr const char* kOsrFolderKey = "OSR Folder";
inline constexpr const char* kSecondOsrFolderKey = "Second OSR Folder";

// An exhibitor's name as stored ("Smith, Mary/Jones, Ann") split for the
// record: the last name before the first comma (or "/"), the first names
// after the comma and the character after it, up to the next "/".
struct CExhibitorName {
    std::string first;
    std::string last;
};
CExhibitorName SplitExhibitorName(std::string_view name);

// The 21 lines of one entry, without line ends. entries is the show's
// entry list in document order, where the entry's exhibitor is found.
std::vector<std::string> OsrRecordLines(const CCat& entry, const CCatList& entries, const CPeople& people);

// The whole "OSR.txt" for a numbered catalog list: the records, the closing
// lines and the forwarding note, each line ended by a carriage return and a
// line feed as the association's readers expect.
std::string OsrText(const CShow& show, const CPeople& people, const CCatList& entries, CCatList& catalog,
                    const std::string& forwardingNote);

// The whole "showrite.txt": its comment line, the people section and the
// catalog list in the master format (which converts some color class codes
// of the entries, as that format wants).
std::string ShowriteText(const CShow& show, CPeople& people, CCatList& catalog, const CClock& clock);

// Numbers the catalog and writes both files into the folders given, as a
// pair (both new or both as before); false with the reason when they could
// not be written.
bool WriteAssociationFiles(CRoskDoc& doc, const std::string& showriteFolder, const std::string& osrFolder,
                           const std::string& forwardingNote, std::string& reason);
bool WriteAssociationFiles(CRoskDoc& doc, const std::string& showriteFolder, const std::string& osrFolder,
                           const std::string& forwardingNote);

// The menu command: numbers the catalog, asks for the disk, lets the clerk
// choose the folder for "OSR.txt", and then writes it there and
// "showrite.txt" in the work folder as a pair. Cancel at the question or at
// the folder choice, or a folder that cannot be written, writes
// "showrite.txt" alone (silently skipped when it cannot be). Gives the
// folder "OSR.txt" was written into, empty when it was not.
std::string SaveAssociationDisk(CRoskDoc& doc, CSettingsStore& settings, CHost& host);
