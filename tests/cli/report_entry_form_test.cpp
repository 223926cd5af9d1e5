// showrite-cli report entry-form: one entry of the show on the printed entry
// form, chosen by the number the clerk box gives it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "form/entry_form_fields.h"
#include "form/entry_number.h"
#include "headless/form_replay.h"
#include "headless/form_session.h"
#include "headless/recording_device.h"
#include "persistence/line_writer.h"
#include "persistence/show_file.h"
#include "platform/format.h"
#include "platform/paper.h"
#include "platform/settings_store.h"
#include "reports/print_ui.h"
#include "reports/report_frame.h"
#include "reports/report_job.h"
#include "reports/report_registry.h"
#include "support/pdf_text.h"
#include "support/run_cli.h"
#include "support/show_builder.h"
#include "support/temp_dir.h"

namespace {

std::string WriteShow(const std::string& path, const std::vector<CEntrySpec>& entries) {
    CShowBuilder show;
    show.AddPerson({"Lee, Ann", 1, 6, "12 Oak Lane"}).MarkUsed();
    show.AddPerson({"Smith, Bob", 2, 3, "4 Elm Road"}).MarkUsed();
    for (const CEntrySpec& entry : entries) show.Add(entry);
    std::string bytes;
    CLineWriter out(bytes);
    StoreShowFile(out, show.show, show.people, show.entries, SystemClock());
    CTempDir::WriteFile(path, bytes);
    return path;
}

// A letter page is not short: the first rule at 3400, the lower section's
// at 8425 (see the layout's anchors).
constexpr int kFirstRule = 3400;
constexpr int kLowerRule = 8425;

// Two live entries of different classes and owners, a deleted one between
// them: the second live entry is the file's third.
class CliReportEntryFormTest : public testing::Test {
protected:
    void SetUp() override {
        CEntrySpec first;
        first.name = "Sunny Days";
        first.prefix = 180;
        first.serial = 1111;
        CEntrySpec gone = first;
        gone.name = "Gone Away";
        gone.serial = 2222;
        gone.deleted = true;
        CEntrySpec second;
        second.name = "Lady Grey";
        second.owner = 2;
        second.code = "0181";
        second.competitiveClass = EClass::GrandPremier;
        second.prefix = 181;
        second.serial = 3333;
        second.sire = "CH Tom";
        second.breeder = "Jones, Carol";
        second.region = 3;
        m_show = WriteShow(m_dir.File("show.rsk"), {first, gone, second});
    }

    CCliRun Report(std::vector<std::string> options) {
        std::vector<std::string> args = {"-C", m_dir.Path().string(), "report", "entry-form", m_show};
        args.insert(args.end(), options.begin(), options.end());
        return RunShowriteCli(args);
    }

    // At 1200 dots an inch the record's units are the form's.
    std::vector<std::string> Record(const std::string& entry) {
        const std::string record = m_dir.File("form.rec");
        const CCliRun run = Report({"--entry", entry, "--dpi", "1200", "--record", record});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "pages=1\n");
        std::vector<std::string> lines;
        std::string all = CTempDir::ReadFile(record);
        for (size_t start = 0, end; start < all.size(); start = end + 1) {
            end = all.find('\n', start);
            if (end == std::string::npos) end = all.size();
            lines.push_back(all.substr(start, end - start));
        }
        return lines;
    }

    CTempDir m_dir;
    std::string m_show;
};

bool Has(const std::vector<std::string>& record, const std::string& line) {
    for (const std::string& drawn : record)
        if (drawn == line) return true;
    return false;
}

std::string Text(int x, int y, const std::string& text) { return Format("text %d %d ", x, y) + text; }

