#pragma once
// One entry in the master format (the master data file and the association
// export): two lines, fewer fields than the show format.
#include <cstdint>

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
