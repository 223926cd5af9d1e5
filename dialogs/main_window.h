#pragma once
// The logic of the main window: it sizes the window to the display scale,
// keeps the check marks of the "&Scaling" submenu and carries the status
// bar message that commands report their outcome with.
#include <functional>
#include <string>

#include "app/scales.h"
#include "dialogs/frame_window.h"

class CHost;
class CRoskApp;

inline constexpr const char* kScalingMenu = "&Scaling";
inline constexpr const char* kScaleCommands[kScaleCount] = {"&VGA", "&SVGA", "&XGA", "SX&GA"};
inline constexpr const char* kStatusBarCommand = "Status &Bar";
inline constexpr const char* kStatusBarStatusText = "Show or hide the status bar";

// The size of the area inside the frame for a scale; a scale out of range
// counts as VGA.
CSize ClientSizeForScale(int scale);

class CMainWindow {
public:
    CMainWindow(CFrameWindow& frame, CHost& host, CRoskApp& app);

    // When the form must lay itself out again for a new scale.
    void SetLayoutHook(std::function<void()> hook) { m_layout = std::move(hook); }

    // The window has been made: it takes the size of the current scale,
    // without painting.
    void OnCreate();
    void SizeToScale(int scale, bool repaint);
    void ChangeScale(int scale);
    // The "&VGA" to "&SXGA" commands (1 to 4): nothing when already there.
    void OnScaleCommand(int scale);
    void CheckScalingMenu(int scale);
    void StatusBarMessage(const std::string& text);

private:
    CFrameWindow& m_frame;
    CHost& m_host;
    CRoskApp& m_app;
    std::function<void()> m_layout;
};
