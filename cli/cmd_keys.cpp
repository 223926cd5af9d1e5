// showrite-cli keys FILE.rsk SCRIPT: opens the show as the program does,
// replays the clerk's keystrokes on the form and prints what the clerk saw.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <ostream>
#include <sstream>

#include "app/doc_commands.h"
#include "app/document.h"
#include "cli/command.h"
#include "form/form_replay.h"
#include "form/form_session.h"
#include "platform/settings_store.h"

namespace {
constexpr const char* kNoFileToSave =
    "The show was not saved: it has no file (the script made a new show). Save it under a name with File Save As "
    "in the window.";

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

bool ParseScale(const std::string& text, int& scale) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '4') return false;
    scale = text[0] - '0';
    return true;
}

class CKeysCommand : public CCliCommand {
public:
    const char* Name() const override { return "keys"; }
    const char* Usage() const override { return "FILE.rsk SCRIPT [--fields] [--scale N] [--save]"; }
    const char* Summary() const override { return "replay keystrokes on the form (SCRIPT a file or -)"; }

    int Run(const std::vector<std::string>& args, CCliContext& context) override {
        std::vector<std::string> files;
        bool fields = false, save = false;
        int scale = 0;
        for (size_t i = 0; i < args.size(); ++i) {
            if (args[i] == "--fields") {
                fields = true;
            } else if (args[i] == "--save") {
                save = true;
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
        if (files.size() != 2) return UsageError(context, "keys needs a show data file and a script");
        std::string script;
        if (!ReadScript(files[1], script)) return UsageError(context, "keys: cannot read the script " + files[1]);
        std::vector<CScriptStep> steps;
        std::string error;
        if (!ParseFormScript(script, steps, error)) return UsageError(context, "keys: " + files[1] + ": " + error);

        CKeysHost host;
        CMemorySettingsStore store;
        CDiscardingSurface surface;
        CFormSession session(host, store, &surface);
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
        return kExitOk;
    }
};

CKeysCommand command;
CCliRegistration registration(command);

}  // namespace
