#pragma once
// The show section of a show data file: the show record's 40 text lines,
// the 8 ring lines, the fee line and the settings line.
#include "model/show.h"

class CLineReader;
class CLineWriter;

// Show load error numbers: a text line reports its number (1 to 40), a ring
// 40 plus its index, the fee line (or an older combined line) 42, the
// settings line 43. The numbers overlap as the file's readers always had them.
inline constexpr int kRingLineError = 40;
inline constexpr int kFeeLineError = 42;
inline constexpr int kSettingsLineError = 43;

// The first catalog page: the pages before it are the club's own, printed
// with their footer only, so a first page of thousands would make a print
// job of thousands of empty pages. One outside 0 to this many is read as
// this many (or 0), with a line in the text log.
inline constexpr int kMaxFirstCatalogPage = 999;

void StoreShow(CLineWriter& out, const CShow& show);

// Reads the section into a show that the caller has reset. A line that does
// not read sets show.LoadError() (and, for a failed check, zero rings) and
// ends the section there; 0 means every line read.
void LoadShow(CLineReader& in, CShow& show);
