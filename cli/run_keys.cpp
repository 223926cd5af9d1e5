// The run of showrite-cli keys (cli/cmd_keys.cpp gives its name, usage
// and need): linked into showrite-cli-draw alone.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/doc_commands.h"
#include "app/document.h"
#include "cli/cli_qt.h"
#include "cli/command.h"
#include "cli/pending_file.h"
#include "headless/form_replay.h"
#include "headless/form_session.h"
#include "headless/menu_runner.h"
#include "mail/mail_settings.h"
#include "platform/paper.h"
#include "platform/secret_store.h"
#include "platform/settings_store.h"

CCliCommand& CliKeysCommand();

namespace {
constexpr const char* kNoFileToSave =
    "The show was not saved: it has no file (the script made a new show). Save it under a name with File Save As "
    "({file NAME.rsk}{menu File/Save As...} in the script).";

// keys shows no drawing: each repaint starts a fresh recording, so a long
// script's memory does not grow with every repaint it makes.
class CDiscardingSurface : public CWindowSurface {
public:
    CCanvas& BeginDraw() override {
        m_device = CRecordingDevice(CRecordingDevice::LetterCaps(96));
        return m_device;
    }
    void EndDraw() override {}

private:
    CRecordingDevice m_device{CRecordingDevice::LetterCaps(96)};
};

// The replay host without the caret's record: keys prints no caret, and a
// long script would keep a line for every key.
class CKeysHost : public CReplayHost {
public:
    void CreateCaret(int, int) override {}
    void ShowCaret(int, int) override {}
    void HideCaret() override {}
};

bool ReadScript(const std::string& name, std::string& script) {
    std::ostringstream bytes;
    if (name == "-") {
        bytes << std::cin.rdbuf();
    } else {
        std::ifstream in(name, std::ios::binary);
        if (!in) return false;
        bytes << in.rdbuf();
    }
    script = bytes.str();
    return true;
}

// The mail keys of the program's settings file, for the run: a script's own
// changes (Mail Settings, Show Info's server) last for the run only.
void TakeMailSettings(CSettingsStore& store, CCliQt* qt) {
    // The tool without Qt hands keys to the tool with Qt, which reads the
    // settings file.
    if (!qt) return;
    const std::unique_ptr<const CSettingsStore> file = qt->ProgramSettings();
    for (const char* key : {"SMTP", "SMTP Port", "SMTP Security", "SMTP User", "SMTP CA File", "SMTP Connect Timeout",
                            "SMTP Reply Timeout"})
        if (file->Has("Settings", key)) store.SetText("Settings", key, file->GetText("Settings", key, ""));
}

// The n-th job's PDF: the name given, then NAME-2.pdf, NAME-3.pdf...
std::string JobPdfName(const std::string& path, int job) {
    if (job == 1) return path;
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = hasExtension ? path.substr(0, dot) : path;
    return stem + "-" + std::to_string(job) + (hasExtension ? path.substr(dot) : std::string());
}

bool ParseScale(const std::string& text, int& scale) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '4') return false;
    scale = text[0] - '0';
    return true;
}

