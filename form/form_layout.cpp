/*
 * Gives each field of the form its place, font, flags and neighbours for one scaling. LayOutFields
 * lists the places in form units and passes them to the helpers of a local builder, which scale
 * the rectangles and fill a shape. Every shape ends in Put, which merges in the limits of the
 * binding table, carries over the hidden flag and then defines the field. That flag is read from
 * the field itself before it is redefined, so a new layout has to run over the same array as the
 * last one. The neighbours given here form the chains of previous and next fields.
 */
#include "form/form_layout.h"

#include "form/field_binding.h"

namespace {
constexpr unsigned D = kFieldDisplayOnly;
constexpr unsigned A = kFieldAutoAdvance;
constexpr unsigned B = kFieldBackToPrevious;
constexpr unsigned M = kFieldMoney;
constexpr unsigned G = kFieldGray;

class CLayout {
public:
    // Only references are kept, so the array, scaling and fonts must outlive the builder. The line
    // height is added to scaled positions as it stands, so it must already be in device units.
    CLayout(CFieldArray& fields, const CFormScaling& s, const CRoleFonts& fonts)
        : m_fields(fields), m_s(s), m_fonts(fonts), m_h(s.lineHeight) {}

    // A field of the binding table: its length and its kind of text come
    // from there, flags are the keys' habits (auto advance, back).
    void Text(EFormField n, int x, int y, int width, unsigned flags, EFormField previous, EFormField next) {
        // The length of 0 only holds the place: Put overwrites it from the binding table, so a
        // field without a row there would keep 0.
        CFieldShape shape = Shape(0, EFieldAlign::Left, flags, m_fonts.field, previous, next);
        // The right edge is the scaled sum, not a scaled width added to a scaled left edge, so
        // fields that meet at the same unit also meet at the same pixel. The height is one text
        // line and does not follow the form units.
        shape.frame = {m_s.X(x), m_s.Y(y), m_s.X(x + width), m_s.Y(y) + m_h};
        shape.textRect = shape.frame;
        Put(n, shape);
    }

    void Centred(EFormField n, int cx, int y, int width) {
        CFieldShape shape = Shape(0, EFieldAlign::Centre, 0, m_fonts.field, kNone, kNone);
        // Halves are whole numbers: 88 wide around 584 gives 540 to 628, and an odd width would
        // lose a unit.
        shape.frame = {m_s.X(cx - width / 2), m_s.Y(y), m_s.X(cx + width / 2), m_s.Y(y) + m_h};
        shape.textRect = shape.frame;
        Put(n, shape);
    }

    void Button(EFormField n, int cx, int y, int width) {
        CFieldShape shape = Shape(26, EFieldAlign::Centre, D | kFieldButton, m_fonts.field, kNone, kNone);
        // The frame stands a quarter line above the text and about a thirteenth of a line below
        // it, rounded to nearest: for a line of 26 that is 6 above and 33 / 13 = 2 below.
        shape.frame = {m_s.X(cx - width / 2), m_s.Y(y) - m_h / 4, m_s.X(cx + width / 2),
                       m_s.Y(y) + m_h + (m_h + 7) / 13};
        // The text keeps 6 units clear at each side: a width of 120 leaves 108, or 54 each way
        // from the centre.
        shape.textRect = {m_s.X(cx - (width - 12) / 2), m_s.Y(y), m_s.X(cx + (width - 12) / 2), m_s.Y(y) + m_h};
        Put(n, shape);
    }

    void Value(EFormField n, int x, int y, int width, int valueWidth) {
        CFieldShape shape = Shape(4, EFieldAlign::Right, D | G, m_fonts.field, kNone, kNone);
        shape.frame = {m_s.X(x), m_s.Y(y), m_s.X(x + width), m_s.Y(y) + m_h};
        // The frame spans the whole row while the text gets only the last valueWidth units, so
        // numbers of different length line up at the right edge.
        shape.textRect = {m_s.X(x + width - valueWidth), m_s.Y(y), m_s.X(x + width), m_s.Y(y) + m_h};
        Put(n, shape);
    }

