#pragma once
// What the program asks of the window system. The Qt host in ui/ answers
// with real windows; the scripted host of the tests records and answers
// from a queue.
#include <string>
#include <vector>

#include "platform/dialog.h"

enum class EButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class EIcon { None, Stop, Question, Exclamation, Information };
enum class EAnswer { Ok, Cancel, Yes, No };
enum class ECursor { Arrow, IBeam };

// One item of a pop-up menu; an empty text is a separator.
struct CMenuItem {
    std::string text;
    bool enabled = true;
};

class CHost {
public:
    virtual ~CHost() = default;

    virtual EAnswer MessageBox(const std::string& text, EButtons buttons, EIcon icon) = 0;
    virtual void SetStatusText(const std::string& text) = 0;
    // Check mark of a menu command, named by its menu text.
    virtual void SetCheck(const std::string& command, bool checked) = 0;

    virtual bool IsShiftDown() const = 0;
    virtual bool IsCtrlDown() const = 0;

    virtual void CreateCaret(int width, int height) = 0;
    virtual void ShowCaret(int x, int y) = 0;
    virtual void HideCaret() = 0;
    virtual void CaptureMouse(bool capture) = 0;
    virtual void SetCursor(ECursor cursor) = 0;

    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual bool HasClipboardText() { return !ClipboardText().empty(); }

    // A pop-up menu at a point of the form; gives the index of the chosen
    // item, or -1 when the clerk chose nothing.
    virtual int PopupMenu(int x, int y, const std::vector<CMenuItem>& items) {
        (void)x, (void)y, (void)items;
        return -1;
    }

    virtual void OpenHelpTopic(int topic) = 0;

    // Runs a dialog modally and gives how it was closed; the dialog object
    // holds what the clerk chose or typed.
    virtual EDialogResult RunDialog(CDialog& dialog) = 0;

    // File choices: an empty result means the clerk cancelled. A filter reads
    // "Showrite Files (*.rsk)", several joined by ";;".
    virtual std::string ChooseOpenFile(const std::string& filter) = 0;
    virtual std::string ChooseSaveFile(const std::string& filter, const std::string& suggested) = 0;
    virtual std::string ChooseFolder(const std::string& title, const std::string& start) = 0;
};
