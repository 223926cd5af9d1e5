#pragma once
// The clerk's keystrokes written down: characters typed as they stand,
// named keys in braces ("{Tab}", "{Shift+Tab}", "{Ctrl+V}"), clicks,
// menu commands by their path and the answers to the next message box or
// dialog ("{pick 2}", "{pick 2 Exhib.}", "{button Pay}", "{text 12.50}",
// "{into Club Name: Buckeye Cat Club}" into the box of that label, "{page
// Fees}" to a tabbed dialog's page, "{file show.rsk}" for the next file
// choice of Open, Save As or a folder). Line feeds only end lines; "{{"
// types a "{".
#include <string>
#include <vector>

#include "menus/key_name.h"
#include "platform/dialog.h"
#include "platform/host.h"
#include "platform/window_client.h"

struct CScriptStep {
    enum class EKind { Type, Key, ClickField, ClickPoint, Menu, Answer, Dialog, File };
    EKind kind = EKind::Type;
    int code = 0;      // Type: the character
    CKeyPress key;     // Key
    int field = 0;     // ClickField
    int x = 0, y = 0;  // ClickPoint
    std::string path;  // Menu: "Form/Save Entry"; File: the file chosen
    EAnswer answer = EAnswer::Ok;
    CDialogAnswer dialog;
    int line = 1, column = 1;  // where the step stands in the script
};

// Reads a script; false with "line L, column C: ..." in error on the first
// thing it cannot read.
bool ParseFormScript(const std::string& script, std::vector<CScriptStep>& steps, std::string& error);

// "line L, column C: what" for a step.
std::string ScriptError(const CScriptStep& step, const std::string& what);
