// showrite-cli report KIND FILE.rsk: lays out one report of a show data file
// as the program prints it, into a PDF, a drawing record and/or the text
// copy. Questions take their default answers; message boxes go to standard
// error. The printed entry form reads the form, so for it the program starts
// with its form on the show and puts the entry asked for on it first.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>

#include "app/confirm_list.h"
#include "cli/cli_confirm_list.h"
#include "cli/cli_qt.h"
#include "cli/cli_show.h"
#include "cli/command.h"
#include "cli/pending_file.h"
#include "form/entry_form_fields.h"
#include "form/entry_number.h"
#include "headless/form_replay.h"
#include "headless/form_session.h"
#include "headless/recording_device.h"
#include "model/judges_book.h"
#include "model/show.h"
#include "platform/format.h"
#include "platform/paper.h"
#include "platform/settings_store.h"
#include "reports/print_ui.h"
#include "reports/report_command.h"
#include "reports/report_frame.h"
#include "reports/report_job.h"
#include "reports/report_registry.h"
#include "reports/text_copy.h"
#include "results/results_marks.h"
#include "results/show_results.h"

namespace {

constexpr int kDefaultDpi = 600;
constexpr int kHighestDpi = 4800;

std::string KindNames() {
    std::string names;
    for (const CReportCommandInfo* info : AvailableReportCommands()) {
        if (*info->cliName == '\0') continue;
        if (!names.empty()) names += ", ";
        names += info->cliName;
    }
    return names.empty() ? std::string("none yet") : names;
}

// A whole positive number and nothing else.
bool ParseCount(const std::string& text, int& value) {
    if (text.empty() || text.size() > 6) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    value = std::atoi(text.c_str());
    return value > 0;
}

// "A-B" or a single page "A".
bool ParsePages(const std::string& text, CPageRange& range) {
    const size_t dash = text.find('-');
    if (dash == std::string::npos) {
        if (!ParseCount(text, range.from)) return false;
        range.to = range.from;
        return true;
    }
    return ParseCount(text.substr(0, dash), range.from) && ParseCount(text.substr(dash + 1), range.to) &&
           range.from <= range.to;
}

// Why a ring's book cannot be printed, or nothing: a ring the show does
// not have, a ring without a judge, a show without any judge.
std::string RingRefusal(const CShow& show, int ring) {
    if (ring == 0) {
        for (int number = 1; number <= show.NumberOfRings(); ++number)
            if (RingIsJudged(show, number)) return std::string();
        return "no ring of the show has a judge: set the rings' judges in Show Info";
    }
    if (ring > show.NumberOfRings())
        return Format("--ring %d: the show has %d ring%s", ring, show.NumberOfRings(),
                      show.NumberOfRings() == 1 ? "" : "s");
    if (!RingIsJudged(show, ring)) return Format("--ring %d: the ring has no judge: set its judges in Show Info", ring);
    return std::string();
}

struct CReportOptions {
    std::string kind;
    std::string file;
    std::optional<std::string> textPath;
    std::optional<std::string> pdfPath;
    std::optional<std::string> recordPath;
    std::optional<CPageRange> pages;
    std::optional<std::string> entries;
    std::optional<int> entry;  // entry-form: the entry's number among the live entries
    std::optional<int> ring;   // judges-book, absentees: 0 for every ring with a judge
    int dpi = kDefaultDpi;
    EPaper paper = EPaper::Letter;
};

// The program's own files, which an output must never replace: the show
// data files and backups (".rsk"), the master data file (".cdm") and the
// fixed files of the work folder.
bool IsDataFileName(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".rsk" || extension == ".cdm") return true;
    static const char* const kFixed[] = {"srw.run", "Showrite.pdv", "trace.txt", "sent.txt", "email.txt", "osr.bmp"};
    const std::string name = path.filename().string();
    for (const char* fixed : kFixed)
        if (name == fixed) return true;
    return false;
}

// Why output may not go to path, or nothing.
std::string OutputClash(const std::string& option, const std::string& path, const std::string& input) {
    std::error_code error;
    if (std::filesystem::equivalent(path, input, error) && !error)
        return "report: " + option + " " + path + " is the show data file being read";
    if (IsDataFileName(path))
        return "report: " + option + " " + path + " would replace one of the program's data files";
    return std::string();
}

