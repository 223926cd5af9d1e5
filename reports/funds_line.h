#pragma once
// One entry's line of the funds by entry: owner, entry, the dates received
// and changed, paid and due, and a column of one-letter flags.
#include <string>

class CCat;
class CHost;
class CPeople;
class CReportFrame;

// The fee kind digit, then "M" medical, "D" double cage, "S" sales cage,
// "G" grooming space, "E" end of row, "C" club, "B" early bird, "e" e-mail,
// "F" faxed and "U" substitution, each a blank when not set.
std::string FundsFlags(const CCat& entry);

// The entry's line; its paid and due go into the frame's job totals. An
// owner nobody in people carries is warned about (on a drawn page) and
// leaves the owner column blank.
std::string FundsLine(CReportFrame& frame, const CCat& entry, const CPeople& people, CHost& host);
