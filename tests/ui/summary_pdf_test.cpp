// The Summary command printed through Qt onto a printer set to PDF output,
// read back with pdftotext.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <string>
#include <vector>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "persistence/text_log.h"
#include "platform/settings_store.h"
#include "reports/report_registry.h"
#include "support/pdf_text.h"
#include "support/temp_dir.h"
#include "ui/print/report_ui.h"

namespace {

// The report is run once per paper, and its two outputs are checked against each other: the text
// it leaves in summary.txt gives the expected lines, so no wording is fixed here.
TEST(SummaryPdf, TheSummaryPrintedToPdfReadsBackAsItsLines) {
    struct CCase {
        const char* name;
        QPageSize paper;  // letter is written by the PDF device, A4 as a printer page with margins
    };
    for (const CCase& c : {CCase{"letter", QPageSize(QPageSize::Letter)}, CCase{"a4", QPageSize(QPageSize::A4)}}) {
        SCOPED_TRACE(c.name);
        CTempDir dir;
        // summary.txt is later read from this folder though no path for it is ever given, so the
        // folder is entered before the document opens.
        dir.WorkIn();
        CMemorySettingsStore store;
        CStoreDocSettings docSettings(store, "BACKUP00.rsk");
        CScriptedHost host;
        CRoskDoc doc(host, docSettings);
        ASSERT_TRUE(doc.Open(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"));
        CDocumentReportSource source(doc, host, store);
        // The lambda holds source by reference; declared earlier, source is destroyed after
        // reports.
        CReportUi reports(nullptr, host, [&] { return &source; });
        const std::string pdf = dir.File("summary.pdf");
        reports.Printers().PrintToFile(pdf);
        reports.Printers().Printer().setPageLayout(
            QPageLayout(c.paper, QPageLayout::Portrait, QMarginsF(6, 6, 6, 6), QPageLayout::Millimeter));

        ASSERT_TRUE(reports.Run(ReportRequestFor(EReportCommand::Summary, false, false)));

        const std::string html = CTempDir::ReadFile(dir.File("summary.txt"));
        const std::vector<std::string> expected = WordLines(PreformattedBody(html));
        // Two empty lists would compare equal, so a bare or unread summary.txt has to stop the
        // test here, before the comparison.
        ASSERT_GT(expected.size(), 60u);
        EXPECT_EQ(WordLines(PdfText(pdf)), expected);
        // Writing summary.txt must not leave the log under another name.
        EXPECT_EQ(LogFileName(), "trace.txt");
    }
}

}  // namespace