    void Circle(EFormField n, int x, int y, int width, int height) {
        CFieldShape shape = Shape(1, EFieldAlign::Centre, D, m_fonts.caption, kNone, kNone);
        shape.frame = {m_s.X(x), m_s.Y(y), m_s.X(x + width), m_s.Y(y + height)};
        shape.textRect = shape.frame;
        Put(n, shape);
    }

    // A box and the larger frame around it that takes the mouse; a frame
    // height of 0 is the box's height. Without a font: the field font for
    // an editable box, the panel font for a gray display-only one, the
    // mark font for the others.
    void Box(EFormField n, int x, int y, int width, int height, int frameX, int frameWidth, int frameHeight, int max,
             EFieldAlign align, unsigned flags, const CFontSpec* font, EFormField previous, EFormField next) {
        // The choice looks at the flags passed in, before Put adds those of the binding table; a
        // field that is display-only through the table alone would get the field font here.
        if (!font) font = !(flags & D) ? &m_fonts.field : (flags & G) ? &m_fonts.panel : &m_fonts.mark;
        CFieldShape shape = Shape(max, align, flags, *font, previous, next);
        if (frameHeight == 0) frameHeight = height;
        // The 1 is taken off after scaling, so the frame starts one device pixel above the box at
        // any scale.
        shape.frame = {m_s.X(frameX), m_s.Y(y) - 1, m_s.X(frameX + frameWidth), m_s.Y(y + frameHeight)};
        shape.textRect = {m_s.X(x), m_s.Y(y), m_s.X(x + width), m_s.Y(y + height)};
        Put(n, shape);
    }

    // A mark box: centred, display-only, its frame starting at its box.
    void Mark(EFormField n, int x, int y, int size, int frameWidth, int frameHeight, unsigned flags) {
        // The length of 1 stands only for a mark without a row in the binding table; with a row,
        // Put takes the table's length.
        Box(n, x, y, size, size, x, frameWidth, frameHeight, 1, EFieldAlign::Centre, D | flags, nullptr, kNone, kNone);
    }

private:
    static constexpr EFormField kNone = EFormField::None;

    // Leaves frame and textRect to the caller, which must set both before Put. Neighbours are
    // stored as field numbers, None included.
    CFieldShape Shape(int max, EFieldAlign align, unsigned flags, const CFontSpec& font, EFormField previous,
                      EFormField next) {
        CFieldShape shape;
        shape.maxLength = max;
        shape.align = align;
        shape.flags = flags;
        shape.font = font;
        shape.previous = FieldNumber(previous);
        shape.next = FieldNumber(next);
        return shape;
    }

    // A field hidden by the show's fees stays hidden across a new layout.
    // A field of the binding table takes its limits from there.
    void Put(EFormField n, CFieldShape shape) {
        // The table's length replaces the caller's, but its flags are added, so habits such as
        // auto advance survive.
        if (const CFieldBinding* row = FieldBindingOf(n)) {
            shape.maxLength = row->limits.maxLength;
            shape.flags |= row->limits.flags;
        }
        // The number is used as an index unchecked, so n must lie within the array's slots.
        CRoskField& field = m_fields[static_cast<std::size_t>(FieldNumber(n))];
        shape.flags |= field.Flags() & kFieldHidden;
        field.Define(shape);
    }

    CFieldArray& m_fields;
    const CFormScaling& m_s;
    const CRoleFonts& m_fonts;
    int m_h;
};
}  // namespace

