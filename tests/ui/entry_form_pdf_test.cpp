// The printed entry form through Qt onto a printer set to PDF output, read
// back with pdftotext.
#include <gtest/gtest.h>

#include <string>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "platform/settings_store.h"
#include "reports/report_registry.h"
#include "support/pdf_text.h"
#include "support/temp_dir.h"
#include "ui/print/report_ui.h"

namespace {

// The report takes its data through a source object, and the PDF is turned back into text, so the
// test covers the path from the field values to the printed page.
TEST(EntryFormPdf, TheFormAndTheEntrysTextsReadBack) {
    CTempDir dir;
    dir.WorkIn();
    CMemorySettingsStore store;
    CStoreDocSettings docSettings(store, "BACKUP00.rsk");
    CScriptedHost host;
    CRoskDoc doc(host, docSettings);
    doc.New();
    CDocumentReportSource source(doc, host, store);
    // The document is new, so the two values looked for below can reach the page only through this
    // callback.
    source.Data().SetEntryForm(
        [] {
            CEntryFormFields fields;
            fields.field[1] = "SUNNY DAYS";
            fields.field[15] = "Ann Lee";
            return fields;
        },
        nullptr);
    CReportUi reports(nullptr, host, [&] { return &source; });
    const std::string pdf = dir.File("form.pdf");
    // The output file is set before Run, so the report lands in form.pdf, where PdfText then reads
    // it.
    reports.Printers().PrintToFile(pdf);
    ASSERT_TRUE(reports.Run(ReportRequestFor(EReportCommand::PrintForm, false, false)));

    const std::string text = PdfText(pdf);
    // Each text is sought on its own, so neither order nor position on the page matters.
    for (const char* expected : {"SHOW ENTRY FORM", "NAME OF CAT", "Entry Clerk Use Only", "SUNNY DAYS", "Ann Lee",
                                 "SIGNATURE OF OWNER", "GRAND PREMIER"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
