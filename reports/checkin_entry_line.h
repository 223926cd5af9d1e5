#pragma once
// An entry as the check-in labels and sheets list it: catalog number,
// class abbreviation and the cat's name.
#include <string>

class CCat;
class CReportFrame;

std::string CheckinEntryLine(const CReportFrame& frame, const CCat& entry);
