#include "headless/form_session.h"

#include "app/document.h"

CFormSession::CFormSession(CHost& host, CSettingsStore& store, CWindowSurface* surface, const CClock& clock)
    : m_host(host), m_surface(surface ? surface : &m_recording) {
    m_app = std::make_unique<CRoskApp>(host, store, nullptr, clock);
    m_view = std::make_unique<CRoskView>(*m_app, host);
    m_view->SetSurface(m_surface);
    m_app->SetView(m_view.get());
    m_mainWindow = std::make_unique<CMainWindow>(*this, host, *m_app);
    m_mainWindow->SetLayoutHook([this] {
        m_view->LayOut();
        m_view->Repaint();
    });
}

CFormSession::~CFormSession() { m_app->SetView(nullptr); }

bool CFormSession::Start(const std::string& path, int scale, std::string& message) {
    // The show is read on the side first, so that a file that does not
    // open is reported rather than replaced by a new show, before the lock
    // is taken or anything is loaded or written; start-up then takes the
    // show from the same bytes.
    std::string bytes;
    if (!path.empty()) {
        if (!ReadShowFile(path, bytes, message)) return false;
        CRoskDoc trial(m_host, *m_app);
        if (trial.OpenBytes(path, bytes, message) != EOpenStatus::Opened) return false;
    }
    if (!m_app->StartUp(path, EMasterLoad::Now, path.empty() ? nullptr : &bytes)) {
        message = m_app->LockRefusal();
        if (message.empty()) message = "Another copy of Showrite is working in this folder.";
        return false;
    }
    if (scale) m_mainWindow->ChangeScale(scale);
    m_mainWindow->OnCreate();
    m_view->OnInitialUpdate();
    m_view->OnActivateView(true);
    return true;
}

void CFormSession::MoveWindow(int, int, int width, int height, bool) {
    const int dw = m_outer.width - m_client.width;
    const int dh = m_outer.height - m_client.height;
    m_outer = {width, height};
    m_client = {width - dw, height - dh};
}

void CFormSession::InvalidateAll() { m_view->Repaint(); }

bool CFormSession::RunMenuPath(const std::string& path, std::string& error) {
    if (!m_commands) {
        error = "no menu command " + path;
        return false;
    }
    return m_commands->RunMenuPath(path, error);
}

bool CFormSession::RunAccelerator(const CKeyPress& key, std::string& error) {
    return m_commands && m_commands->RunKey(key, error);
}
