/*
 * Shows one exhibitor with the totals over their entries, and the details of the entry selected in
 * the list. The constructor finds the exhibitor through the entries and closes the dialog at once
 * if there is none; otherwise it computes the layout and fills the list. Texts works out each
 * string and its place afresh from the entries, and Draw only paints them, so a payment shows at
 * the next drawing. Clicks and prepared answers meet in Press and DoubleClick, which set the
 * chosen entry or the "all" flag before closing; Pay leaves the dialog open.
 */
#include "dialogs/exhibitor_info_dlg.h"

#include <algorithm>
#include <cmath>

#include "app/document.h"
#include "dialogs/input_dlg.h"
#include "dialogs/payment.h"
#include "dialogs/push_button.h"
#include "model/breeds.h"
#include "model/cat.h"
#include "model/class_code.h"
#include "model/colors.h"
#include "model/name_order.h"
#include "model/people.h"
#include "platform/format.h"
#include "platform/host.h"

namespace {
const char* CaptionOf(EExhibitorButton button) {
    switch (button) {
        case EExhibitorButton::Pay: return "&Pay";
        case EExhibitorButton::Done: return "&Done";
        case EExhibitorButton::Select: return "&Select";
        case EExhibitorButton::All: return "&All";
    }
    return "";
}

const char* FeeKindText(EFeeKind kind) {
    switch (kind) {
        case EFeeKind::First: return "1st";
        case EFeeKind::Second: return "2nd";
        case EFeeKind::Additional: return "Addl.";
        case EFeeKind::Hhp: return "HHP";
        case EFeeKind::Special: return "Special";
        default: return "";
    }
}

char RegionDigit(int region) {
    // Tested first, because the range check below would let 9 through as the digit '9'. Regions 1
    // to 8 give their digit, anything else '0'.
    if (region == 9) return 'I';
    if (region < 1 || region > 9) return '0';
    return static_cast<char>('0' + region);
}

std::string Money(const CMoney& amount) { return MoneyText(CentsOf(amount)); }

// A note that begins with "*" goes on the owner line, any other after the
// amounts.
std::string StarNote(const CCat& entry) {
    const std::string note = entry.Note();
    return !note.empty() && note[0] == '*' ? note.substr(1) : std::string();
}
std::string PlainNote(const CCat& entry) {
    const std::string note = entry.Note();
    return !note.empty() && note[0] == '*' ? std::string() : note;
}

// Gives an empty text when both parts are 0, and only the prefix with its dash when the serial is
// 0. The serial is padded to six digits, so 1234 ends the text as "001234".
std::string RegistrationText(const CCat& entry) {
    const std::uint16_t prefix = entry.RegistrationPrefix();
    if (prefix == 0 && entry.RegistrationSerial() == 0) return {};
    const std::string head = Format("%4.4u%s-", ClassNumber(prefix), ClassLetterText(prefix));
    if (entry.RegistrationSerial() == 0) return head;
    return head + Format("%.6ld", static_cast<long>(entry.RegistrationSerial()));
}
}  // namespace

CExhibitorInfoDlg::CExhibitorInfoDlg(CHost& host, const std::vector<CCat*>& entries, const CPeople& people,
                                     CRoskDoc& document, const CDialogScale& scale, std::function<bool()> save)
    : m_host(host),
      m_entries(entries),
      m_people(people),
      m_document(document),
      m_scale(scale),
      m_save(std::move(save)),
      m_list(scale.lineHeight + 4, scale.listWidth, scale.font, true) {
    // The first entry of fee kind First names the exhibitor by its owner; without one the front
    // entry does.
    const CCat* first = nullptr;
    for (const CCat* entry : m_entries)
        if (entry && entry->FeeKind() == EFeeKind::First) {
            first = entry;
            break;
        }
    if (!first && !m_entries.empty()) first = m_entries.front();
    if (first) m_exhibitor = m_people.FindById(first->Owner());
    if (!m_exhibitor) {
        // Closing here leaves the layout unmade and the list empty, so the caller has to check
        // that the dialog is open before showing it.
        m_host.SetStatusText(kNotFound);
        Close(EDialogResult::Cancel);
        return;
    }
    MakeLayout();
    m_list.AddEntries(m_entries);
}