int Run(const std::vector<std::string>& args, CCliContext& context) {
    std::vector<std::string> files;
    bool fields = false, save = false, fresh = false;
    int scale = 0;
    std::string pdfPath;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--fields") {
            fields = true;
        } else if (args[i] == "--new") {
            fresh = true;
        } else if (args[i] == "--save") {
            save = true;
        } else if (args[i] == "--pdf") {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return UsageError(context, "--pdf needs the name of the PDF file");
            pdfPath = args[++i];
        } else if (args[i] == "--scale") {
            if (i + 1 >= args.size() || !ParseScale(args[i + 1], scale))
                return UsageError(context, "--scale needs 1, 2, 3 or 4");
            ++i;
        } else if (args[i].size() > 1 && args[i][0] == '-' && args[i] != "-") {
            return UsageError(context, "keys: unknown option " + args[i]);
        } else {
            files.push_back(args[i]);
        }
    }
    // --new starts on a new show, as the program does with no show to
    // open; a show file that is not there is never taken for one.
    if (fresh) files.insert(files.begin(), std::string());
    if (files.size() != 2)
        return UsageError(context, fresh ? "keys --new needs a script" : "keys needs a show data file and a script");
    std::string script;
    if (!ReadScript(files[1], script)) return UsageError(context, "keys: cannot read the script " + files[1]);
    std::vector<CScriptStep> steps;
    std::string error;
    if (!ParseFormScript(script, steps, error)) return UsageError(context, "keys: " + files[1] + ": " + error);

    CKeysHost host;
    CMemorySettingsStore store;
    TakeMailSettings(store, context.qt);
    CDiscardingSurface surface;
    CFormSession session(host, store, &surface);
    CMenuRunner commands(session, host, store);
    if (const char* password = std::getenv("SHOWRITE_SMTP_PASSWORD")) {
        // The password of the settings' user for the run, never an argument.
        std::string secret = password;
        unsetenv("SHOWRITE_SMTP_PASSWORD");
        const CMailSettings mail = ReadMailSettings(store);
        commands.MailPasswords().Set(mail.server, mail.user, secret, false);
        WipeSecret(secret);
    }
    // Each print job of the script into a PDF of its own, named once it is whole.
    std::vector<std::unique_ptr<CPendingFile>> pdfFiles;
    std::unique_ptr<CCliPdf> pdf;
    // The tool without Qt hands keys to the tool with Qt before it gets here.
    if (!pdfPath.empty() && !context.qt) return UsageError(context, "keys: PDF output is made by showrite-cli-draw");
    if (!pdfPath.empty()) {
        if (!context.qt->StartPainting()) return UsageError(context, "keys: the embedded fonts could not be loaded");
        commands.SetPrinter(
            [&](const CReportRequest&, std::string& why) -> CPrintDevice* {
                const std::string name = JobPdfName(pdfPath, static_cast<int>(pdfFiles.size()) + 1);
                pdfFiles.push_back(std::make_unique<CPendingFile>(name));
                if (pdfFiles.back()->TempPath().empty()) {
                    why = "cannot write the PDF " + name;
                    return nullptr;
                }
                pdf = context.qt->OpenPdf(pdfFiles.back()->TempPath(), 600, EPaper::Letter);
                return &pdf->Device();
            },
            [&](bool printed, std::string& why) {
                const std::string name = JobPdfName(pdfPath, static_cast<int>(pdfFiles.size()));
                if (!printed) {
                    // A job stopped before it began leaves no file and takes no name.
                    pdf.reset();
                    pdfFiles.pop_back();
                    return true;
                }
                const bool written = pdf && pdf->Finish() && pdfFiles.back()->Commit();
                pdf.reset();
                if (!written) {
                    why = "cannot write the PDF " + name;
                    return false;
                }
                host.Note("pdf=" + name);
                return true;
            });
    }
    std::string message;
    if (!session.Start(files[0], scale, message)) return Refuse(context, message);
    host.ClearLog();
    if (!ReplayFormScript(session, host, steps, error)) {
        for (const std::string& line : host.Log()) context.out << line << '\n';
        return UsageError(context, "keys: " + files[1] + ": " + error);
    }
    // A save that did not happen is never a success: neither --save nor
    // the script's own last save.
    CRoskDoc& document = session.App().Document();
    std::string unsaved;
    if (save && document.PathName().empty()) {
        unsaved = kNoFileToSave;
    } else if (save) {
        document.Save(document.PathName());
    }
    if (unsaved.empty()) unsaved = document.SaveFailure();
    for (const std::string& line : host.Log()) context.out << line << '\n';
    for (const std::string& line : FormStateLines(session.View(), fields)) context.out << line << '\n';
    if (!unsaved.empty()) return Refuse(context, unsaved);
    // A confirmation that did not go is never a success either.
    if (!commands.MailFailure().empty()) return Refuse(context, commands.MailFailure());
    return kExitOk;
}

const CCliDrawingToolRun kRun(&CliKeysCommand, &Run);

}  // namespace
