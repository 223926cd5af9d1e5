#pragma once
// One entry in the master format (the master data file and the association
// export): two lines, fewer fields than the show format.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

class CCat;
class CLineReader;
class CLineWriter;

// The association's record format wants some color classes under other
// numbers. Changes the entry's color class code in place and notes each
// change in the text log; true when the code changed.
bool ConvertMasterClass(CCat& cat);

// Converts the class code (above), then writes the two lines.
void StoreMasterEntry(CLineWriter& out, CCat& cat);

// Reads one entry into a new record. Gives 0, or the negative status that
// ends the section: -1 the closing line (or a line 2 that does not read),
// -2 a line 1 that does not read, -3 and -4 a failed check of line 1 or 2.
int LoadMasterEntry(CLineReader& in, CCat& cat);

// A line as a reader gave it, with its line check.
struct CMasterLine {
    std::string_view text;
    std::uint8_t recordCheck = 0;
};

// The same from lines taken already (parsed on another thread than the
// reader's): used is how many of them the entry read, as the reader would
// have taken them (line 2 only when line 1 reads).
int LoadMasterEntry(const CMasterLine* lines, std::size_t count, CCat& cat, std::size_t& used);

// The same from a source of lines: next gives the next line and returns its
// line check.
using CMasterNextLine = std::function<std::uint8_t(std::string_view& line)>;
int LoadMasterEntry(const CMasterNextLine& next, CCat& cat);
