/*
 * Turns a report command and the state of two keys into a job request, by way of one constant
 * table that the lookups by command and by name both walk. The request only carries the choices;
 * running the job is left to the caller. Two helpers serve the Funds report, one picking its
 * command beforehand, the other wording its totals.
 */
#include "reports/report_command.h"

#include "platform/format.h"
#include "platform/host.h"
#include "reports/report_frame.h"
#include "reports/report_kind.h"

namespace {
using enum EKeyRule;

// Rows are found by their fields, not by position, so their order is free except that the first
// row is also the fallback of ReportCommandInfo. Commands may share a kind and differ by variant,
// as the address list (1) and the exhibitor list (0) do.
constexpr CReportCommandInfo kCommands[] = {
    {EReportCommand::PrintConfirmed, "Pri&nt Confirmed\tF5", "confirmation", EReportKind::Confirmations, 1, WhenHeld,
     Never},
    {EReportCommand::Benching, "&Benching", "benching", EReportKind::Benching, -1, WhenHeld, WhenHeld},
    {EReportCommand::CatalogFull, "&Catalog - Full", "catalog-full", EReportKind::CatalogFull, 1, Always, WhenHeld},
    {EReportCommand::CatalogMaster, "Catalog - &Master Clerk", "catalog-master", EReportKind::CatalogMaster, 0,
     WhenHeld, WhenHeld},
    {EReportCommand::CheckinLabels, "Check&in - Labels", "checkin-labels", EReportKind::CheckinLabels, -1, WhenHeld,
     WhenHeld},
    {EReportCommand::AddressList, "&Address List", "address-list", EReportKind::Lists, 1, Always, WhenHeld},
    {EReportCommand::ExhibitorList, "&Exhibitor List", "exhibitor-list", EReportKind::Lists, 0, WhenHeld, WhenHeld},
    {EReportCommand::FundsByEntry, "&Funds", "funds-by-entry", EReportKind::FundsByEntry, -1, WhenHeld, WhenHeld},
    {EReportCommand::FundsByExhibitor, "&Funds", "funds-by-exhibitor", EReportKind::FundsByExhibitor, -1, WhenHeld,
     WhenHeld},
    {EReportCommand::Summary, "&Summary", "summary", EReportKind::Summary, -1, WhenHeld, WhenHeld},
    {EReportCommand::BenchingLabels, "Benching &Labels", "benching-labels", EReportKind::BenchingLabels, -1, WhenHeld,
     WhenHeld},
    {EReportCommand::CheckinSheets, "Checkin - S&heets", "checkin-sheets", EReportKind::CheckinSheets, -1, WhenHeld,
     WhenHeld},
    {EReportCommand::PreviewForm, "Pre&view Form\tCtrl+Shft+P", "", EReportKind::EntryForm, 1, Always, WhenHeld},
    {EReportCommand::PrintForm, "&Print Form\tCtrl+P", "entry-form", EReportKind::EntryForm, 1, Never, WhenHeld},
    {EReportCommand::JudgesBook, "&Judge's Book", "judges-book", EReportKind::JudgesBook, -1, WhenHeld, WhenHeld},
    {EReportCommand::AbsenteeList, "Absentees an&d Transfers", "absentees", EReportKind::AbsenteeList, -1, WhenHeld,
     WhenHeld},
};

bool Applies(EKeyRule rule, bool held) { return rule == Always || (rule == WhenHeld && held); }
}  // namespace

const CReportCommandInfo& ReportCommandInfo(EReportCommand command) {
    for (const CReportCommandInfo& info : kCommands)
        if (info.command == command) return info;
    // Reached only by a value without a row; the returned reference must still refer to something.
    return kCommands[0];
}

const CReportCommandInfo* ReportCommandByName(const std::string& cliName) {
    // Preview Form's row has an empty name, which an empty argument would otherwise match.
    if (cliName.empty()) return nullptr;
    for (const CReportCommandInfo& info : kCommands)
        if (cliName == info.cliName) return &info;
    return nullptr;
}

CReportRequest ReportRequestFor(EReportCommand command, bool shiftDown, bool ctrlDown) {
    const CReportCommandInfo& info = ReportCommandInfo(command);
    CReportRequest request;
    request.kind = info.kind;
    request.variant = info.variant;
    // With Shift held Catalog Master gives preview true, while Print Form stays false because its
    // rule is Never.
    request.preview = Applies(info.preview, shiftDown);
    request.textCopy = Applies(info.textCopy, ctrlDown);
    return request;
}

CReportRequest ReportRequestFor(EReportCommand command, const CHost& host) {
    // The keys are read once, here, so releasing Shift later doesn't alter the request.
    return ReportRequestFor(command, host.IsShiftDown(), host.IsCtrlDown());
}

EReportCommand AskFundsCommand(CHost& host) {
    EAnswer answer = host.MessageBox("List Funds by exhibitor?", EButtons::YesNo, EIcon::Question);
    // Any answer other than Yes falls to the list by entry.
    return answer == EAnswer::Yes ? EReportCommand::FundsByExhibitor : EReportCommand::FundsByEntry;
}

std::string JobTotalsText(const CReportFrame& frame) {
    const CReportTotals& totals = frame.Totals();
    // 12 entries with 340.5 paid and nothing due read "Entries: 12, Paid: $340.50, Due: $0.00".
    return Format("Entries: %d, Paid: $%.2f, Due: $%.2f", totals.entries, totals.paid.Dollars(), totals.due.Dollars());
}
