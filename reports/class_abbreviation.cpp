/*
 * Abbreviates an entry's effective class, choosing the form by the report's ring count.
 */
#include "reports/class_abbreviation.h"

#include "model/cat.h"
#include "reports/report_frame.h"

const char* ReportClassAbbreviation(const CReportFrame& frame, const CCat& entry) {
    return CCat::ClassAbbreviation(entry.EffectiveClass(), frame.Rings() == 1 ? 1 : 0);
}
