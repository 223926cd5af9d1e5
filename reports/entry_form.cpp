/*
 * Draws a one-page show entry form, its rules, captions and paragraphs, and sets the fields of one
 * entry into it. BeginJob has to run first: it fetches the fields, scales the fonts to the frame
 * and decides whether the page is short; LayOutPage then hands the frame's canvas to Draw.
 * Positions are in form units that the frame turns into device units, and below the header they
 * hang from three anchors, T, A and B, so a block moves as a whole with its anchor. Captions,
 * entry texts and check marks are placed by separate numbers that have to be changed together.
 */
#include "reports/entry_form.h"

#include <vector>

#include "app/implementer_texts.h"
#include "model/cat.h"
#include "reports/report_frame.h"
#include "reports/report_registry.h"

namespace {
// Both margins are 525 wide on a form 10200 units across, so the rules run from 525 to 9675.
constexpr int kLeft = 525;
constexpr int kRight = 10200 - 525;

// One character with its weight, not a stretch of text, because DrawRichLine spaces the characters
// one by one.
struct CRun {
    char c;
    bool bold;
};

// "&b" switches bold on or off and is itself dropped: "A &bB&b C" gives the five characters "A B
// C" with just the B in bold. An "&" before another character, or at the end of the text, is kept
// as it is.
std::vector<CRun> RunsOf(const std::string& text) {
    std::vector<CRun> runs;
    bool bold = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == 'b') {
            bold = !bold;
            ++i;
            continue;
        }
        runs.push_back({text[i], bold});
    }
    return runs;
}
}  // namespace

// Positions here are device units, already converted by the caller. A right of 0 keeps the natural
// width; otherwise the line is stretched to end there. A line already too wide is not squeezed to
// fit and runs past right. Gives back the x after the last character.
int DrawRichLine(CCanvas& canvas, const CFontSpec& regular, const CFontSpec& bold, int x, int y, int right,
                 const std::string& text) {
    const std::vector<CRun> runs = RunsOf(text);
    canvas.SelectFont(regular);
    // The widths belong to the font selected at that moment, so each table is read straight after
    // its own SelectFont.
    const std::vector<int> regularWidths = canvas.CharWidths();
    canvas.SelectFont(bold);
    const std::vector<int> boldWidths = canvas.CharWidths();
    std::vector<int> widths;
    // The cast to unsigned char matters for accented letters, which would give a negative index
    // where char is signed.
    for (const CRun& run : runs)
        widths.push_back((run.bold ? boldWidths : regularWidths)[static_cast<unsigned char>(run.c)]);

    const int count = static_cast<int>(runs.size());
    // Each blank first gives up one unit, which goes into the space to share out. Fewer than two
    // characters leave no gap to widen.
    if (right > 0 && count > 1) {
        int used = 0;
        for (int i = 0; i < count; ++i) {
            if (runs[i].c == ' ') --widths[i];
            used += widths[i];
        }
        int left = right - x - used;
        // Whole rounds widen every character but the last; the blanks take the rest in turn. With
        // the five characters of "A B C" and 11 units left, two rounds use 8, and of the last 3
        // the first blank gets 2 and the second 1.
        while (left >= count - 1 && left > 0) {
            for (int i = 0; i + 1 < count; ++i) ++widths[i];
            left -= count - 1;
        }
        // Without this test a line with no blank after its first character would keep the loop
        // below running forever. Such a line ends a few units short of right instead.
        bool blanks = false;
        for (int i = 1; i < count; ++i) blanks = blanks || runs[i].c == ' ';
        while (blanks && left > 0)
            for (int i = 1; i < count && left > 0; ++i)
                if (runs[i].c == ' ') {
                    ++widths[i];
                    --left;
                }
    }
    bool inBold = false;
    canvas.SelectFont(regular);
    for (int i = 0; i < count; ++i) {
        // The font is changed where the weight changes, even at a blank, which is not drawn but
        // still moves x on.
        if (runs[i].bold != inBold) {
            inBold = runs[i].bold;
            canvas.SelectFont(inBold ? bold : regular);
        }
        if (runs[i].c != ' ') canvas.TextOut(x, y, std::string(1, runs[i].c));
        x += widths[i];
    }
    if (inBold) canvas.SelectFont(regular);
    return x;
}

