/*
 * Ties report kinds to the factories of their page routines and serves those routines to jobs over
 * an open document. A job's request goes first to the routines already made, then to the table,
 * whose factory builds a new one over the source's shared report data. Numbering the catalog
 * updates the list in that same data, so a routine kept from an earlier job sees the new numbers.
 * The command list is filtered through the same table.
 */
#include "reports/report_registry.h"

#include "app/document.h"
#include "reports/absentee_list.h"
#include "reports/benching.h"
#include "reports/benching_labels.h"
#include "reports/catalog.h"
#include "reports/checkin_labels.h"
#include "reports/checkin_sheets.h"
#include "reports/confirmation.h"
#include "reports/entry_form.h"
#include "reports/exhibitor_list.h"
#include "reports/funds_by_entry.h"
#include "reports/funds_by_exhibitor.h"
#include "reports/judges_book.h"
#include "reports/page_settings.h"
#include "reports/report_kind.h"
#include "reports/show_summary.h"

namespace {

struct CReportKindRow {
    EReportKind kind;
    CReportPageFactory make;
};

// One row per report kind that has a page routine: a new report adds its
// row here and includes its header above.
// clang-format off
constexpr CReportKindRow kReportKinds[] = {
    {EReportKind::Confirmations, &MakeConfirmationPage},
    {EReportKind::Summary, &MakeShowSummaryPage},
    {EReportKind::Benching, &MakeBenchingPage},
    {EReportKind::CatalogFull, &MakeCatalogPage},
    {EReportKind::CatalogMaster, &MakeCatalogPage},
    {EReportKind::BenchingLabels, &MakeBenchingLabelsPage},
    {EReportKind::CheckinLabels, &MakeCheckinLabelsPage},
    {EReportKind::CheckinSheets, &MakeCheckinSheetsPage},
    {EReportKind::Lists, &MakeExhibitorListPage},
    {EReportKind::FundsByEntry, &MakeFundsByEntryPage},
    {EReportKind::FundsByExhibitor, &MakeFundsByExhibitorPage},
    {EReportKind::EntryForm, &MakeEntryFormPage},
    {EReportKind::JudgesBook, &MakeJudgesBookPage},
    {EReportKind::AbsenteeList, &MakeAbsenteeListPage},
};
// clang-format on

constexpr EReportCommand kAllCommands[] = {
    EReportCommand::PrintConfirmed, EReportCommand::Benching,       EReportCommand::CatalogFull,
    EReportCommand::CatalogMaster,  EReportCommand::CheckinLabels,  EReportCommand::AddressList,
    EReportCommand::ExhibitorList,  EReportCommand::FundsByEntry,   EReportCommand::FundsByExhibitor,
    EReportCommand::Summary,        EReportCommand::BenchingLabels, EReportCommand::CheckinSheets,
    EReportCommand::PreviewForm,    EReportCommand::PrintForm,      EReportCommand::JudgesBook,
    EReportCommand::AbsenteeList,
};

}  // namespace

// The first matching row wins, so a second row for the same kind would never be reached.
CReportPageFactory ReportPageFactory(EReportKind kind) {
    for (const CReportKindRow& row : kReportKinds) {
        if (row.kind == kind) return row.make;
    }
    return nullptr;
}

bool HasReportPage(EReportKind kind) { return ReportPageFactory(kind) != nullptr; }

// A command needs both an entry in kAllCommands and a row for its kind. The stored addresses
// outlive the loop only because ReportCommandInfo gives references to lasting storage; a result by
// value would leave them dangling.
std::vector<const CReportCommandInfo*> AvailableReportCommands() {
    std::vector<const CReportCommandInfo*> commands;
    for (EReportCommand command : kAllCommands) {
        const CReportCommandInfo& info = ReportCommandInfo(command);
        if (HasReportPage(info.kind)) commands.push_back(&info);
    }
    return commands;
}

CDocumentReportSource::CDocumentReportSource(CRoskDoc& document, CHost& host, const CSettingsStore& settings)
    : CShowReportSource(document.Show(), ReadPageSettings(settings)),
      m_document(document),
      m_data(document, host, settings) {}

// CReportJob::Prepare fetches the routine before calling this, so a routine must read the catalog
// while laying out, not when it is made.
void CDocumentReportSource::NumberCatalog() {
    m_document.Entries().NumberCatalog(m_data.Catalog(), m_document.ShowDate());
}

// The map owns the routine and the caller only borrows it. A later job of the same kind gets the
// same object, so BeginJob and Reset must clear what the last job left.
CReportPage* CDocumentReportSource::PageRoutine(EReportKind kind) {
    auto it = m_routines.find(kind);
    if (it != m_routines.end()) return it->second.get();
    CReportPageFactory make = ReportPageFactory(kind);
    if (!make) return nullptr;
    CReportPage* routine = m_routines.emplace(kind, make(m_data)).first->second.get();
    return routine;
}