class CReportCommand : public CCliCommand {
public:
    const char* Name() const override { return "report"; }
    const char* Usage() const override {
        return "KIND FILE.rsk [--text OUT] [--pdf OUT] [--record OUT] [--pages A-B] [--dpi N] "
               "[--paper letter|legal|fanfold12|a4] [--entries N,N,...] [--entry N] [--ring N|all]";
    }
    const char* Summary() const override {
        static const std::string summary =
            "lay out a report of a show as the program prints it (kinds: " + KindNames() +
            "). entry-form prints entry N (--entry N, needed) as Print Form prints it with that entry on the form; "
            "N is the entry's Entry # in the clerk box: the show's live entries in list order from 1, deleted ones "
            "not counted (unlike --entries). As on paper, the Entry Clerk Use Only box stays empty, and the form "
            "writes no text copy lines. judges-book and absentees print the ring of --ring N, or every ring with a "
            "judge (--ring all, the default). catalog-marked and catalog-master-marked: the full and the master clerk "
            "catalog with each ring's results (showrite-cli results) in its ring columns and its finals after the last "
            "breed. Once finals are keyed, summary adds a results page with each ring's finals";
        return summary.c_str();
    }
    // A PDF is drawn; a record and a text copy are not.
    EQtNeed QtNeed(const std::vector<std::string>& args) const override {
        for (const std::string& arg : args)
            if (arg == "--pdf") return EQtNeed::Drawing;
        return EQtNeed::None;
    }

