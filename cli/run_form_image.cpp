// The run of showrite-cli form-image (cli/cmd_form_image.cpp gives its name, usage
// and need): linked into showrite-cli-draw alone.
#include <fstream>
#include <memory>
#include <sstream>

#include "cli/cli_qt.h"
#include "cli/command.h"
#include "cli/pending_file.h"
#include "dialogs/main_window.h"
#include "headless/form_replay.h"
#include "headless/form_session.h"
#include "headless/menu_runner.h"
#include "platform/settings_store.h"

CCliCommand& CliFormImageCommand();

namespace {

// The arguments and the script are checked before anything is drawn, and the image file is touched
// last, so a failed run leaves an older image as it was.
int Run(const std::vector<std::string>& args, CCliContext& context) {
    std::vector<std::string> files;
    std::string keys;
    int scale = 1;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--scale") {
            // The length is tested before the character is read, so an empty value and "10" are
            // both turned away; "3" passes and gives '3' - '0' = 3.
            if (i + 1 >= args.size() || args[i + 1].size() != 1 || args[i + 1][0] < '1' || args[i + 1][0] > '4')
                return UsageError(context, "--scale needs 1, 2, 3 or 4");
            scale = args[++i][0] - '0';
        } else if (args[i] == "--keys") {
            if (i + 1 >= args.size()) return UsageError(context, "--keys needs a script");
            keys = args[++i];
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            return UsageError(context, "form-image: unknown option " + args[i]);
        } else {
            // A lone "-" also lands here and counts as a file name.
            files.push_back(args[i]);
        }
    }
    if (files.size() != 2) return UsageError(context, "form-image needs a show data file and an image file");
    // Stays empty without --keys, and the replay below then has no steps to make.
    std::vector<CScriptStep> steps;
    std::string error;
    if (!keys.empty()) {
        std::ifstream in(keys, std::ios::binary);
        if (!in) return UsageError(context, "form-image: cannot read the script " + keys);
        std::ostringstream script;
        script << in.rdbuf();
        if (!ParseFormScript(script.str(), steps, error))
            return UsageError(context, "form-image: " + keys + ": " + error);
    }
    // The tool without Qt hands form-image to the drawing tool before
    // it gets here.
    if (!context.qt) return UsageError(context, "form-image: images are drawn by showrite-cli-draw");
    if (!context.qt->StartPainting()) return UsageError(context, "form-image: the embedded fonts could not be loaded");

    // The image is sized from the same scale that Start is given below, so the two must not come
    // to differ.
    const CSize size = ClientSizeForScale(scale);
    const std::unique_ptr<CCliImage> image = context.qt->OpenImage(size.width, size.height);
    CReplayHost host;
    CMemorySettingsStore store;
    // The session draws into the image's own surface, so the image is declared first and outlives
    // it.
    CFormSession session(host, store, &image->Surface());
    CMenuRunner commands(session, host, store);
    std::string message;
    if (!session.Start(files[0], scale, message)) return Refuse(context, message);
    // Without a script this is the last drawing asked for here before the image is saved.
    session.View().Repaint();
    if (!ReplayFormScript(session, host, steps, error))
        return UsageError(context, "form-image: " + keys + ": " + error);
    // Beside its place and renamed, as the reports' outputs: never
    // through a link standing in its place.
    CPendingFile file(files[1]);
    // The order matters: nothing is drawn to an empty path, and a PNG that failed to save is not
    // renamed into place but removed by the destructor of file.
    if (file.TempPath().empty() || !image->SavePng(file.TempPath()) || !file.Commit())
        return UsageError(context, "form-image: cannot write " + files[1]);
    return kExitOk;
}

const CCliDrawingToolRun kRun(&CliFormImageCommand, &Run);

}  // namespace
