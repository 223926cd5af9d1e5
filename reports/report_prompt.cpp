/*
 * Turns a report command into a fixed English phrase through a single switch; the results are
 * string literals, so a caller may keep the pointer and must not free it.
 */
#include "reports/report_prompt.h"

const char* ReportPrompt(EReportCommand command) {
    switch (command) {
        case EReportCommand::PrintConfirmed: return "Prints confirmation using entries in confirmation list";
        case EReportCommand::Benching: return "Print benching list";
        case EReportCommand::CatalogFull: return "Print full catalog";
        case EReportCommand::CatalogMaster: return "Print master clerk catalog";
        case EReportCommand::CheckinLabels: return "Print check-in labels";
        case EReportCommand::AddressList: return "Print full exhibitor list with addresses";
        case EReportCommand::ExhibitorList: return "Print exhibitor list";
        // Both funds commands share one text, so the prompt alone doesn't tell them apart.
        case EReportCommand::FundsByEntry:
        case EReportCommand::FundsByExhibitor: return "Print payments report";
        case EReportCommand::Summary: return "Print show summary";
        case EReportCommand::BenchingLabels: return "Print benching labels";
        case EReportCommand::CheckinSheets: return "Print check-in sheets";
        case EReportCommand::PreviewForm: return "Preview the printed entry form";
        case EReportCommand::PrintForm: return "Print the entry form";
        case EReportCommand::JudgesBook: return "Print the judge's book of each ring";
        case EReportCommand::AbsenteeList: return "Print each ring's absentees, transfers and late entries";
    }
    // Reached only by a value that none of the cases names. The empty string keeps the result
    // non-null, so callers can show it without a check.
    return "";
}
