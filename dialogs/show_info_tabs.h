#pragma once
// The tab strip of the Show Info dialog: four tabs along the top, placed in
// dialog units of the dialog's font, and the hit test that turns a mouse
// press into a page.
#include <array>
#include <string>

#include "platform/canvas.h"

inline constexpr int kShowInfoPages = 4;
inline constexpr const char* kShowInfoPageTitles[kShowInfoPages] = {"General", "Fees", "Judges", "Confirm."};

class CShowInfoTabs {
public:
    // Dialog units from the font: baseX is its average character width,
    // baseY its height; a unit is a quarter of one across and an eighth of
    // the other down.
    void SetBaseUnits(int baseX, int baseY);

    int Top() const { return m_top; }
    int Bottom() const { return m_bottom; }
    // The left edges of the four tabs and the right edge of the last.
    const std::array<int, kShowInfoPages + 1>& Edges() const { return m_edges; }

    // The page whose tab lies strictly around (x, y); -1 for none.
    int HitTest(int x, int y) const;

    // The tabs with their titles and the line that joins the current one
    // to the page frame below, across width.
    void Draw(CCanvas& canvas, int current, const CFontSpec& font, int width) const;

private:
    int m_top = 0;
    int m_bottom = 0;
    std::array<int, kShowInfoPages + 1> m_edges{};
};