// Derives every rectangle from the line height, list width and button width. With CDialogScale's
// defaults (13, 280, 56), L is 17, M is 3, the list is 3,3 to 283,143 and the client area is 569
// by 319.
void CExhibitorInfoDlg::MakeLayout() {
    CExhibitorInfoLayout& l = m_layout;
    const int L = m_scale.lineHeight + 4;
    const int W = m_scale.listWidth;
    const int B = m_scale.buttonWidth;
    const int M = B / 16;
    l.lineHeight = L;
    l.margin = M;
    l.listWidth = W;
    l.buttonWidth = B;
    l.list = {M, M, M + W, M + 8 * L + 4};
    l.clientWidth = 2 * W + 3 * M;
    l.clientHeight = 18 * L + 3 * M + 4;
    // The block is ten lines high, which is just what Texts needs for its longest entry: class,
    // color, registration, sire, dam, breeder, owner, agent, fee kind and amounts. A further line
    // there needs more height here.
    l.entryBlock = {0, 8 * L + 2 * M + 4, l.clientWidth, 18 * L + 2 * M + 4};
    // M - 4 is negative on the smallest scale, which would put the buttons
    // past the window's edge.
    const int edge = std::max(M - 4, 2);
    const int right = l.clientWidth - edge;
    const int bottom = l.clientHeight - edge;
    const int height = L + 12;
    l.buttons.clear();
    l.buttons.push_back(
        {EExhibitorButton::Pay, CaptionOf(EExhibitorButton::Pay), {right - B, 6 * L + M, right, 6 * L + M + height}});
    int r = right;
    // Placed from right to left, so Done stands at the edge and All farthest in. With the defaults
    // their left edges are 511, 452 and 393.
    for (EExhibitorButton id : {EExhibitorButton::Done, EExhibitorButton::Select, EExhibitorButton::All}) {
        l.buttons.push_back({id, CaptionOf(id), {r - B, bottom - height, r, bottom}});
        r -= B + M;
    }
}

// Sums whole cents, so no rounding builds up over the entries; null entries are skipped.
std::int64_t CExhibitorInfoDlg::TotalPaidCents() const {
    std::int64_t sum = 0;
    for (const CCat* entry : m_entries)
        if (entry) sum += CentsOf(entry->Paid());
    return sum;
}

std::int64_t CExhibitorInfoDlg::TotalDueCents() const {
    std::int64_t sum = 0;
    for (const CCat* entry : m_entries)
        if (entry) sum += CentsOf(entry->Due());
    return sum;
}

// A row outside the list clears the selection.
void CExhibitorInfoDlg::Select(int row) { m_selection = m_list.At(row) ? row : -1; }

void CExhibitorInfoDlg::DoubleClick(int row) {
    if (!IsOpen() || !m_list.At(row)) return;
    Select(row);
    m_chosen = Current();
    Close(EDialogResult::Ok);
}

void CExhibitorInfoDlg::Press(EExhibitorButton button) {
    if (!IsOpen()) return;
    switch (button) {
        case EExhibitorButton::Select:
            m_chosen = Current();
            Close(EDialogResult::Ok);
            break;
        case EExhibitorButton::Done:
            m_chosen = nullptr;
            Close(EDialogResult::Cancel);
            break;
        case EExhibitorButton::All:
            m_chosen = nullptr;
            // All closes with Ok just as Select does; this flag, with no chosen entry, is what
            // tells the two apart.
            m_all = true;
            Close(EDialogResult::Ok);
            break;
        case EExhibitorButton::Pay: Pay(); break;
    }
}

void CExhibitorInfoDlg::Pay() {
    // The new total replaces what was recorded: the prompt says what that is,
    // so that the clerk adds a cheque to it rather than typing the cheque.
    const std::string prompt = "Enter Total Payment (recorded now: $" + MoneyText(TotalPaidCents()) + "):";
    const std::string answer = AskText(m_host, prompt, "Payment");
    // An empty answer leaves the recorded payments as they are.
    if (answer.empty()) return;
    const CPaymentAnswer payment = ReadPayment(answer);
    if (payment.status == CPaymentAnswer::EStatus::Refused) {
        m_host.MessageBox(payment.message, EButtons::Ok, EIcon::Exclamation);
        return;
    }
    // A status that is neither Refused nor Amount ends here without a message.
    if (payment.status != CPaymentAnswer::EStatus::Amount) return;
    // The document's running sums follow the entries' new amounts.
    for (CCat* entry : m_entries)
        if (entry) m_document.AddToCounters(*entry, true);
    // Must stay between the two loops: the first takes the entries out of the sums with their old
    // amounts, the second puts them back with the new ones. Spreading the payment earlier would
    // take out amounts that were never put in.
    SpreadPayment(m_entries, payment.cents);
    for (CCat* entry : m_entries)
        if (entry) m_document.AddToCounters(*entry, false);
    m_document.SetModified(true);
    // The caller's save function comes first; without one the document is saved under its own
    // path. With neither, the payment stays in memory and the document stays marked as modified.
    if (m_save)
        m_save();
    else if (!m_document.PathName().empty())
        m_document.Save(m_document.PathName());
}

