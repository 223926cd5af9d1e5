#pragma once
// The class abbreviation as the show's reports print it: a show of one ring
// abbreviates its exhibition class with the alternate form.
class CCat;
class CReportFrame;

const char* ReportClassAbbreviation(const CReportFrame& frame, const CCat& entry);