TEST_F(CliReportEntryFormTest, TheEntryAskedForIsWrittenIntoItsPlaces) {
    struct CCase {
        const char* entry;
        std::vector<std::string> drawn;
        std::vector<std::string> absent;
    };
    const int T = kFirstRule, B = kLowerRule;
    const CCase cases[] = {
        {"1",
         {Text(525, T - 260, "Sunny Days"), Text(525, T + 140, "0180-001111"), Text(525, T + 2140, "Ann Lee"),
          Text(525, T + 2540, "12 Oak Lane"), Text(2930, B + 1750, "X")},
         {"Lady Grey", "Gone Away", "Bob Smith"}},
        // Not the deleted entry, which the file holds second.
        {"2",
         {Text(525, T - 260, "Lady Grey"), Text(525, T + 140, "0181-003333"), Text(525, T + 940, "CH Tom"),
          Text(525, T + 2140, "Bob Smith"), Text(525, T + 2540, "4 Elm Road"), Text(5105, B + 2000, "X")},
         {"Sunny Days", "Gone Away", "Ann Lee", "12 Oak Lane"}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::vector<std::string> record = Record(c.entry);
        ASSERT_FALSE(record.empty());
        for (const std::string& line : c.drawn) EXPECT_TRUE(Has(record, line)) << line;
        for (const std::string& line : record) {
            for (const std::string& text : c.absent) EXPECT_EQ(line.find(text), std::string::npos) << line;
            // On paper the clerk box keeps its blanks.
            EXPECT_NE(line.rfind("text 9100 ", 0), 0u) << line;
        }
    }
}

TEST_F(CliReportEntryFormTest, PdfHoldsTheEntryOnOnePage) {
    const std::string pdf = m_dir.File("form.pdf");
    const CCliRun run = Report({"--entry", "2", "--pdf", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "pages=1\n");
    EXPECT_EQ(PdfPages(pdf).count, 1);
    const std::string text = PdfText(pdf);
    for (const char* drawn : {"SHOW ENTRY FORM", "Entry Clerk Use Only", "Lady Grey", "0181-003333", "Bob Smith"})
        EXPECT_NE(text.find(drawn), std::string::npos) << drawn << "\n" << text;
    EXPECT_EQ(text.find("Sunny Days"), std::string::npos) << text;
}

// The number --entry takes is the "Entry #" the preview writes in the clerk
// box for the same entry.
TEST_F(CliReportEntryFormTest, TheEntryNumberIsTheClerkBoxNumber) {
    // The program works in the folder it starts in: this test's own, not one
    // that tests running beside it share.
    m_dir.WorkIn();
    CReplayHost host;
    CMemorySettingsStore store;
    CFormSession session(host, store);
    std::string message;
    ASSERT_TRUE(session.Start(m_show, 0, message)) << message;
    for (int number : {1, 2}) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(LoadLiveEntry(session.View(), number));
        CDocumentReportSource source(session.App().Document(), host, store);
        source.Data().SetEntryForm([&session] { return EntryFormFieldsOf(session.View()); }, nullptr);
        CRecordingDevice device(PaperCaps(EPaper::Letter, 1200));
        CFixedPrintUi ui(&device);
        CReportFrame frame;
        CReportRequest request = ReportRequestFor(EReportCommand::PreviewForm, false, false);
        CReportJob job(frame, source, ui, host);
        ASSERT_TRUE(job.Begin(request));
        ASSERT_TRUE(frame.IsPreview());
        job.Print(std::nullopt);
        job.End();
        EXPECT_TRUE(Has(device.Lines(), Text(9100, 880, std::to_string(number))));
    }
    EXPECT_FALSE(LoadLiveEntry(session.View(), 3));
}

// What the clerk is told when the entry comes onto the form reaches standard
// error; what the program's start tells does not.
TEST_F(CliReportEntryFormTest, PuttingTheEntryOnTheFormTellsWhatItTellsTheClerk) {
    CEntrySpec aov;
    for (const CBreeds::CClassRow& row : Breeds().ClassRows()) {
        if (row.code >= 100 && row.defaultColor == 99) {
            aov.prefix = static_cast<std::uint16_t>(row.code & 0x3FFFu);
            break;
        }
    }
    ASSERT_NE(aov.prefix, CEntrySpec{}.prefix);
    const std::string code = Format("%4.4u", aov.prefix);
    aov.code = code.c_str();
    m_show = WriteShow(m_dir.File("aov.rsk"), {aov});
    const CCliRun run = Report({"--entry", "1", "--record", m_dir.File("form.rec")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "message=Please compare Color Class with entry form to make sure that it is correct.\n");
}

// The form is the program's: while another copy works in the folder the
// entry form is refused, as starting the program there is.
TEST_F(CliReportEntryFormTest, RefusedWhileAnotherCopyWorksInTheFolder) {
    const int lock = ::open(m_dir.File("srw.run").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    const std::string record = m_dir.File("form.rec");
    const CCliRun run = Report({"--entry", "1", "--record", record});
    ::close(lock);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("error=Another copy of Showrite is working in this folder.\n"), std::string::npos)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(record));
}

TEST_F(CliReportEntryFormTest, EntryOptionErrorsAreUsageErrors) {
    struct CCase {
        std::vector<std::string> args;
        const char* says;
    };
    const CCase cases[] = {
        {{"entry-form", "SHOW"}, "report: entry-form needs --entry N"},
        {{"summary", "SHOW", "--entry", "1"}, "report: --entry is for entry-form only"},
        {{"entry-form", "SHOW", "--entry", "0"}, "report: --entry needs an entry number from 1 up, not '0'"},
        {{"entry-form", "SHOW", "--entry", "-1"}, "report: --entry needs an entry number from 1 up, not '-1'"},
        {{"entry-form", "SHOW", "--entry", "2x"}, "report: --entry needs an entry number from 1 up, not '2x'"},
        {{"entry-form", "SHOW", "--entry", ""}, "report: --entry needs an entry number from 1 up, not ''"},
        {{"entry-form", "SHOW", "--entry"}, "report: --entry needs a value"},
        // Three entries in the file, one of them deleted.
        {{"entry-form", "SHOW", "--entry", "3"}, "report: --entry 3: the show has 2 entries"},
        {{"entry-form", "SHOW", "--entry", "999999"}, "report: --entry 999999: the show has 2 entries"},
    };
    for (const CCase& c : cases) {
        std::vector<std::string> args = {"-C", m_dir.Path().string(), "report"};
        for (const std::string& arg : c.args) args.push_back(arg == "SHOW" ? m_show : arg);
        SCOPED_TRACE(c.says);
        const CCliRun run = RunShowriteCli(args);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // None of them started the program in the folder.
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("srw.run")));
}

}  // namespace
