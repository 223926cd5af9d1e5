/*
 * Runs the confirmation job and, if it printed entries, does the clerk's follow-up.
 */
#include "reports/print_confirmed.h"

#include "app/confirm_commands.h"
#include "app/confirm_list.h"
#include "platform/host.h"

void PrintConfirmed(CRoskDoc& document, CConfirmList& list, CHost& host, const CConfirmJobRunner& runJob) {
    const CReportRequest request = ReportRequestFor(EReportCommand::PrintConfirmed, host);
    const int printed = runJob(request);
    if (printed < 1) return;
    ClearConfirmList(list, host);
    // The count is the job's, so clearing the list first does no harm.
    host.SetStatusText(EntriesDoneText(printed, "Printed"));
    SaveShow(document);
}
