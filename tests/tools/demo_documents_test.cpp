// tools/demo_documents.sh, what ./run does without a display, run against
// the built tree in a fresh folder: the demo show made, its documents
// printed as PDFs that read back, and the association export beside them.
#include <gtest/gtest.h>

#include <string>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "platform/settings_store.h"
#include "support/pdf_text.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace {

const std::string kScript = std::string(SHOWRITE_SOURCE_DIR) + "/tools/demo_documents.sh";

// Reads the club name through the program's own document class. A failed open is recorded with its
// message but does not end the test here, since a fatal gtest assertion cannot stand in a function
// that returns a value.
std::string ClubNameOf(const std::string& showPath) {
    CScriptedHost host;
    CMemorySettingsStore store;
    CStoreDocSettings docSettings(store, "BACKUP00.rsk");
    CRoskDoc doc(host, docSettings);
    std::string message;
    EXPECT_EQ(doc.OpenQuietly(showPath, message), EOpenStatus::Opened) << message;
    return doc.Show().ClubName();
}

TEST(DemoDocumentsTest, AnEmptyFolderGetsTheDemoShowItsDocumentsAndItsExport) {
    CTempDir dir;
    // File only joins the path, so the script is handed a folder that does not exist yet.
    const std::string work = dir.File("demo");
    const CCliRun run = RunProgram(kScript, {SHOWRITE_BUILD_DIR, work});
    // Fatal, because the checks below read what a successful run leaves behind.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find(work + "/documents/"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("xvfb-run -a ./run"), std::string::npos) << run.out;

    const std::string club = ClubNameOf(work + "/demo.rsk");
    // An empty string is found in every text, so with an empty club name the three marks that use
    // it would match whatever the PDFs held.
    ASSERT_FALSE(club.empty());
    struct CCase {
        const char* file;
        std::string mark;  // the club name where the document prints it
    };
    const CCase cases[] = {
        {"catalog-full.pdf", club},        {"catalog-master.pdf", club},      {"exhibitor-list.pdf", club},
        {"benching.pdf", "Benching List"}, {"checkin-sheets.pdf", "Paid: $"}, {"summary.pdf", "Show Totals"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.file);
        // An unreadable PDF comes back as empty text, and as no mark is empty, a missing document
        // fails the check below too.
        const std::string text = PdfText(work + "/documents/" + c.file);
        EXPECT_NE(text.find(c.mark), std::string::npos) << text.substr(0, 400);
    }
    for (const char* file : {"showrite.txt", "OSR.txt"}) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(CTempDir::ReadFile(work + "/documents/" + file).empty());
    }
}

TEST(DemoDocumentsTest, AFolderInUseWithoutTheDemoShowIsLeftAlone) {
    CTempDir dir;
    // One show file under another name is enough to make the folder count as in use.
    CTempDir::WriteFile(dir.File("other.rsk"), "");
    const CCliRun run = RunProgram(kScript, {SHOWRITE_BUILD_DIR, dir.Path().string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("demo.rsk"), std::string::npos) << run.err;
    // The refusal has to come before the script makes its documents folder.
    EXPECT_FALSE(std::filesystem::exists(dir.File("documents")));
}

}  // namespace
