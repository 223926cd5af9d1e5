// The drawing of the form: the gray window, the white paper form with its
// captions and rules, the fields, the region circle and the panel.
#include "form/form_painter.h"

#include <algorithm>

#include "model/money.h"
#include "platform/format.h"

namespace {
// The count is cast to an unsigned length, so it must not be negative. The counts passed in come
// from kScaledCaptions, which holds positive ones.
std::string Underscores(int count) { return std::string(static_cast<size_t>(count), '_'); }

// What differs between the scalings. The X and Y members are form units, mapped to the screen like
// other captions; the Bars members are numbers of underscores.
struct CScaledCaptions {
    int phoneX, signatureX, signatureBars, requestsX, cageBars, groomBars, benchX, benchBars, sendY, sendX;
};

// One row for each scaling, found by scale - 1, so the rows must stay in the order VGA, SVGA, XGA,
// SXGA.
constexpr CScaledCaptions kScaledCaptions[] = {
    {488, 74, 70, 564, 7, 7, 290, 31, 510, 120},
    {504, 68, 93, 580, 10, 7, 322, 38, 513, 160},
    {488, 72, 70, 586, 10, 7, 324, 39, 513, 160},
    {500, 70, 83, 598, 12, 9, 326, 47, 513, 160},
};

// A caption's place in form units. A null text is allowed in kMarkCaptions alone, where
// DrawCaptions picks the wording by scaling.
struct CCaption {
    int x, y;
    const char* text;
};

// Drawn in the caption font. Each text goes straight into a std::string, so none may be null here.
constexpr CCaption kPlainCaptions[] = {
    {8, 38, "NAME OF CAT"},
    {260, 72, "MO"},
    {332, 72, "/DAY"},
    {420, 72, "/YR"},
    {8, 88, "OSR REGISTRATION #"},
    {316, 88, "BIRTHDATE"},
    {568, 88, "SEX"},
    {680, 88, "EYE COLOR"},
    {8, 138, "COLOR CLASS #"},
    {300, 138, "BREED"},
    {554, 138, "COLOR DESCRIPTION"},
    {8, 188, "SIRE"},
    {8, 238, "DAM"},
    {8, 288, "BREEDER"},
    {456, 288, "E-MAIL ADDRESS OF OWNER/LESSEE"},
    {8, 338, "OWNER/LESSEE"},
    {8, 388, "STREET ADDRESS"},
    {344, 388, "CITY"},
    {600, 388, "STATE"},
    {654, 388, "ZIP/POST CODE"},
    {16, 438, "AGENT"},
    {16, 488, "AGENT'S STREET ADDRESS"},
    {344, 488, "CITY"},
    {600, 488, "STATE"},
    {654, 488, "ZIP/POST CODE"},
};

// Drawn in the mark font. The two null texts are told apart by x: 240 gives the champion's
// wording, anything else the premier's, so a further null entry would get one of these two.
constexpr CCaption kMarkCaptions[] = {
    {546, 318, "("},
    {546, 418, "("},
    {620, 318, ")"},
    {620, 418, ")"},
    {260, 604, "CAT TO BE ENTERED IN:"},
    {8, 624, "NON-CHAMPIONSHIP"},
    {32, 648, "KITTEN"},
    {32, 672, "PROVISIONAL"},
    {32, 696, "MISCELLANEOUS"},
    {32, 720, "HOUSEHOLD PET"},
    {32, 744, "EXHIBITION"},
    {216, 624, "CHAMPIONSHIP"},
    {240, 648, "NOVICE"},
    {240, 672, "OPEN"},
    {240, 696, "CHAMPION"},
    {240, 720, nullptr},  // "GRAND CHAMPION", shorter at VGA
    {240, 744, "AOV"},
    {400, 624, "PREMIERSHIP"},
    {428, 648, "OPEN"},
    {428, 672, "PREMIER"},
    {428, 696, nullptr},  // "GRAND PREMIER", shorter at VGA
    {428, 720, "AOV"},
};

// A region's name on two lines, at y 564 and 580, each centred on x.
struct CRegionName {
    int x;
    const char* first;
    const char* second;
};

// Regions 1 to 6, 72 units apart like the numbers above them. DrawCaptions places SOUTHERN and
// JAPAN itself, as each has a single line.
constexpr CRegionName kRegionNames[] = {
    {172, "NORTH", "ATLANTIC"}, {244, "NORTH", "WEST"}, {316, "GULF", "SHORE"},
    {388, "GREAT", "LAKES"},    {460, "SOUTH", "WEST"}, {532, "MID", "WEST"},
};

struct CTypeCaption {
    int y;
    EFormField field;  // a caption of a hidden box is not drawn
    const char* vga;
    const char* other;
};

constexpr CTypeCaption kTypeCaptions[] = {
    {352, EFormField::FeeFirst, "1st", "1st"},
    {376, EFormField::FeeSecond, "2nd", "2nd"},
    {400, EFormField::FeeAdditional, "Addl.", "Addl."},
    {424, EFormField::FeeHhp, "HHP", "HHP"},
    {448, EFormField::FeeSpecial, "Spec.", "Special"},
    {494, EFormField::Club, "Club", "Club"},
    {520, EFormField::EarlyBird, "Early", "Early"},
    {546, EFormField::Emailed, "Emailed", "Emailed"},
    {572, EFormField::EndOfRing, "EoRing", "EoRing"},
    {598, EFormField::Faxed, "FAXed", "FAXed"},
    {624, EFormField::Medical, "Medical", "Medical"},
    {650, EFormField::Substitution, "Subst.", "Subst."},
    {676, EFormField::SecurityCage, "Sec. Cage", "Security Cage"},
};

}  // namespace