void CEntryFormPage::BeginJob(CReportFrame& frame) {
    // The fields are read once for the whole job. Without a source they keep their defaults.
    m_fields = m_source ? m_source() : CEntryFormFields{};
    auto font = [&](int size, int weight, int width = 0, bool italic = false) {
        CFontSpec spec;
        spec.face = "Ariel";
        spec.height = frame.UnitHeight(size);
        spec.width = width ? frame.UnitWidth(width) : 0;
        spec.weight = weight;
        spec.italic = italic;
        return spec;
    };
    m_caption = font(100, 400);
    // The regular and bold text fonts share one height because DrawRichLine mixes them on a line
    // at the same y.
    m_text = font(117, 400);
    m_textBold = font(117, 700);
    m_region = font(150, 400);
    m_italic = font(150, 400, 0, true);
    m_condensed = font(150, 700, 85);
    m_heading = font(150, 700, 120);
    m_data = font(233, 700);
    m_title = font(300, 700, 240);
    // A page whose usable area ends above 12215 units is short.
    m_short = frame.Bottom() < frame.UnitY(12215);
}

bool CEntryFormPage::LayOutPage(CReportFrame& frame, int) {
    // Without a canvas nothing is drawn, yet the result is the same.
    if (CCanvas* canvas = frame.Canvas()) Draw(frame, *canvas);
    return true;
}

