#include "dialogs/show_info_tabs.h"

namespace {
constexpr int kEdgeUnits[kShowInfoPages + 1] = {2, 32, 62, 92, 124};
}

void CShowInfoTabs::SetBaseUnits(int baseX, int baseY) {
    m_top = 4 * baseY / 8 - 1;
    m_bottom = 13 * baseY / 8;
    for (int i = 0; i <= kShowInfoPages; ++i) m_edges[static_cast<std::size_t>(i)] = kEdgeUnits[i] * baseX / 4;
}

int CShowInfoTabs::HitTest(int x, int y) const {
    if (y <= m_top || y >= m_bottom) return -1;
    for (int i = 0; i < kShowInfoPages; ++i)
        if (x > m_edges[static_cast<std::size_t>(i)] && x < m_edges[static_cast<std::size_t>(i) + 1]) return i;
    return -1;
}

// The current tab stands two pixels wider on each side and two taller than
// the others and has no line along its bottom, so it joins the page.
void CShowInfoTabs::Draw(CCanvas& canvas, int current, const CFontSpec& font, int width) const {
    canvas.SelectFont(font);
    canvas.SetTextColor(ESysColor::WindowText);
    canvas.SetTextOpaque(false);
    for (int i = 0; i < kShowInfoPages; ++i) {
        CRect tab{m_edges[static_cast<std::size_t>(i)], m_top, m_edges[static_cast<std::size_t>(i) + 1], m_bottom};
        if (i == current) tab = {tab.left - 2, tab.top - 2, tab.right + 2, tab.bottom};
        canvas.FillRect(tab, ESysColor::ButtonFace);
        // Outline with softened top corners: shadow left and top, black
        // right; inside it a highlight along the left and top and a
        // shadow along the right.
        canvas.Line(tab.left, tab.bottom, tab.left, tab.top + 2, ESysColor::ButtonShadow);
        canvas.Line(tab.left, tab.top + 2, tab.left + 2, tab.top, ESysColor::ButtonShadow);
        canvas.Line(tab.left + 2, tab.top, tab.right - 2, tab.top, ESysColor::ButtonShadow);
        canvas.Line(tab.right - 2, tab.top, tab.right, tab.top + 2, ESysColor::WindowText);
        canvas.Line(tab.right - 1, tab.top + 1, tab.right - 1, tab.bottom, ESysColor::WindowText);
        canvas.Line(tab.left + 1, tab.bottom, tab.left + 1, tab.top + 2, ESysColor::ButtonHighlight);
        canvas.Line(tab.left + 2, tab.top + 1, tab.right - 2, tab.top + 1, ESysColor::ButtonHighlight);
        canvas.Line(tab.right - 2, tab.top + 2, tab.right - 2, tab.bottom, ESysColor::ButtonShadow);
        canvas.DrawText({tab.left + 2, tab.top + 1, tab.right - 2, tab.bottom}, kShowInfoPageTitles[i],
                        kAlignCenter | kAlignVCenter | kAlignSingleLine);
    }
    // The page frame's top line, broken under the current tab.
    const int left = m_edges[static_cast<std::size_t>(current)] - 2;
    const int right = m_edges[static_cast<std::size_t>(current) + 1] + 2;
    canvas.Line(0, m_bottom, left, m_bottom, ESysColor::ButtonShadow);
    canvas.Line(right - 1, m_bottom, width, m_bottom, ESysColor::ButtonShadow);
}