void LayOutFields(CFieldArray& f, const CFormScaling& s, const CRoleFonts& fonts) {
    CLayout l(f, s, fonts);
    // The neighbours are set by hand and need not mirror each other. Forward, Registration leads
    // to Name, the birth date and then Sire, passing over ColorClass; backward, Sire leads to
    // ColorClass and from there to BirthYear. After the owner's fields come BenchWith, Note and
    // the agent's fields, and AgentPostalCode closes the ring at Registration.
    l.Text(EFormField::Name, 8, 8, 752, 0, EFormField::Registration, EFormField::BirthMonth);
    l.Text(EFormField::Registration, 8, 58, 228, 0, EFormField::None, EFormField::Name);
    // Month, day and year act as one entry: the first two advance by themselves and the last two
    // step back.
    l.Text(EFormField::BirthMonth, 288, 58, 36, A, EFormField::Name, EFormField::BirthDay);
    l.Text(EFormField::BirthDay, 376, 58, 36, A | B, EFormField::BirthMonth, EFormField::BirthYear);
    l.Text(EFormField::BirthYear, 454, 58, 68, B, EFormField::BirthDay, EFormField::Sire);
    l.Centred(EFormField::Sex, 584, 58, 88);
    l.Centred(EFormField::EyeColor, 716, 58, 160);
    l.Text(EFormField::ColorClass, 8, 108, 96, 0, EFormField::BirthYear, EFormField::Sire);
    l.Centred(EFormField::Breed, 320, 108, 240);
    l.Centred(EFormField::Color, 620, 108, 352);
    l.Text(EFormField::Sire, 8, 158, 752, 0, EFormField::ColorClass, EFormField::Dam);
    l.Text(EFormField::Dam, 8, 208, 752, 0, EFormField::Sire, EFormField::Breeder);
    l.Text(EFormField::Breeder, 8, 258, 442, 0, EFormField::Dam, EFormField::OwnerAreaCode);
    l.Text(EFormField::OwnerEmail, 454, 258, 340, 0, EFormField::OwnerPostalCode, EFormField::BenchWith);
    l.Text(EFormField::Owner, 8, 308, 516, 0, EFormField::OwnerAreaCode, EFormField::OwnerStreet);
    l.Text(EFormField::OwnerAreaCode, 568, 308, 48, A, EFormField::Breeder, EFormField::OwnerPhone);
    l.Text(EFormField::OwnerPhone, 640, 308, 158, B, EFormField::OwnerAreaCode, EFormField::Owner);
    l.Text(EFormField::OwnerStreet, 8, 358, 328, 0, EFormField::OwnerPhone, EFormField::OwnerCity);
    l.Text(EFormField::OwnerCity, 344, 358, 252, 0, EFormField::OwnerStreet, EFormField::OwnerState);
    l.Text(EFormField::OwnerState, 600, 358, 36, 0, EFormField::OwnerCity, EFormField::OwnerPostalCode);
    l.Text(EFormField::OwnerPostalCode, 650, 358, 136, 0, EFormField::OwnerState, EFormField::OwnerEmail);
    l.Text(EFormField::Agent, 16, 408, 508, 0, EFormField::OwnerPostalCode, EFormField::AgentAreaCode);
    l.Text(EFormField::AgentAreaCode, 568, 408, 48, A, EFormField::Agent, EFormField::AgentPhone);
    l.Text(EFormField::AgentPhone, 640, 408, 148, B, EFormField::AgentAreaCode, EFormField::AgentStreet);
    l.Text(EFormField::AgentStreet, 16, 458, 320, 0, EFormField::AgentPhone, EFormField::AgentCity);
    l.Text(EFormField::AgentCity, 344, 458, 252, 0, EFormField::AgentStreet, EFormField::AgentState);
    l.Text(EFormField::AgentState, 600, 458, 36, 0, EFormField::AgentCity, EFormField::AgentPostalCode);
    l.Text(EFormField::AgentPostalCode, 650, 458, 136, 0, EFormField::AgentState, EFormField::Registration);
    l.Text(EFormField::BenchWith, 428, 744, 360, 0, EFormField::OwnerPostalCode, EFormField::Note);

    constexpr EFormField kNone = EFormField::None;
    int line = 0;
    // Rows follow the order of the field numbers, 24 units apart: 644, 668 and so on. A field
    // added inside this range moves the ones after it down.
    for (EFormField n : CFieldRange(EFormField::DoubleCage, EFormField::EndOfRow))
        l.Box(n, 728, 644 + 24 * line++, 64, 10, 570, 210, 10, 0, EFieldAlign::Centre, D, nullptr, kNone, kNone);
    // At scale 1 the signature box starts 10 units further right and uses the caption font;
    // otherwise the null font makes Box pick the mark font.
    const bool vga = s.scale == 1;
    l.Box(EFormField::Signed, vga ? 230 : 220, 780, 300, 10, 20, 770, 10, 0, EFieldAlign::Centre, D,
          vga ? &fonts.caption : nullptr, kNone, kNone);

    // Steps of 72 with circles of 66 leave gaps of 6: region 1 starts at 140, region 8 at 644. The
    // international circle takes the next step, 716, but sits 18 units higher.
    for (int region = 1; region <= 8; ++region) l.Circle(RegionCircle(region), 140 + 72 * (region - 1), 536, 66, 66);
    l.Circle(EFormField::RegionInternational, 716, 518, 66, 66);

    l.Mark(EFormField::SendToOwner, 378, 510, 14, 140, 18, 0);
    l.Mark(EFormField::SendToAgent, 552, 510, 14, 90, 18, 0);
    l.Mark(EFormField::SendToEmail, 652, 510, 14, 90, 18, 0);

    struct CClassBox {
        EFormField field;
        int x, y;
    };
    using F = EFormField;
    // A class field without a row here stays undefined, which is why ClearGroup tests for it
    // before touching a box.
    constexpr CClassBox kClassBoxPlaces[] = {
        {F::ClassKitten, 10, 645},        {F::ClassProvisional, 10, 669}, {F::ClassMiscellaneous, 10, 693},
        {F::ClassHhp, 10, 717},           {F::ClassExhibition, 10, 741},  {F::ClassNoviceChamp, 218, 645},
        {F::ClassOpenChamp, 218, 669},    {F::ClassChampion, 218, 693},   {F::ClassGrandChampion, 218, 717},
        {F::ClassAovChamp, 218, 741},     {F::ClassOpenPrem, 406, 645},   {F::ClassPremier, 406, 669},
        {F::ClassGrandPremier, 406, 693}, {F::ClassAovPrem, 406, 717},
    };
    for (const CClassBox& box : kClassBoxPlaces) l.Mark(box.field, box.x, box.y, 14, 140, 18, 0);

    l.Box(EFormField::Note, 876, 772, 324, 26, 810, 400, 26, 0, EFieldAlign::Left, G, nullptr, EFormField::Due,
          EFormField::Agent);

    // Buttons are numbered in a row from ClearButton, so these positions follow that order; the
    // wider step from 160 to 230 sets the last two apart.
    const int buttonYs[] = {10, 60, 110, 160, 230, 280};
    for (int i = 0; i < 6; ++i) l.Button(FieldAfter(EFormField::ClearButton, i), s.ButtonCentreX(), buttonYs[i], 120);

    for (const CValueFieldRow& row : kValueFields) {
        const bool money = row.field == EFormField::TotalPaid || row.field == EFormField::TotalDue;
        const int valueWidth = money ? s.moneyWidth : s.countWidth;
        l.Value(row.field, s.panelX, row.y, s.panelWidth, valueWidth);
    }

    // Pairs with kFeeMarks by position, so there must be a number for every mark there. The last
    // two are out of order: the thirteenth mark stands at 650, above the twelfth at 676.
    constexpr int kFeeBoxYs[] = {352, 376, 400, 424, 448, 494, 520, 546, 572, 598, 624, 676, 650};
    int box = 0;
    for (EFormField n : kFeeMarks) l.Mark(n, 810, kFeeBoxYs[box++], 18, 130, 22, G);

    // Gray but not display-only, so Paid and Due can be edited and get the field font. Moving
    // forward from BenchWith skips them; they are reached backward from Note, through Due to Paid.
    l.Box(EFormField::Paid, 876, 708, s.paidWidth, 26, 810, 200, 26, 0, EFieldAlign::Left, G, nullptr,
          EFormField::BenchWith, EFormField::Due);
    l.Box(EFormField::Due, 876, 740, s.paidWidth, 26, 810, 200, 26, 0, EFieldAlign::Left, G, nullptr, EFormField::Paid,
          EFormField::Note);
    // The text fills the 30 units right after the text box of ConfirmPaid, from 1070 + paidWidth
    // to 1100 + paidWidth.
    l.Value(EFormField::ConfirmCount, 1100 + s.paidWidth, 708, 0, 30);
    // The font is named because gray and display-only together would otherwise give the panel
    // font.
    l.Box(EFormField::ConfirmPaid, 1070, 708, s.paidWidth, 26, 1100, 200, 26, 6, EFieldAlign::Left, D | M | G,
          &fonts.field, kNone, kNone);
    l.Box(EFormField::ConfirmDue, 1070, 740, s.paidWidth, 26, 1100, 200, 26, 6, EFieldAlign::Left, D | M | G,
          &fonts.field, kNone, kNone);
}