// The array is kept by reference, so it must outlive the painter, and changes to the fields show
// at the next drawing.
CFormPainter::CFormPainter(const CFieldArray& fields) : m_fields(fields) {}

// Nothing is drawn here. The scale must be 1 to 4, since DrawCaptions uses it to index its table.
void CFormPainter::SetLayout(const CFormScaling& scaling, const CRoleFonts& fonts) {
    m_scaling = scaling;
    m_fonts = fonts;
}

// Device units, used for the gray fill in PaintPaper without scaling.
void CFormPainter::SetWindowSize(int width, int height) {
    m_windowWidth = width;
    m_windowHeight = height;
}

void CFormPainter::PlainCaption(CCanvas& canvas, int x, int y, const std::string& text) {
    canvas.TextOut(X(x), Y(y), text);
}

// x is the middle of the text. Half a character's width is taken as 2 device units, or 3 from XGA
// up, rather than measured: "JAPAN" starts 10 units left of x at SVGA and 15 at XGA.
void CFormPainter::CentredCaption(CCanvas& canvas, int x, int y, const std::string& text) {
    const int perChar = m_scaling.scale >= 3 ? 3 : 2;
    canvas.TextOut(X(x) - perChar * static_cast<int>(text.size()), Y(y), text);
}

void CFormPainter::PaintPaper(CCanvas& canvas) {
    // The fills below wipe any circle. If the old region stayed recorded, DrawRegionCircle would
    // skip an unchanged region, or go over a circle that is no longer there.
    m_regionDrawn = EFormField::None;
    canvas.FillRect({0, 0, m_windowWidth, m_windowHeight}, ESysColor::ButtonFace);
    // The paper lies on the gray, so it is filled second. With an offset of 4, 8 and a square of
    // 400 it covers 4, 8 to 404, 408.
    canvas.FillRect({m_scaling.offsetX, m_scaling.offsetY, m_scaling.offsetX + m_scaling.square,
                     m_scaling.offsetY + m_scaling.square},
                    ESysColor::Window);
    canvas.SetTextColor(ESysColor::WindowText);
    canvas.SetBackColor(ESysColor::Window);
    canvas.SetTextOpaque(true);
    DrawCaptions(canvas);
    DrawPanel(canvas);
    // DrawPanel leaves the background gray; the colors go back to those of the paper before the
    // fields are drawn.
    canvas.SetTextColor(ESysColor::WindowText);
    canvas.SetBackColor(ESysColor::Window);
}