void CEntryFormPage::Draw(CReportFrame& frame, CCanvas& canvas) {
    // The anchors depend on the page being short; R is the top of the first row of class boxes,
    // which follow 250 apart.
    const int T = FirstRule(m_short);
    const int A = AgentRule(m_short);
    const int B = LowerRule(m_short);
    const int R = B + 1525;
    auto X = [&](int n) { return frame.UnitX(n); };
    auto Y = [&](int n) { return frame.UnitY(n); };
    // A thin rule can round to zero on a coarse device, so the pen is kept at one device unit or
    // more.
    auto pen = [&](int n) { return std::max(frame.UnitWidth(n), 1); };
    auto rule = [&](int x1, int y1, int x2, int y2, int width = 8) {
        canvas.Line(X(x1), Y(y1), X(x2), Y(y2), ESysColor::WindowText, pen(width));
    };
    // Empty texts are skipped, so a field without a value leaves its place on the form blank.
    auto text = [&](const CFontSpec& font, int x, int y, const std::string& s) {
        if (s.empty()) return;
        canvas.SelectFont(font);
        canvas.TextOut(X(x), Y(y), s);
    };
    auto centred = [&](const CFontSpec& font, int x, int y, const std::string& s) {
        if (s.empty()) return;
        canvas.SelectFont(font);
        canvas.TextOut(X(x) - canvas.TextWidth(s) / 2, Y(y), s);
    };
    auto box = [&](int x, int y, const std::string& caption) {
        canvas.Rectangle({X(x), Y(y), X(x + 120), Y(y + 120)}, ESysColor::WindowText, pen(8));
        text(m_caption, x + 190, y, caption);
    };
    // The line starts where the measured caption ends, so a longer caption shortens the line and
    // does not run into it. The gap is counted down from the caption's top.
    auto blank = [&](int x, int y, int right, int gap, const std::string& caption) {
        canvas.SelectFont(m_caption);
        canvas.TextOut(X(x), Y(y), caption);
        const int end = X(x) + canvas.TextWidth(caption);
        canvas.Line(end, Y(y + gap), X(right), Y(y + gap), ESysColor::WindowText, pen(8));
    };
    const CEntryFormFields& f = m_fields;
    auto setting = [&](const CImplementerText& t) { return ImplementerText(m_settings, t); };

    canvas.SetTextColor(ESysColor::WindowText);
    // Entry texts and check marks lie close to or over rules and boxes; an opaque text background
    // would wipe those out.
    canvas.SetTextOpaque(false);

    // Rules and edges.
    for (int i = 0; i < 9; ++i) rule(kLeft, T + 400 * i, kRight, T + 400 * i);
    for (int y : {A, A + 675, A + 1075, B}) rule(kLeft, y, kRight, y);
    rule(kLeft, T, kLeft, B);
    rule(kRight, T, kRight, B);

    // Captions of the first block, just below their rules.
    struct CCaption {
        int row;
        int x;
        const char* text;
    };
    static const CCaption kCaptions[] = {
        {0, kLeft, "NAME OF CAT (No titles, 35 characters maximum)"},
        {1, kLeft, "OSR REGISTRATION # ONLY - See above \"WARNING\"."},
        {1, 4800, "BIRTHDATE"},
        {1, 7500, "SEX"},
        {1, 8550, "EYE COLOR"},
        {2, kLeft, "COLOR CLASS # (see Show Rules-Champ. Breeds/Div. & Colors)"},
        {2, 4500, "BREED"},
        {2, 7300, "COLOR DESCRIPTION"},
        {3, kLeft, "SIRE (Use titles, 40 characters maximum). Not required for HHP entry."},
        {4, kLeft, "DAM (Use titles, 40 characters maximum). Not required for HHP entry."},
        {5, kLeft, "BREEDER (40 characters maximum)"},
        {5, 5400, "EMAIL ADDRESS OF OWNER/LESSEE"},
        {6, kLeft, "OWNER/LESSEE (40 characters maximum)"},
        {6, 6600, "PHONE:"},
        {6, 7200, "("},
        {6, 7275, "AREA CODE"},
        {6, 7920, ")"},
        {6, 8250, "NUMBER"},
        {7, kLeft, "STREET ADDRESS FOR OWNER/LESSEE LISTED ABOVE"},
        {7, 4725, "CITY"},
        {7, 6500, "STATE/PROVINCE/NATION"},
        {7, 8550, "ZIP/POSTAL CODE"},
        {8, kLeft, "NAME OF CLUB/SHOW"},
        {8, 5100, "LOCATION OF SHOW"},
        {8, 8100, "DATE OF SHOW"},
    };
    for (const CCaption& c : kCaptions) text(m_caption, c.x, T + 400 * c.row + 20, c.text);
    // These labels stand above their rule, each just left of its part of the birth date: MO at
    // 4240 before the month at 4500, DAY at 4915 before 5250, YR at 5625 before 5925.
    text(m_caption, 4240, T + 400 - 110, "MO");
    text(m_caption, 4915, T + 400 - 110, "/ DAY");
    text(m_caption, 5625, T + 400 - 110, "/ YR");

    // Agent block.
    // Between the show row's captions (T + 3220, 115 high) and A: the
    // heading, then the two paragraph lines 140 apart. A short page has 150
    // units less, too few for the heading's own line, so there it stands in
    // the caption row, between the club and the location captions.
    if (m_short)
        text(m_heading, 1875, T + 400 * 8 + 20, "AGENT INFORMATION");
    else
        text(m_heading, 750, T + 400 * 8 + 135, "AGENT INFORMATION");
    // Both lines are centred on 5100, the middle of the form: 1500 to 8700, then 2400 to 7800.
    DrawRichLine(canvas, m_text, m_textBold, X(1500), Y(A - 300), X(8700), setting(kEntryFormAgentRule[0]));
    DrawRichLine(canvas, m_text, m_textBold, X(2400), Y(A - 160), X(7800), setting(kEntryFormAgentRule[1]));
    text(m_caption, 750, A + 20, "AGENT (40 characters maximum)");
    text(m_caption, 6825, A + 20, "PHONE:");
    text(m_caption, 7425, A + 20, "(");
    text(m_caption, 7500, A + 20, "AREA CODE");
    text(m_caption, 8145, A + 20, ")");
    text(m_caption, 8475, A + 20, "NUMBER");
    text(m_caption, 750, A + 695, "AGENT'S STREET ADDRESS");
    text(m_caption, 4725, A + 695, "CITY");
    text(m_caption, 6500, A + 695, "STATE/PROVINCE/NATION");
    text(m_caption, 8550, A + 695, "ZIP/POSTAL CODE");

    // Region block.
    text(m_caption, 600, B + 380, "CIRCLE REGION #");
    text(m_caption, 600, B + 500, "AND/OR AREA");
    text(m_caption, 600, B + 620, "OF REDSIDENCE");
    static const char* const kAreas[8][2] = {{"NORTH", "ATLANTIC"}, {"NORTH", "WEST"}, {"GULF", "SHORE"},
                                             {"GREAT", "LAKES"},    {"SOUTH", "WEST"}, {"MID", "WEST"},
                                             {"SOUTHERN", ""},      {"JAPAN", ""}};
    for (int i = 0; i < 8; ++i) {
        const int x = 2300 + 900 * i;
        // The area's name under its number, so that the circle drawn around
        // a region holds both (and the names keep clear of the send-to row).
        text(m_region, x, B + 400, std::to_string(i + 1));
        centred(m_caption, x + 50, B + 600, kAreas[i][0]);
        centred(m_caption, x + 50, B + 720, kAreas[i][1]);
    }
    text(m_region, 9200, B + 400, "INTL");

    // Header.
    if (!m_logo.IsEmpty()) m_logo.Draw(canvas, X(1050), Y(450), frame.UnitWidth(1000), frame.UnitHeight(1000));
    text(m_heading, 2775, 500, "THE OSTREAL, INC.");
    text(m_heading, 4575, 800, "OFFICIAL");
    text(m_title, 2700, 1100, "SHOW ENTRY FORM");
    text(m_condensed, 1875, T - 565, "AVOID ERRORS - TYPE OR PRINT (Entry clerk will call collect for clarifications)");

    // The clerk's box.
    text(m_textBold, 8360, 335, "Entry Clerk Use Only");
    blank(8215, 635, kRight, 100, "Exhibitor # ");
    blank(8215, 935, kRight, 100, "Entry # ");
    blank(8215, 1235, kRight, 100, "Catalog # ");
    // Just the left and bottom sides are drawn, as the outer frame's edges at 300 and 9750 close
    // the box.
    rule(8175, 300, 8175, 1450, 18);
    rule(8175, 1450, 9750, 1450, 18);

    // The warning paragraph; its last line keeps its natural width.
    for (int i = 0; i < 7; ++i)
        DrawRichLine(canvas, m_text, m_textBold, X(kLeft), Y(1550 + 170 * i), i < 6 ? X(kRight) : 0,
                     setting(kEntryFormWarning[i]));

    // Send-to.
    text(m_textBold, 2775, B + 100, "SEND CONFIRMATION TO:  (Check One)");
    box(5300, B + 100, "OWNER/LESSEE");
    box(6700, B + 100, "AGENT");
    box(7600, B + 100, "EMAIL");

    // Classes and special requests.
    text(m_textBold, 3450, B + 1050, "CAT TO BE ENTERED IN:  (Check Proper Class)");
    text(m_textBold, 525, B + 1300, "NON-CHAMPIONSHIP");
    text(m_textBold, 2925, B + 1300, "CHAMPIONSHIP");
    text(m_textBold, 5100, B + 1300, "PREMIERSHIP");
    text(m_textBold, 7125, B + 1300, "SPECIAL REQUESTS (Optional)");
    static const char* const kNonChamp[] = {"KITTEN",        "PROVISIONAL BREED", "MISCELLANEOUS BREED",
                                            "HOUSEHOLD PET", "EXHIBITION ONLY",   "AOV"};
    static const char* const kChamp[] = {"NOVICE", "OPEN", "CHAMPION", "GRAND CHAMPION"};
    static const char* const kPrem[] = {"OPEN", "PREMIER", "GRAND PREMIER"};
    static const char* const kRequests[] = {"DOUBLE CAGE ",   "SALES CAGE ", "GROOMING SPACE ",
                                            "SECURITY CAGE ", "END OF ROW ", "BENCHING "};
    // A box's place in its column fixes where its mark goes: "HOUSEHOLD PET" is fourth, at R +
    // 750, and kClassMarks gives its class a dy of 750. Reordering these captions means changing
    // that table too.
    for (int i = 0; i < 6; ++i) box(525, R + 250 * i, kNonChamp[i]);
    for (int i = 0; i < 4; ++i) box(2925, R + 250 * i, kChamp[i]);
    for (int i = 0; i < 3; ++i) box(5100, R + 250 * i, kPrem[i]);
    for (int i = 0; i < 6; ++i) blank(7125, R + 250 * i, kRight, 100, kRequests[i]);

    // Declaration and signature.
    DrawRichLine(canvas, m_text, m_textBold, X(kLeft), Y(B + 3000), X(kRight), setting(kEntryFormDeclaration[0]));
    DrawRichLine(canvas, m_text, m_textBold, X(kLeft), Y(B + 3170), 0, setting(kEntryFormDeclaration[1]));
    DrawRichLine(canvas, m_text, m_textBold, X(kLeft), Y(B + 3340), 0, setting(kEntryFormDeclaration[2]));
    DrawRichLine(canvas, m_text, m_textBold, X(kLeft), Y(B + 3510), 0, setting(kEntryFormDeclaration[3]));
    canvas.SelectFont(m_text);
    blank(1370, B + 3750, kRight, 100, "SIGNATURE OF OWNER: ");
    text(m_italic, 3050, B + 3870,
         "(If owner is under 18 yrs. of age, this blank must be signed by owner's parent or guardian.)");

    // The entry's texts, on the line above each rule.
    const int d = T - 260;
    const EClass cls = m_fields.competitiveClass;
    // An entry text stands above the rule whose caption is below it. The sire starts at d + 1200 =
    // T + 940 and, 233 high, ends at T + 1173, clear of rule 3 at T + 1200.
    text(m_data, kLeft, d, f.name);
    text(m_data, kLeft, d + 400, f.registration);
    text(m_data, 4500, d + 400, f.birthMonth);
    text(m_data, 5250, d + 400, f.birthDay);
    text(m_data, 5925, d + 400, f.birthYear);
    centred(m_data, 7400, d + 400, f.sex);
    centred(m_data, 8850, d + 400, f.eyeColor);
    text(m_data, kLeft, d + 800, f.colorClass);
    centred(m_data, 4300, d + 800, f.breed);
    // A description over 25 characters changes to the smaller condensed font with a center further
    // right. It starts lower, at T + 610 and not T + 540, to stay near the same rule.
    if (f.color.size() <= 25)
        centred(m_data, 7350, d + 800, f.color);
    else
        centred(m_condensed, 7900, T + 610, f.color);
    text(m_data, kLeft, d + 1200, f.sire);
    text(m_data, kLeft, d + 1600, f.dam);
    // An empty breeder is filled with the owner's name, in line with the "B/O:" line of the entry
    // block; a household pet's stays blank.
    text(m_data, kLeft, d + 2000, f.breeder.empty() && cls != EClass::Hhp ? f.owner : f.breeder);
    text(m_data, 5400, d + 1980, f.ownerEmail);
    text(m_data, kLeft, d + 2400, f.owner);
    text(m_data, 7350, d + 2400, f.ownerAreaCode);
    text(m_data, 8070, d + 2400, f.ownerPhone);
    text(m_data, kLeft, d + 2800, f.ownerStreet);
    text(m_data, 4725, d + 2800, f.ownerCity);
    text(m_data, 7200, d + 2800, f.ownerState);
    centred(m_data, 8700, d + 2800, f.ownerPostalCode);
    // At 233 high the agent's name ends at A + 648 and the address at A + 1048, just above the
    // rules at A + 675 and A + 1075.
    text(m_data, 600, A + 415, f.agent);
    text(m_data, 7600, A + 415, f.agentAreaCode);
    text(m_data, 8320, A + 415, f.agentPhone);
    text(m_data, 600, A + 815, f.agentStreet);
    text(m_data, 4725, A + 815, f.agentCity);
    text(m_data, 7200, A + 815, f.agentState);
    centred(m_data, 8700, A + 815, f.agentPostalCode);

    // Marks.
    if (frame.IsPreview() && m_fields.hasSavedEntry) {
        // These numbers show in the preview of a saved entry; on paper the clerk's blanks stay
        // empty. Each stands 55 units above the top of its caption, as 580 does to 635.
        text(m_condensed, 9100, 580, std::to_string(m_fields.exhibitorNumber));
        text(m_condensed, 9100, 880, std::to_string(m_fields.entryPosition));
        text(m_condensed, 9100, 1180, std::to_string(m_fields.catalogNumber));
    }
    // Each mark is 40 units above the top of its caption, in the order of kRequests; the sixth
    // line takes the benching name instead of a YES.
    const std::pair<bool, int> kRequestMarks[] = {{f.doubleCage, R - 40},
                                                  {f.salesCage, R + 210},
                                                  {f.groomingSpace, R + 460},
                                                  {f.securityCage, R + 710},
                                                  {f.endOfRow, R + 960}};
    for (const auto& [marked, y] : kRequestMarks)
        if (marked) text(m_condensed, 8700, y, "YES");
    centred(m_condensed, 8700, R + 1180, f.benchWith);

    // Each X is 5 units right of its box's left edge and 30 above its top, so it moves with the
    // box calls above.
    switch (m_fields.sendTo) {
        case ESendTo::Owner: text(m_condensed, 5305, B + 70, "X"); break;
        case ESendTo::Agent: text(m_condensed, 6705, B + 70, "X"); break;
        case ESendTo::Email: text(m_condensed, 7605, B + 70, "X"); break;
    }

    struct CClassMark {
        EClass cls;
        int x;
        int dy;
    };
    // Each class is listed once, so at most one box is marked, and a class not listed marks none.
    // The three AOV classes share the last box of the first column.
    static const CClassMark kClassMarks[] = {
        {EClass::Kitten, 530, 0},       {EClass::Provisional, 530, 250}, {EClass::Miscellaneous, 530, 500},
        {EClass::Hhp, 530, 750},        {EClass::Exhibition, 530, 1000}, {EClass::NoviceChamp, 2930, 0},
        {EClass::OpenChamp, 2930, 250}, {EClass::Champion, 2930, 500},   {EClass::GrandChampion, 2930, 750},
        {EClass::OpenPrem, 5105, 0},    {EClass::Premier, 5105, 250},    {EClass::GrandPremier, 5105, 500},
        {EClass::AovPrem, 530, 1250},   {EClass::AovChamp, 530, 1250},   {EClass::AovKitten, 530, 1250},
    };
    for (const CClassMark& m : kClassMarks)
        if (m.cls == cls) text(m_condensed, m.x, B + 1500 + m.dy, "X");

    const int region = m_fields.region;
    if (region >= 1 && region <= 8) {
        // Region 3 gives an ellipse from 3800 to 4500, whose middle, 4150, is also where the area
        // names are centred: 2300 + 900 * 2 + 50. Region 9 has its own ellipse around INTL, and
        // other values draw none.
        const int x = 1100 + 900 * region;
        canvas.Ellipse({X(x), Y(B + 350), X(x + 700), Y(B + 1050)}, ESysColor::WindowText);
    } else if (region == 9) {
        canvas.Ellipse({X(9000), Y(B + 300), X(9700), Y(B + 1000)}, ESysColor::WindowText);
    }

    canvas.Rectangle({X(450), Y(300), X(9750), Y(B + 4090)}, ESysColor::WindowText, pen(36));
}

std::unique_ptr<CReportPage> MakeEntryFormPage(CReportData& data) {
    // The empty bitmap stands in for a missing logo, and Draw then skips it. Being static, it
    // outlives the page even if the page keeps a reference to it.
    static const CDIB kNoLogo;
    return std::make_unique<CEntryFormPage>(data.EntryFormSource(), data.Settings(),
                                            data.Logo() ? *data.Logo() : kNoLogo);
}
