#pragma once
// The program without its window: the application object, the main
// window's logic and the form, started on a show data file as the program
// starts, drawing into a recording. The headless driver and the form
// tests run keystrokes through it.
#include <memory>
#include <string>

#include "app/rosk_app.h"
#include "dialogs/frame_window.h"
#include "dialogs/main_window.h"
#include "form/form_view.h"
#include "headless/recording_device.h"
#include "platform/window_client.h"

class CHost;
class CSettingsStore;

// The program's menu commands by path and by key, for a session without a
// window. The layer that knows every command fills it in (the menu tree's
// runner); a session without one runs no menu command.
class CMenuCommands {
public:
    virtual ~CMenuCommands() = default;
    // Runs the command at a path of plain menu texts; false with the reason
    // in error when there is none or it could not run.
    virtual bool RunMenuPath(const std::string& path, std::string& error) = 0;
    // True when the key is a command's key (the command ran, or error says
    // why it could not); false leaves the key to the form.
    virtual bool RunKey(const CKeyPress& key, std::string& error) = 0;
};

// A window surface that records every drawing operation.
class CRecordingSurface : public CWindowSurface {
public:
    CRecordingSurface() : m_device(CRecordingDevice::LetterCaps(96)) {}
    CCanvas& BeginDraw() override { return m_device; }
    void EndDraw() override {}
    CRecordingDevice& Device() { return m_device; }
    // Starts a new recording.
    void Clear() { m_device = CRecordingDevice(CRecordingDevice::LetterCaps(96)); }

private:
    CRecordingDevice m_device;
};

class CFormSession : public CFrameWindow {
public:
    // host, store and clock outlive the session. surface is where the form
    // draws; nullptr records. The clock dates all the program does.
    CFormSession(CHost& host, CSettingsStore& store, CWindowSurface* surface = nullptr,
                 const CClock& clock = SystemClock());
    ~CFormSession() override;

    // Starts as the program starts, on the show at path, at a scale (0:
    // the stored one). False, with the program's message, when the show
    // did not open. An empty path starts as the program does with no show
    // to open: on the last one used, else on a new show.
    bool Start(const std::string& path, int scale, std::string& message);

    // Who runs the menu commands (not owned; nullptr: none).
    void SetMenuCommands(CMenuCommands* commands) { m_commands = commands; }
    // A menu command by its path without "&" and accelerators
    // ("Edit/Paste", "Settings/Scaling/SXGA"); false with the reason in
    // error when there is none or it could not run.
    bool RunMenuPath(const std::string& path, std::string& error);
    // The command bound to a key, run; false when the key has none.
    bool RunAccelerator(const CKeyPress& key, std::string& error);

    CRoskApp& App() { return *m_app; }
    CRoskView& View() { return *m_view; }
    CMainWindow& MainWindow() { return *m_mainWindow; }
    CRecordingSurface& Recording() { return m_recording; }

private:
    // CFrameWindow: the window the driver pretends to have.
    CSize OuterSize() const override { return m_outer; }
    CSize ClientSize() const override { return m_client; }
    void MoveWindow(int x, int y, int width, int height, bool repaint) override;
    void InvalidateAll() override;

    CHost& m_host;
    CMenuCommands* m_commands = nullptr;
    CRecordingSurface m_recording;
    CWindowSurface* m_surface;
    std::unique_ptr<CRoskApp> m_app;
    std::unique_ptr<CRoskView> m_view;
    std::unique_ptr<CMainWindow> m_mainWindow;
    CSize m_outer{626, 470};
    CSize m_client{618, 436};
};