// Meant to follow PaintPaper, which clears the ground and forgets the old circle.
void CFormPainter::PaintFields(CCanvas& canvas, EFormField region, CCharWidths& widths,
                               const std::function<void()>& panelTexts) {
    // CharWidths names no font, so the field font has to be selected before it is called.
    canvas.SelectFont(m_fonts.field);
    const std::vector<int> measured = canvas.CharWidths();
    // Characters beyond those measured get width 0, so no width of an earlier font stays behind.
    for (size_t c = 0; c < widths.size(); ++c) widths[c] = c < measured.size() ? measured[c] : 0;
    DrawRegionCircle(canvas, region);
    for (EFormField field : kClassBoxes) {
        // Entries of kClassBoxes that are not form fields are skipped; the lists below are drawn
        // without such a check.
        if (IsFormField(field)) Field(field).Draw(canvas, ESysColor::WindowText, ESysColor::Window);
    }
    for (EFormField field : kSendToBoxes) Field(field).Draw(canvas, ESysColor::WindowText, ESysColor::Window);
    for (EFormField field : kFeeMarks) Field(field).Draw(canvas, ESysColor::WindowText, ESysColor::Window);
    for (EFormField field : kCatFields) Field(field).Draw(canvas, ESysColor::Window, ESysColor::Window);
    // The view sets the texts of the panel here, money included. Run any later, the two loops
    // below would draw the old values.
    panelTexts();
    for (EFormField field : kPanelFields) Field(field).Draw(canvas, ESysColor::ButtonFace, ESysColor::ButtonFace);
    for (EFormField field : kMoneyFields) Field(field).Draw(canvas, ESysColor::ButtonFace, ESysColor::ButtonFace);
}

// Three runs, one for each font selected: caption, mark and panel. A caption moved across a
// SelectFont call changes its font.
void CFormPainter::DrawCaptions(CCanvas& canvas) {
    const bool vga = m_scaling.scale == 1;
    const CScaledCaptions& scaled = kScaledCaptions[m_scaling.scale - 1];
    canvas.SelectFont(m_fonts.caption);
    for (const CCaption& caption : kPlainCaptions) PlainCaption(canvas, caption.x, caption.y, caption.text);

    CentredCaption(canvas, 68, 548, "CIRCLE REGION #");
    CentredCaption(canvas, 68, 564, "AND/OR AREA");
    CentredCaption(canvas, 68, 580, "OF RESIDENCE");
    for (const CRegionName& name : kRegionNames) {
        CentredCaption(canvas, name.x, 564, name.first);
        CentredCaption(canvas, name.x, 580, name.second);
    }
    CentredCaption(canvas, m_scaling.scale == 4 ? 600 : 604, 564, "SOUTHERN");
    CentredCaption(canvas, 676, 564, "JAPAN");

    PlainCaption(canvas, scaled.phoneX, 338, "PHONE:  AREA CODE    NUMBER");
    PlainCaption(canvas, scaled.phoneX, 438, "PHONE:  AREA CODE    NUMBER");
    PlainCaption(canvas, scaled.signatureX, 784, "SIGNATURE OF OWNER: " + Underscores(scaled.signatureBars));

    canvas.SelectFont(m_fonts.mark);
    PlainCaption(canvas, scaled.requestsX, 624, "SPECIAL REQUESTS");
    const std::string bars = Underscores(scaled.cageBars);
    PlainCaption(canvas, scaled.requestsX, 648, "DOUBLE CAGE " + bars);
    PlainCaption(canvas, scaled.requestsX, 672, "SALES CAGE  " + bars);
    // The longer wording takes fewer bars so that the line keeps its length in characters: at SVGA
    // 15 + 7 matches the 12 + 10 of the cage lines, at SXGA 15 + 9 matches 12 + 12.
    PlainCaption(canvas, scaled.requestsX, 696,
                 vga ? "GROOM SPACE " + bars : "GROOMING SPACE " + Underscores(scaled.groomBars));
    PlainCaption(canvas, scaled.requestsX, 720, "END OF ROW  " + bars);
    PlainCaption(canvas, scaled.benchX, 760, "BENCH WITH " + Underscores(scaled.benchBars));
    PlainCaption(canvas, scaled.sendX, scaled.sendY, "SEND CONFIRMATION TO:");
    PlainCaption(canvas, 400, scaled.sendY, "OWNER/LESSEE");
    PlainCaption(canvas, 574, scaled.sendY, "AGENT");
    PlainCaption(canvas, 674, scaled.sendY, "EMAIL");

    for (const CCaption& caption : kMarkCaptions) {
        const char* text = caption.text;
        // The champion's text must be settled first, as the next line gives any text still null
        // the premier's wording.
        if (!text && caption.x == 240) text = vga ? "GRAND CHAMP." : "GRAND CHAMPION";
        if (!text) text = vga ? "GRAND PR." : "GRAND PREMIER";
        PlainCaption(canvas, caption.x, caption.y, text);
    }

    canvas.SelectFont(m_fonts.panel);
    // Region 1 stands at x 168 and region 3 at 168 + 144 = 312.
    for (int region = 1; region <= 8; ++region)
        PlainCaption(canvas, 168 + 72 * (region - 1), 542, Format("%d", region));
    PlainCaption(canvas, 726, 542, "INTL");

    // Ten rules, at 34, 84 and so on to 484, each 4 units above a row of captions. The rectangle
    // after them frames the agent's rows.
    for (int y = 34; y <= 484; y += 50) canvas.Line(X(8), Y(y), X(792), Y(y), ESysColor::WindowText);
    canvas.Rectangle({X(8), Y(402), X(792), Y(500)}, ESysColor::WindowText, 1);
}