bool CExhibitorInfoDlg::ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) {
    switch (answer.kind) {
        case CDialogAnswer::EKind::Pick:
            // Answers count rows from 1, the list from 0.
            if (!m_list.At(answer.row - 1)) return false;
            DoubleClick(answer.row - 1);
            break;
        case CDialogAnswer::EKind::Button: {
            const CExhibitorButton* found = ButtonCaptioned(m_layout.buttons, answer.text);
            if (!found) return false;
            // Row 0 means the answer names no row, so the button acts on the present selection. A
            // bad row is refused before the button is pressed.
            if (answer.row != 0) {
                if (!m_list.At(answer.row - 1)) return false;
                Select(answer.row - 1);
            }
            Press(found->id);
            break;
        }
        case CDialogAnswer::EKind::Text: return false;
        case CDialogAnswer::EKind::Ok:
        case CDialogAnswer::EKind::Cancel: return ApplyOkOrCancel(answer, result);
    }
    result = Result();
    return true;
}

std::string CExhibitorInfoDlg::OwnerLine(CCat& entry, const char* lead) const {
    const CPerson* owner = m_people.FindById(entry.Owner());
    const std::string name = owner ? ToFirstLast(owner->Name()) : std::string("???");
    return lead + name + Format(" (%c)     %s", RegionDigit(entry.Region()), StarNote(entry).c_str());
}

