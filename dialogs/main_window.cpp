/*
 * Keeps the frame's size, the form's layout and the scaling check marks in step with the
 * application's display scale. A scale command stores the new scale first; layout, resizing and
 * repainting then follow from it.
 */
#include "dialogs/main_window.h"

#include "app/rosk_app.h"
#include "platform/host.h"

CSize ClientSizeForScale(int scale) {
    switch (scale) {
        case 2: return {760, 520};
        case 3: return {912, 624};
        case 4: return {1236, 832};
        default: return {618, 416};
    }
}

CMainWindow::CMainWindow(CFrameWindow& frame, CHost& host, CRoskApp& app) : m_frame(frame), m_host(host), m_app(app) {}

void CMainWindow::OnCreate() { SizeToScale(m_app.GetScale(), false); }

// The vertical overhead is taken a third larger to leave room for the
// status bar inside the client area.
void CMainWindow::SizeToScale(int scale, bool repaint) {
    // The frame's thickness is measured, not assumed. With an overhead of 16 by 39, VGA gives 618
    // + 16 + 4 = 638 wide and 416 + 39 + 13 + 4 = 472 high.
    const CSize outer = m_frame.OuterSize();
    const CSize inner = m_frame.ClientSize();
    const int dw = outer.width - inner.width;
    const int dh = outer.height - inner.height;
    const CSize client = ClientSizeForScale(scale);
    m_frame.MoveWindow(0, 0, client.width + dw + 4, client.height + dh + dh / 3 + 4, repaint);
    CheckScalingMenu(NormalScale(scale));
}

void CMainWindow::ChangeScale(int scale) {
    // The resizing uses the scale SetScale returns, not the one asked for.
    const int chosen = m_app.SetScale(scale);
    if (m_layout) m_layout();
    SizeToScale(chosen, true);
    m_frame.InvalidateAll();
}

void CMainWindow::OnScaleCommand(int scale) {
    if (scale == m_app.GetScale()) return;
    ChangeScale(scale);
}

void CMainWindow::CheckScalingMenu(int scale) {
    for (int number = 1; number <= kScaleCount; ++number) m_host.SetCheck(kScaleCommands[number - 1], number == scale);
}

void CMainWindow::StatusBarMessage(const std::string& text) { m_host.SetStatusText(text); }