// Text is drawn opaque, so its background is set to the panel's gray to leave no white behind the
// captions. PaintPaper sets the colors back.
void CFormPainter::DrawPanel(CCanvas& canvas) {
    const bool vga = m_scaling.scale == 1;
    canvas.SelectFont(m_fonts.field);
    canvas.SetTextColor(ESysColor::WindowText);
    canvas.SetBackColor(ESysColor::ButtonFace);
    for (const CValueFieldRow& row : kValueFields) PlainCaption(canvas, m_scaling.panelX, row.y, row.label);
    PlainCaption(canvas, 810, 708, "Paid:");
    PlainCaption(canvas, 810, 740, "Due:");
    PlainCaption(canvas, 810, 772, "Note:");
    PlainCaption(canvas, 990, 708, "Total:");
    // The line under the note runs from 876 to 1218 at VGA and SXGA, and from 870 to 1200 at the
    // two scalings between.
    const bool wide = m_scaling.scale == 1 || m_scaling.scale == 4;
    canvas.Line(X(wide ? 876 : 870), Y(800), X(wide ? 1218 : 1200), Y(800), ESysColor::WindowText);

    canvas.SelectFont(m_fonts.panel);
    // At VGA the type captions sit 2 form units lower, so 326 becomes 328.
    const int k = vga ? 2 : 0;
    PlainCaption(canvas, 810, 326 + k, vga ? "Type:" : "Entry Type:");
    for (const CTypeCaption& caption : kTypeCaptions) {
        // The flag is read at painting time, so the view settles hidden boxes before PaintPaper. A
        // box hidden later keeps its caption until the next whole repaint.
        if (Field(caption.field).Is(kFieldHidden)) continue;
        PlainCaption(canvas, 840, caption.y + k, vga ? caption.vga : caption.other);
    }
}

// The old circle is wiped by the same call that draws one, so an unchanged region must return
// early. A region outside kRegionCircles, such as None, draws nothing but is still recorded, so
// the next call has nothing to wipe.
void CFormPainter::DrawRegionCircle(CCanvas& canvas, EFormField region) {
    if (region == m_regionDrawn) return;
    auto circled = [](EFormField field) { return IsIn(field, kRegionCircles); };
    if (circled(m_regionDrawn)) canvas.Ellipse(Field(m_regionDrawn).Frame(), ESysColor::WindowText, true);
    if (circled(region)) canvas.Ellipse(Field(region).Frame(), ESysColor::WindowText, true);
    m_regionDrawn = region;
}

// The colors a field is redrawn in on its own: gray fields on the panel's
// gray, the mark boxes as white squares with a black outline, the rest
// white without an outline.
void CFormPainter::FieldColors(EFormField field, ESysColor& pen, ESysColor& brush) const {
    // The range relies on the order of EFormField. This test comes before the gray one, so a fee
    // mark keeps its black outline even when flagged gray.
    const bool markBox =
        IsWithin(field, EFormField::SendToOwner, EFormField::ClassNoviceChamp) || IsIn(field, kFeeMarks);
    if (markBox) {
        pen = ESysColor::WindowText;
        brush = ESysColor::Window;
    } else if (Field(field).Is(kFieldGray)) {
        pen = brush = ESysColor::ButtonFace;
    } else {
        pen = brush = ESysColor::Window;
    }
}

// The field's number indexes the array unchecked, so the caller must pass a defined field. Widths
// and panel values stay as the last whole repaint left them.
void CFormPainter::DrawField(CCanvas& canvas, EFormField field) const {
    ESysColor pen, brush;
    FieldColors(field, pen, brush);
    Field(field).Draw(canvas, pen, brush);
}