std::vector<CExhibitorInfoDlg::CPlacedText> CExhibitorInfoDlg::Texts() const {
    std::vector<CPlacedText> texts;
    if (!m_exhibitor) return texts;
    const CExhibitorInfoLayout& l = m_layout;
    const int L = l.lineHeight;
    const int W = l.listWidth;

    // The exhibitor block, right of the list.
    const CPerson& p = *m_exhibitor;
    // With the default scale x is 280 + 12 = 292, nine past the list's right edge, and room is 569
    // - 292 - 3 = 274.
    const int x = W + 4 * l.margin;
    const int room = l.clientWidth - x - l.margin;
    int y = l.margin;
    const std::string place = p.State().empty()
                                  ? Format("%s   %s", p.City().c_str(), p.PostalCode().c_str())
                                  : Format("%s, %s   %s", p.City().c_str(), p.State().c_str(), p.PostalCode().c_str());
    const std::string block[] = {ToFirstLast(p.Name()),
                                 p.Street(),
                                 place,
                                 p.Email(),
                                 Format("%d-%s", p.AreaCode(), p.Phone().c_str()),
                                 {},
                                 "Total Paid: $" + MoneyText(TotalPaidCents()),
                                 "Total Due: $" + MoneyText(TotalDueCents())};
    for (const std::string& line : block) {
        // An empty line is not drawn but still takes its height, so the totals keep their place
        // when the street or e-mail is missing. The empty sixth item is the gap above them.
        if (!line.empty()) texts.push_back({x, y, line, room});
        y += L;
    }

    CCat* entry = Current();
    // With no entry selected only the exhibitor block is shown.
    if (!entry) return texts;
    const int x0 = l.margin + 5;
    const int wide = l.clientWidth - x0 - l.margin;
    // Column positions are in 36ths of the list width, so they grow with the scale. For a width of
    // 280 and x0 of 8, at(15) is 125, at(25) is 202 and at(31) is 249.
    auto at = [&](int numerator) { return x0 + static_cast<int>(std::lround(numerator * W / 36.0)); };
    y = l.entryBlock.top;
    auto line = [&](const std::string& text) {
        if (!text.empty()) texts.push_back({x0, y, text, wide});
        y += L;
    };

    const std::uint16_t code = entry->ClassCode();
    const CClassPlace classRow = Breeds().ClassRowOf(code);
    const std::int32_t defaultColor = classRow.color;
    const std::string breed = Breeds().BreedName(classRow.breed);
    const EClass effective = entry->EffectiveClass();
    // Names the color that belongs to the class code; the entry's own color follows on the next
    // line only when it differs.
    line(Format("CLASS %4.4u%s%s - %s (%s) %s", ClassNumber(code), ClassLetterText(code), entry->ClassKindLetter(),
                Colors().GetColorName(defaultColor).c_str(), breed.c_str(), entry->SexNameByClass()));

    // The room ends where the catalog number's column begins, so a long color name is cut instead
    // of running into the number.
    if (entry->Color() != defaultColor) texts.push_back({x0, y, "(" + entry->ColorName() + ")", at(31) - x0});
    // A room of 0 tells Draw to paint the text uncut.
    if (entry->CatalogNumber() != 0) texts.push_back({at(31), y, Format("%d", entry->CatalogNumber()), 0});
    y += L;

    if (effective != EClass::Hhp) {
        const std::string registration = RegistrationText(*entry);
        if (!registration.empty()) texts.push_back({x0, y, registration, 0});
    }
    texts.push_back(
        {at(15), y, Format("%d-%d-%2.2d", entry->BirthMonth(), entry->BirthDay(), entry->BirthYear() % 100), 0});
    // No birth year gives no age, rather than "0/-1".
    const int months = m_document.EntryAgeInMonths(*entry);
    // Prints years and months: 15 months give "1/3".
    if (months >= 0) texts.push_back({at(25), y, Format("%.1d/%.1d", months / 12, months % 12), 0});
    texts.push_back({at(31), y, CCat::ClassAbbreviation(effective), 0});
    y += L;

    if (effective == EClass::Hhp) {
        line(OwnerLine(*entry, "O: "));
    } else {
        const std::string sire = entry->Sire();
        const std::string dam = entry->Dam();
        // The " x " is not counted: names of 20 and 20 characters still share one line, 43
        // characters long.
        if (sire.size() + dam.size() <= 40) {
            line(sire + " x " + dam);
        } else {
            line(sire);
            line(dam);
        }
        const CPerson* owner = m_people.FindById(entry->Owner());
        const std::string breeder = entry->Breeder();
        // Compares the names as stored, before ToFirstLast turns them round. A breeder whose name
        // equals the owner's, or an empty one, gives the single "B/O: " line; an owner not found
        // keeps the two lines apart.
        if (!breeder.empty() && (!owner || breeder != std::string(owner->Name()))) {
            line("B: " + ToFirstLast(breeder));
            line(OwnerLine(*entry, "O: "));
        } else {
            line(OwnerLine(*entry, "B/O: "));
        }
    }
    const std::string agent = entry->AgentName();
    // Without an agent no line is kept free, so the lines below move up.
    if (!agent.empty()) line("A: " + ToFirstLast(agent));

    std::string kind = Format("%s entry", FeeKindText(entry->FeeKind()));
    const std::string benchWith = entry->BenchWith();
    if (!benchWith.empty()) kind += ", w/" + ToFirstLast(benchWith);
    // Printed in this order after the fee kind, as in "1st entry, double cage, Medical".
    const std::pair<bool, const char*> marks[] = {
        {entry->EarlyBird(), ", Early Bird"},
        {entry->DoubleCage(), ", double cage"},
        {entry->SalesCage(), ", sales cage"},
        {entry->EndOfRow(), ", EOR"},
        {entry->Medical(), ", Medical"},
        {entry->Faxed(), ", FAXed"},
        {entry->Email(), ", E-Mail"},
        {entry->GroomingSpace(), ", grooming space"},
        {entry->Club(), ", Club"},
        {entry->Substitution(), ", Substitution"},
    };
    for (const auto& [set, text] : marks)
        if (set) kind += text;
    line(kind);
    line(Format("Paid: $%s, Due: $%s    %s", Money(entry->Paid()).c_str(), Money(entry->Due()).c_str(),
                PlainNote(*entry).c_str()));
    return texts;
}

void CExhibitorInfoDlg::Draw(CCanvas& canvas) const {
    // The font must be selected before the loop, because FitText measures with the canvas's
    // selected font.
    canvas.SelectFont(m_scale.font);
    canvas.SetTextColor(ESysColor::WindowText);
    for (const CPlacedText& t : Texts())
        canvas.TextOut(t.x, t.y, t.room > 0 ? FitText(canvas, t.text, t.room) : t.text);
}
