/*
 * Runs the application, its view and its main window as one session, driven by menu paths and key
 * presses instead of a real window's messages. Drawing goes to the surface passed in, or to the
 * session's own recording surface when there is none. Start has to succeed before commands are
 * run: it opens the show, sets the scaling and activates the view. Keys of the form's commands run
 * directly, while those of application commands are turned into menu paths, so both routes end in
 * the same code.
 */
#include "form/form_session.h"

#include "app/app_commands.h"
#include "app/document.h"
#include "dialogs/show_info_command.h"
#include "form/form_commands.h"
#include "form/form_script.h"

namespace {
// Empty parts are kept: "a//b" gives three, and an empty path gives one empty part, so the result
// is never empty.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) return parts;
        start = slash + 1;
    }
}

// The keypad flag is not compared, so a keypad key matches the binding of its namesake.
bool SameKey(const CKeyPress& a, const CKeyPress& b) {
    return a.key == b.key && a.character == b.character && a.shift == b.shift && a.ctrl == b.ctrl;
}

// Key names that do not parse are passed over, and each name is parsed into a fresh key press.
bool HasKey(const char* text, const char* otherKeys, const CKeyPress& key) {
    for (const std::string& name : CommandKeys(text, otherKeys)) {
        CKeyPress bound;
        if (ParseKeyName(name, bound) && SameKey(bound, key)) return true;
    }
    return false;
}
}  // namespace

// The order matters: the view and the main window take the application by reference. The layout
// hook captures this session, so the session must stay at its address.
CFormSession::CFormSession(CHost& host, CSettingsStore& store, CWindowSurface* surface)
    : m_host(host), m_surface(surface ? surface : &m_recording) {
    m_app = std::make_unique<CRoskApp>(host, store);
    m_view = std::make_unique<CRoskView>(*m_app, host);
    m_view->SetSurface(m_surface);
    m_app->SetView(m_view.get());
    m_mainWindow = std::make_unique<CMainWindow>(*this, host, *m_app);
    m_mainWindow->SetLayoutHook([this] {
        m_view->LayOut();
        m_view->Repaint();
    });
}

// The application holds a plain pointer to the view, which is cleared before the members are
// destroyed.
CFormSession::~CFormSession() { m_app->SetView(nullptr); }

bool CFormSession::Start(const std::string& path, int scale, std::string& message) {
    // The show is read on the side first, so that a file that does not
    // open is reported rather than replaced by a new show.
    {
        // The block ends the trial document's life before StartUp opens the same path.
        CRoskDoc trial(m_host, *m_app);
        if (trial.OpenQuietly(path, message) != EOpenStatus::Opened) return false;
    }
    if (!m_app->StartUp(path)) {
        message = m_app->LockRefusal();
        if (message.empty()) message = "Another copy of Showrite is working in this folder.";
        return false;
    }
    // Scale 0 keeps the scaling already set. A change comes before OnInitialUpdate, which paints
    // the form.
    if (scale) m_mainWindow->ChangeScale(scale);
    m_mainWindow->OnCreate();
    m_view->OnInitialUpdate();
    // Until the view is active, PlaceCaret hides the caret instead of showing it.
    m_view->OnActivateView(true);
    return true;
}

// The position is ignored and the frame's thickness kept: with 820 by 640 outside and 800 by 600
// inside, a move to 1000 by 700 leaves 980 by 660 inside.
void CFormSession::MoveWindow(int, int, int width, int height, bool) {
    const int dw = m_outer.width - m_client.width;
    const int dh = m_outer.height - m_client.height;
    m_outer = {width, height};
    m_client = {width - dw, height - dh};
}

void CFormSession::InvalidateAll() { m_view->Repaint(); }

// True means the path named a command that was run or needs no action; false means no match, or a
// form command that is disabled.
bool CFormSession::RunMenuPath(const std::string& path) {
    const std::vector<std::string> parts = SplitPath(path);
    // The form's commands, some of them on submenus ("Form/Class/Kitten").
    if (parts.size() >= 2) {
        // Split at the last slash, "Form/Class/Kitten" is the menu "Form/Class" and the command
        // "Kitten".
        const size_t last = path.rfind('/');
        for (const CFormCommandInfo& info : kFormCommands) {
            if (PlainMenuText(info.menu) == path.substr(0, last) && PlainMenuText(info.text) == parts.back()) {
                if (!m_view->CanRunCommand(info.command)) return false;
                m_view->RunCommand(info);
                return true;
            }
        }
    }
    if (parts.size() == 2) {
        for (const CAppCommandInfo& info : kAppCommands) {
            if (PlainMenuText(info.menu) == parts[0] && PlainMenuText(info.text) == parts[1]) {
                m_view->HideCaret();
                if (info.command == EAppCommand::Exit)
                    m_app->CanExit();
                else
                    m_app->RunCommand(info.command);
                m_view->PlaceCaret();
                return true;
            }
        }
    }
    if (parts.size() == 2 && parts[0] == PlainMenuText(kShowInfoMenu) && parts[1] == PlainMenuText(kShowInfoCommand)) {
        m_view->HideCaret();
        RunShowInfo(*m_app);
        // A changed fee shows or hides its box only at a whole repaint, which also puts the caret
        // back.
        m_view->Repaint();
        return true;
    }
    // The status bar is the window's own; without a window there is none to hide.
    if (parts.size() == 2 && parts[0] == PlainMenuText(kSettingsMenu) && parts[1] == PlainMenuText(kStatusBarCommand))
        return true;
    if (parts.size() == 3 && parts[0] == PlainMenuText(kSettingsMenu) && parts[1] == PlainMenuText(kScalingMenu)) {
        for (int scale = 1; scale <= kScaleCount; ++scale) {
            if (parts[2] == PlainMenuText(kScaleCommands[scale - 1])) {
                m_mainWindow->OnScaleCommand(scale);
                return true;
            }
        }
    }
    return false;
}

bool CFormSession::RunAccelerator(const CKeyPress& key) {
    for (const CFormCommandInfo& info : kFormCommands) {
        if (HasKey(info.text, info.otherKeys, key)) {
            // A disabled form command ends the search, so its key never falls through to an
            // application command.
            if (!m_view->CanRunCommand(info.command)) return false;
            m_view->RunCommand(info);
            return true;
        }
    }
    for (const CAppCommandInfo& info : kAppCommands) {
        if (HasKey(info.text, "", key)) return RunMenuPath(PlainMenuText(info.menu) + "/" + PlainMenuText(info.text));
    }
    return false;
}