    int Run(const std::vector<std::string>& args, CCliContext& context) override {
        CReportOptions options;
        if (const int status = ReadOptions(args, context, options); status != kExitOk) return status;
        // The marked catalogs are the catalogs with each ring's results written in.
        const bool marked = options.kind == "catalog-marked" || options.kind == "catalog-master-marked";
        if (marked) options.kind = options.kind == "catalog-marked" ? "catalog-full" : "catalog-master";

        const CReportCommandInfo* info = ReportCommandByName(options.kind);
        if (!info || !HasReportPage(info->kind)) {
            return UsageError(context,
                              "report: unknown report kind '" + options.kind + "' (kinds: " + KindNames() + ")");
        }

        const bool entryForm = info->kind == EReportKind::EntryForm;
        if (entryForm && !options.entry)
            return UsageError(context, "report: entry-form needs --entry N, the entry's number in the show");
        if (!entryForm && options.entry) return UsageError(context, "report: --entry is for entry-form only");
        const bool byRing = info->kind == EReportKind::JudgesBook || info->kind == EReportKind::AbsenteeList;
        if (!byRing && options.ring) return UsageError(context, "report: --ring is for judges-book and absentees only");

        CCliShow show(context);
        if (const int status = show.Open(options.file); status != kExitOk) return status;

        CMemorySettingsStore settings;
        CRoskDoc* document = &show.Document();
        // The program as it starts, with the entry on its form. What the
        // start-up tells (the master data file, the empty form's status) is
        // left out, as `keys` leaves it out; what putting the entry on the
        // form tells is passed on.
        CReplayHost formHost;
        std::unique_ptr<CFormSession> session;
        if (entryForm) {
            const int count = LiveEntryCount(show.Document().Entries());
            if (*options.entry > count)
                return UsageError(context,
                                  Format("report: --entry %d: the show has %d entries", *options.entry, count));
            session = std::make_unique<CFormSession>(formHost, settings);
            std::string message;
            if (!session->Start(options.file, 0, message)) return Refuse(context, message);
            document = &session->App().Document();
            formHost.ClearLog();
            // (The file may have changed since it was counted.)
            if (!LoadLiveEntry(session->View(), *options.entry))
                return Refuse(context, Format("the show no longer has an entry %d", *options.entry));
            const std::string told = "message=";
            for (const std::string& line : formHost.Log())
                if (line.compare(0, told.size(), told) == 0)
                    context.host.MessageBox(line.substr(told.size()), EButtons::Ok, EIcon::Information);
        }
        CShowResultsDesk desk(show.Day());
        CResultsMarks marks;
        if (marked) {
            std::string message;
            if (!marks.Build(desk, message)) return Refuse(context, message);
        }
        CDocumentReportSource source(*document, context.host, settings);
        if (marked) source.Data().SetCatalogMarks(&marks);
        // After the show day the summary also gives each ring's finals; a
        // show not frozen has no results, and its summary is as before.
        if (info->kind == EReportKind::Summary && show.Day().IsFrozen()) {
            std::string message;
            if (!marks.Build(desk, message)) return Refuse(context, message);
            source.Data().SetCatalogMarks(&marks);
        }
        if (byRing) {
            const int ring = options.ring.value_or(0);
            if (const std::string refused = RingRefusal(document->Show(), ring); !refused.empty())
                return Refuse(context, refused);
            source.Data().SetBookRing(ring);
        }
        if (session) {
            CRoskView& view = session->View();
            source.Data().SetEntryForm([&view] { return EntryFormFieldsOf(view); }, &view.Logo());
        }
        // The confirmations' entries, as Confirm Entry would have listed them.
        CConfirmList confirmList;
        if (options.entries) {
            std::string error;
            if (!FillConfirmList(*options.entries, *document, confirmList, error))
                return UsageError(context, "report: " + error);
        }
        source.SetConfirmList(confirmList);

        // The PDF and the text copy reach their names only when the job ends well.
        std::optional<CPendingFile> pdfFile;
        std::optional<CPendingFile> textFile;
        std::unique_ptr<CCliPdf> pdf;
        std::optional<CRecordingDevice> record;
        std::optional<CPendingFile> recordFile;
        // Closed when the command returns, whatever way.
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> recordOut(nullptr, &std::fclose);
        CPrintDevice* device = nullptr;
        if (options.pdfPath) {
            // The tool without Qt hands every PDF job to the drawing tool
            // before it gets here.
            if (!context.qt) return UsageError(context, "report: PDF output is made by showrite-cli-draw");
            if (!context.qt->StartPainting())
                return UsageError(context, "report: the embedded fonts could not be loaded");
            if (pdfFile.emplace(*options.pdfPath).TempPath().empty())
                return UsageError(context, "report: cannot write the PDF " + *options.pdfPath);
            pdf = context.qt->OpenPdf(pdfFile->TempPath(), options.dpi, options.paper);
            device = &pdf->Device();
        } else {
            CDeviceCaps caps = PaperCaps(options.paper, options.dpi);
            caps.deviceName = "Recording";
            device = &record.emplace(caps);
            // The record goes to its file as it is drawn, and reaches its
            // name only when the job ends well; without one it is dropped.
            if (options.recordPath) {
                const std::string& recordPath = recordFile.emplace(*options.recordPath).TempPath();
                if (!recordPath.empty()) recordOut.reset(std::fopen(recordPath.c_str(), "wb"));
                if (!recordOut) return UsageError(context, "report: cannot write the record " + *options.recordPath);
            }
            record->StreamTo(recordOut.get());
        }
        CFixedPrintUi printUi(device);

        CReportRequest request = ReportRequestFor(info->command, false, false);
        // Some commands always open the preview; here the pages are written.
        request.preview = false;
        request.textCopy = options.textPath.has_value();
        // The text copy goes to its own file, made before the job starts: a
        // copy asked for is never lost unnoticed.
        std::optional<CTextCopyFile> textCopy;
        if (options.textPath) {
            const std::string& copyPath = textFile.emplace(*options.textPath).TempPath();
            if (copyPath.empty() || !textCopy.emplace(copyPath, EOwnFile::Empty).Open())
                return UsageError(context, "report: cannot write the text copy to " + *options.textPath);
        }

        CReportFrame frame;
        int printed = 0;
        int lastPage = 0;  // set when the range asked for lies beyond the document
        // A kind may keep its text copy in a file of its own (the summary's
        // "summary.txt"); the copy asked for is then that file's.
        std::string ownCopy;
        bool ownCopyFailed = false;
        {
            CReportJob job(frame, source, printUi, context.host, textCopy ? &*textCopy : nullptr);
            if (!job.Begin(request)) return Refuse(context, "the report was stopped before it started");
            printed = job.Print(options.pages);
            // (A one-page kind never lays out a page past its first.)
            if (printed == 0 && options.pages) lastPage = job.IsLastPageKnown() ? job.LastPage() : job.Pages().to;
            job.End();
            if (const CTextCopyFile* own = job.OwnTextCopy()) {
                ownCopy = own->FileName();
                ownCopyFailed = own->Failed();
            }
        }
        if (textCopy) textCopy->Close();
        // A range that the document does not reach is not an empty success.
        if (lastPage > 0)
            return Refuse(context, Format("pages %d-%d: the document ends at page %d", options.pages->from,
                                          options.pages->to, lastPage));

        if (textCopy && !ownCopy.empty()) {
            // Copied only from the file the job wrote itself: when it could
            // not (a link planted in its place), whatever stands there is
            // not the copy.
            if (ownCopyFailed)
                return UsageError(context, "report: cannot write the text copy to " + *options.textPath + ": " +
                                               ownCopy + " could not be written");
            std::error_code error;
            std::filesystem::copy_file(ownCopy, textFile->TempPath(), std::filesystem::copy_options::overwrite_existing,
                                       error);
            if (error) return UsageError(context, "report: cannot write the text copy to " + *options.textPath);
        } else if (textCopy && textCopy->Failed()) {
            return UsageError(context, "report: cannot write the text copy to " + *options.textPath);
        }
        if (pdf && (!pdf->Finish() || !pdfFile->Commit()))
            return UsageError(context, "report: cannot write the PDF " + *options.pdfPath);
        if (textFile && !textFile->Commit())
            return UsageError(context, "report: cannot write the text copy to " + *options.textPath);
        if (recordOut) {
            const bool written = !std::ferror(recordOut.get()) && std::fclose(recordOut.release()) == 0;
            if (!written || !recordFile->Commit())
                return UsageError(context, "report: cannot write the record " + *options.recordPath);
        }
        PrintValue(context.out, "pages", static_cast<long>(printed));
        return kExitOk;
    }

private:
    int ReadOptions(const std::vector<std::string>& args, CCliContext& context, CReportOptions& options) {
        std::vector<std::string> positional;
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
                positional.push_back(arg);
                continue;
            }
            if (i + 1 >= args.size()) return UsageError(context, "report: " + arg + " needs a value");
            const std::string& value = args[++i];
            if (arg == "--text") {
                options.textPath = value;
            } else if (arg == "--pdf") {
                options.pdfPath = value;
            } else if (arg == "--entries") {
                options.entries = value;
            } else if (arg == "--entry") {
                int number = 0;
                if (!ParseCount(value, number))
                    return UsageError(context, "report: --entry needs an entry number from 1 up, not '" + value + "'");
                options.entry = number;
            } else if (arg == "--ring") {
                int number = 0;
                if (value == "all")
                    options.ring = 0;
                else if (ParseCount(value, number))
                    options.ring = number;
                else
                    return UsageError(context, "report: --ring needs a ring number or all, not '" + value + "'");
            } else if (arg == "--record") {
                options.recordPath = value;
            } else if (arg == "--pages") {
                CPageRange range;
                if (!ParsePages(value, range))
                    return UsageError(context, "report: --pages needs A-B with 1 <= A <= B, not '" + value + "'");
                options.pages = range;
            } else if (arg == "--dpi") {
                if (!ParseCount(value, options.dpi) || options.dpi > kHighestDpi)
                    return UsageError(context, "report: --dpi needs a resolution from 1 to 4800, not '" + value + "'");
            } else if (arg == "--paper") {
                if (!PaperFromName(value, options.paper))
                    return UsageError(context,
                                      "report: --paper needs letter, legal, fanfold12 or a4, not '" + value + "'");
            } else {
                return UsageError(context, "report: unknown option " + arg);
            }
        }
        if (positional.size() != 2)
            return UsageError(context, "report needs a report kind and a show data file (kinds: " + KindNames() + ")");
        if (options.pdfPath && options.recordPath)
            return UsageError(context, "report: --pdf and --record cannot be written by one job");
        options.kind = positional[0];
        options.file = positional[1];
        const std::pair<const char*, const std::optional<std::string>*> outputs[] = {
            {"--text", &options.textPath}, {"--pdf", &options.pdfPath}, {"--record", &options.recordPath}};
        for (const auto& [option, path] : outputs) {
            if (!*path) continue;
            if (const std::string clash = OutputClash(option, **path, options.file); !clash.empty())
                return UsageError(context, clash);
        }
        return kExitOk;
    }
};

}  // namespace

CCliCommand& CliReportCommand() {
    static CReportCommand command;
    return command;
}
