#pragma once
// The fixed-pitch fonts of every report, one set per job, chosen by the
// printer's resolution: at 200 dpi or less the printer's own draft faces,
// above it "Courier New" at fixed character heights. Faces stay the names
// the reports were laid out for (the drawing record shows them);
// CarriedFace (platform/font_faces.h) gives what a real canvas draws.
#include <array>

#include "platform/canvas.h"

inline constexpr int kLowResolutionDpi = 200;

enum class EReportStyle { Regular, Bold, Underlined };

class CReportFonts {
public:
    // Creates the set for a printer of these resolutions (dots per inch).
    void Create(int dpiX, int dpiY);
    void Free() { m_created = false; }
    bool IsCreated() const { return m_created; }
    bool IsLowResolution() const { return m_lowResolution; }

    // The font of a report size (8, 10, 11, 12 or 24). Sizes 10, 11 and 12
    // have bold and underlined faces; any other request gives size 12's.
    const CFontSpec& Font(int size, EReportStyle style) const;
    // The step of the line cursor per character in the size, device units.
    int Advance(int size) const;

private:
    static int SlotOf(int size);

    bool m_created = false;
    bool m_lowResolution = false;
    // Default-initialised on purpose: CFontSpec's members carry their own
    // defaults, and clang 14 crashes on the value-initialised nested array.
    std::array<std::array<CFontSpec, 3>, 5> m_fonts;
    std::array<int, 5> m_advances{};
};
