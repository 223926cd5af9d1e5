#pragma once
// CHost with real windows: message boxes over the main window, its status
// bar and menus, the form widget's caret and cursor, the clipboard, file
// dialogs and the keyboard as it is at the moment of asking.
#include "platform/host.h"

class CMainWindowQt;

class CQtHost : public CHost {
public:
    explicit CQtHost(CMainWindowQt& window) : m_window(window) {}

    EAnswer MessageBox(const std::string& text, EButtons buttons, EIcon icon) override;
    void SetStatusText(const std::string& text) override;
    void SetCheck(const std::string& command, bool checked) override;
    bool IsShiftDown() const override;
    bool IsCtrlDown() const override;
    // A menu item's Shift or Ctrl variant runs as if the key were held,
    // until this is called again with false.
    void HoldKeys(bool shift, bool ctrl) {
        m_heldShift = shift;
        m_heldCtrl = ctrl;
    }
    void CreateCaret(int width, int height) override;
    void ShowCaret(int x, int y) override;
    void HideCaret() override;
    void CaptureMouse(bool capture) override;
    void SetCursor(ECursor cursor) override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    bool HasClipboardText() override;
    int PopupMenu(int x, int y, const std::vector<CMenuItem>& items) override;
    void OpenHelpTopic(int topic) override;
    EDialogResult RunDialog(CDialog& dialog) override;
    std::string ChooseOpenFile(const std::string& filter) override;
    std::string ChooseSaveFile(const std::string& filter, const std::string& suggested) override;
    std::string ChooseFolder(const std::string& title, const std::string& start) override;

private:
    CMainWindowQt& m_window;
    bool m_heldShift = false;
    bool m_heldCtrl = false;
};
