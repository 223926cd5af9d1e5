/*
 * Formats an entry as one line with the catalog number right-aligned to four places, so 7 is
 * printed after three blanks.
 */
#include "reports/checkin_entry_line.h"

#include "model/cat.h"
#include "platform/format.h"
#include "reports/class_abbreviation.h"

std::string CheckinEntryLine(const CReportFrame& frame, const CCat& entry) {
    return Format("%4d %s %s", entry.CatalogNumber(), ReportClassAbbreviation(frame, entry), entry.Name().c_str());
}
