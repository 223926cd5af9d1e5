#pragma once
// The master data file "rosk.cdm": the people and cats known before the
// show, read once at start-up into the master lists. Its person, entry and
// closing lines are scrambled; the two trailers are plain text. The program
// only reads it; the command-line tool and the data generators write it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "model/cat_list.h"
#include "model/people.h"

class CClock;
class CLineReader;
class CLineScrambler;

inline constexpr const char* kMasterFileName = "rosk.cdm";
// Shown by start-up when the file cannot be opened.
inline constexpr const char* kMasterOpenFailed = "Could not open Master data file (rosk.cdm).";

// Unreadable: the file was not read at all (not a regular file, too large,
// not enough memory); the lists are then empty.
enum class EMasterError { None, Names, Entries, Unreadable };

// How a load went. On failure, the log's message (without a line feed) and
// the message box text; the lists keep what was read before the damage.
struct CMasterLoad {
    EMasterError error = EMasterError::None;
    std::string logText;
    std::string message;
};

// Reads both sections into the lists (people in name order, the entry list
// switched to the master format, entries in file order). With plain the
// lines are read as they are, as when Shift is held at start-up. The
// scrambler is set up afresh for each section and is off afterwards.
CMasterLoad LoadMasterFile(CLineReader& in, CLineScrambler& scrambler, bool plain, CPeople& people, CCatList& cats);
CMasterLoad LoadMasterFile(std::FILE* file, CLineScrambler& scrambler, bool plain, CPeople& people, CCatList& cats);

// How a file is parsed: with threads, a section's lines are taken in
// batches of about batchBytes and parsed into records on that many threads
// while the next are taken; the records join the lists in file order, and
// what is kept and said is the same as parsed on the reading thread
// (threads 0). The form above picks them for the file's size and the
// machine.
struct CMasterParsing {
    unsigned threads = 0;
    std::size_t batchBytes = std::size_t{1} << 16;
};
CMasterParsing MasterParsingFor(std::uint64_t fileBytes);
CMasterLoad LoadMasterFile(std::FILE* file, CLineScrambler& scrambler, bool plain, CPeople& people, CCatList& cats,
                           const CMasterParsing& parsing);

// The file's bytes: the people section and the entry section in the master
// format, scrambled unless scrambler is nullptr. The entry list is switched
// to the master format, and its color class codes are converted for the
// association as the master format wants.
std::string StoreMasterFile(CPeople& people, CCatList& cats, CLineScrambler* scrambler, const CClock& clock);
