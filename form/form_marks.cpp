// The choices of an entry set from the menus, the keys and the mark boxes:
// requests, fees, entry type, class, region, sex, send-to, color and breed.
#include <cstdlib>

#include "app/document.h"
#include "app/rosk_app.h"
#include "dialogs/input_dlg.h"
#include "dialogs/pick_list_dialogs.h"
#include "form/form_view.h"
#include "model/breeds.h"
#include "model/colors.h"
#include "model/fee_schedule.h"
#include "model/money.h"
#include "platform/format.h"
#include "platform/host.h"

namespace {
constexpr int kNoFee = -1;
constexpr int kNoneBox = 109;

std::string MoneyText(float amount) { return Format("$%3.2f", static_cast<double>(amount)); }

// The fee a single toggle adds when set (a discount: takes off), kNoFee for none.
int ToggleFee(int field, bool& discount) {
    discount = false;
    switch (field) {
        case 30: return kFeeDoubleCage;
        case 31: return kFeeSalesCage;
        case 32: return kFeeGroomingSpace;
        case 33: return kFeeEndOfRow;
        case 94: discount = true; return kFeeClubDiscount;
        case 95: discount = true; return kFeeEarlyBirdDiscount;
        case 96: return kFeeEmail;
        case 98: return kFeeFax;
        case 101: return kFeeSubstitution;
        default: return kNoFee;
    }
}

bool IsToggle(int field) { return (field >= 30 && field <= 34) || (field >= 94 && field <= 101); }

int ClassBox(EClass competitiveClass) {
    if (competitiveClass == EClass::AovKitten) return 47;
    return competitiveClass == EClass::None ? kNoClassField : 46 + static_cast<int>(competitiveClass);
}

bool IsPremiershipClass(EClass competitiveClass) {
    return competitiveClass == EClass::OpenPrem || competitiveClass == EClass::Premier ||
           competitiveClass == EClass::GrandPremier || competitiveClass == EClass::AovPrem;
}
}  // namespace

std::string CRoskView::MarkFor(int field) const {
    if (field >= 30 && field <= 33) return "XXX";
    if (field == 34) return Field(15).Text().empty() ? std::string("x") : Field(15).Text();
    return "x";
}

float CRoskView::CheckedEntryFee() const {
    const CShow& show = m_app.Document().Show();
    const float first = show.Fee(kFeeFirstEntry);
    const float second = show.Fee(kFeeSecondEntry);
    const float additional = show.Fee(kFeeAdditionalEntry);
    for (int box = 89; box <= 93; ++box) {
        if (Field(box).Text().empty()) continue;
        switch (box) {
            case 89: return first;
            case 90: return second != 0 ? second : additional != 0 ? additional : first;
            case 91: return additional != 0 ? additional : first;
            case 92: return show.Fee(kFeeHhpEntry);
            default: return show.Fee(kFeeSpecialEntry);
        }
    }
    return 0;
}

// Every box of the group empty but keep (0: none), and redrawn.
void CRoskView::ClearGroup(int first, int last, int keep) {
    for (int box = first; box <= last; ++box) {
        if (box == 60) continue;
        Field(box).SetText(box == keep ? std::string("x") : std::string());
    }
    RedrawFields(first, last);
}

void CRoskView::SetMark(int n, const std::string& text) {
    const bool wasSet = n != kNoClassField && n != kNoneBox && !Field(n).Text().empty();
    const bool on = !wasSet;
    float amount = 0;
    const CShow& show = Document().Show();
    if (IsToggle(n)) {
        switch (n) {
            case 30: m_entry.SetDoubleCage(on); break;
            case 31: m_entry.SetSalesCage(on); break;
            case 32: m_entry.SetGroomingSpace(on); break;
            case 33: m_entry.SetEndOfRow(on); break;
            case 34: m_entry.SetSigned(on); break;
            case 94: m_entry.SetClub(on); break;
            case 95: m_entry.SetEarlyBird(on); break;
            case 96: m_entry.SetEmail(on); break;
            case 97: m_entry.SetEndOfRing(on); break;
            case 98: m_entry.SetFaxed(on); break;
            case 99: m_entry.SetMedical(on); break;
            case 100: m_entry.SetSecurityCage(on); break;
            case 101: m_entry.SetSubstitution(on); break;
            default: break;
        }
        Field(n).SetText(on ? (text.empty() ? MarkFor(n) : text) : std::string());
        RedrawField(n);
        bool discount = false;
        const int fee = ToggleFee(n, discount);
        if (fee != kNoFee) amount = discount ? -show.Fee(fee) : show.Fee(fee);
    } else if (n >= 44 && n <= 46) {
        m_entry.SetSendTo(static_cast<ESendTo>(n - 44));
        if (m_savedEntry) m_savedEntry->SetSendTo(static_cast<ESendTo>(n - 44));
        if (!wasSet) ClearGroup(44, 46, n);
    } else if (n >= 89 && n <= 93) {
        const float first = show.Fee(kFeeFirstEntry);
        const float second = show.Fee(kFeeSecondEntry);
        const float additional = show.Fee(kFeeAdditionalEntry);
        float g = 0;
        switch (n) {
            case 89: g = first; break;
            case 90: g = second != 0 ? second : additional != 0 ? additional : first; break;
            case 91: g = additional != 0 ? additional : first; break;
            case 92: g = show.Fee(kFeeHhpEntry); break;
            default: g = show.Fee(kFeeSpecialEntry); break;
        }
        if (g == 0) return;
        amount = g - CheckedEntryFee();
        m_entry.SetFeeKind(static_cast<EFeeKind>(n - 88));
        if (!wasSet) ClearGroup(89, 93, n);
        // The new type's fee replaces the old one's: never taken back here.
        if (amount != 0) {
            AdjustPaid(false, amount);
            UpdateConfirmTotals(m_entry.Paid(), m_entry.Due(), nullptr);
        }
        return;
    } else if ((n >= 47 && n <= 61) || n == kNoClassField) {
        m_entry.SetCompetitiveClass(n == kNoClassField ? EClass::None : static_cast<EClass>(n - 46));
        m_entry.NormaliseClass();
        m_classField = ClassBox(m_entry.CompetitiveClass());
        if (!wasSet) ClearGroup(47, 61, m_classField);
    } else if (n == kNoneBox) {
        m_entry.SetFeeKind(EFeeKind::None);
        ClearGroup(89, 93, 0);
    } else {
        Field(n).SetText(text);
        RedrawField(n);
    }
    if (amount != 0) {
        AdjustPaid(wasSet, amount);
        UpdateConfirmTotals(m_entry.Paid(), m_entry.Due(), nullptr);
    }
}

void CRoskView::ToggleMark(int field, const std::string& mark) {
    CommitField(0);
    MarkFormModified();
    SetMark(field, mark);
}

void CRoskView::AdjustPaid(bool takeBack, float amount) {
    m_entry.SetPaid(takeBack ? m_entry.Paid() - amount : m_entry.Paid() + amount);
    Field(102).SetText(MoneyText(m_entry.Paid()));
    RedrawField(102);
}

void CRoskView::UpdateConfirmTotals(float paid, float due, const CCat* entry) {
    if (entry) {
        m_entry.SetPaid(entry->Paid());
        m_entry.SetDue(entry->Due());
        Field(102).SetText(MoneyText(m_entry.Paid()));
        Field(103).SetText(MoneyText(m_entry.Due()));
        paid = entry->Paid();
        due = entry->Due();
    }
    // Sums in whole cents, as the panel and the confirm list add them.
    CMoney paidSum = CMoney::FromAmount(paid);
    CMoney dueSum = CMoney::FromAmount(due);
    for (const CCat* confirmed : m_confirmList) {
        paidSum += CMoney::FromAmount(confirmed->Paid());
        dueSum += CMoney::FromAmount(confirmed->Due());
    }
    Field(104).SetText(Format("%d", static_cast<int>(m_confirmList.Size())));
    Field(105).SetText(Format("$%3.2f", paidSum.Dollars()));
    Field(106).SetText(Format("$%3.2f", dueSum.Dollars()));
    RedrawFields(102, 106);
}

void CRoskView::BalanceDue() {
    CommitField(0);
    const float paid = m_entry.Paid();
    const float due = m_entry.Due();
    if (paid != 0) {
        m_entry.SetPaid(0);
        m_entry.SetDue(due + paid);
    } else {
        m_entry.SetPaid(due);
        m_entry.SetDue(0);
    }
    Field(102).SetText(MoneyText(m_entry.Paid()));
    Field(103).SetText(MoneyText(m_entry.Due()));
    UpdateConfirmTotals(m_entry.Paid(), m_entry.Due(), nullptr);
    MarkFormModified();
}

void CRoskView::SelectClass(int n) {
    if (n == m_classField) return;
    MarkFormModified();
    SetMark(n, "x");
    if (n == kNoClassField) return;
    ShowColorClass();
    if (m_entry.ClassCode() != 0) DeriveSex();
}

void CRoskView::SelectRegion(int n) {
    if (n == 34) n = 0;  // region 0: no circle
    if (n == m_regionField) return;
    CommitField(0);
    MarkFormModified();
    m_regionField = n;
    WithCanvas([this](CCanvas& canvas) { DrawRegionCircle(canvas); });
    const int region = n ? n - 34 : 0;
    m_entry.SetRegion(region);
    m_owner.SetRegion(region);
}

void CRoskView::DeriveSex() {
    const int p = m_entry.ClassCode() & 1;
    const int altered = p + 2;
    const EClass cls = m_entry.EffectiveClass();
    int sex = p;
    if (cls == EClass::Hhp)
        sex = m_entry.Sex() == ESex::Male ? altered : static_cast<int>(m_entry.Sex());
    else if (IsPremiershipClass(cls))
        sex = altered;
    m_entry.SetSex(static_cast<ESex>(sex));
    ShowSex();
}

void CRoskView::ShowSex() {
    Field(6).SetText(m_entry.SexName());
    RedrawField(6);
}

void CRoskView::SetSex(int sex) {
    const int code = m_entry.ClassCode();
    if (code < 3 || sex == static_cast<int>(m_entry.Sex())) return;
    if (m_entry.EffectiveClass() != EClass::Hhp && m_entry.RegistrationSerial() != 0) return;
    GoToField(6);
    m_entry.SetSex(static_cast<ESex>(sex));
    if ((code & 1) == (sex & 1)) {
        ShowSex();
    } else {
        m_entry.SetClassCode(static_cast<std::uint16_t>((code & ~1) | (sex & 1)));
        std::string text = Field(2).Text();
        auto flip = [&text](std::size_t at) {
            if (at >= text.size() || text[at] < '0' || text[at] > '9') return false;
            text[at] = static_cast<char>('0' + ((text[at] - '0') ^ 1));
            return true;
        };
        if (text.empty())
            text = "0001";
        else if (!flip(3))
            flip(2);
        Field(2).SetText(text);
        ParseRegistrationNumber(text);
    }
    MarkFormModified();
}

void CRoskView::ChooseColor() {
    HideCaret();
    SuppressCaret();
    CColorListDialog dialog(m_app.ColorCategories());
    m_host.RunDialog(dialog);
    m_caretSuppressed = false;
    // A list still open was closed by the window without a pick.
    int pick = dialog.List().IsOpen() ? 0 : dialog.List().Result();
    if (pick == kColorCustom) {
        const std::string answer = AskText(m_host, "Enter custom color:", "Custom Color");
        std::size_t start = 0;
        while (start < answer.size() && answer[start] >= '0' && answer[start] <= '9') ++start;
        if (start < answer.size()) {
            m_entry.SetCustomColor(answer.substr(start));
            m_entry.SetColorConfirmed(true);
        } else {
            pick = 0;
        }
    }
    if (pick != 0) {
        m_entry.SetColor(pick);
        m_entry.SetColorConfirmed(true);
        Field(10).SetText(m_entry.ColorName());
        RedrawField(10);
        MarkFormModified();
    }
    GoToField(m_current);
    PlaceCaret();
}

void CRoskView::ChooseBreed() {
    HideCaret();
    SuppressCaret();
    CBreedListDialog dialog(Breeds(), m_entry.Color());
    m_host.RunDialog(dialog);
    m_caretSuppressed = false;
    GoToField(m_current);
    const int breed = dialog.List().Breed();
    std::uint16_t code = dialog.List().ClassCode();
    if (breed != 0) {
        m_entry.SetBreed(breed);
        Field(9).SetText(Breeds().BreedName(breed));
        RedrawField(9);
        MarkFormModified();
    }
    if (code != 0) {
        if (m_host.MessageBox("Is entry a Male/Neuter?", EButtons::YesNo, EIcon::Question) == EAnswer::Yes)
            code = static_cast<std::uint16_t>(code & ~1u);
        ParseRegistrationNumber(Format("%4.4u%s", code & 0x3FFFu, Breeds().ClassLetter(code)));
    }
    PlaceCaret();
}

bool CRoskView::IsCommandChecked(const CFormCommandInfo& info) const {
    switch (info.command) {
        case EFormCommand::Mark: return !Field(info.field).Text().empty();
        case EFormCommand::Class: return m_classField == info.field;
        case EFormCommand::Region: return m_regionField == info.field;
        case EFormCommand::Sex: return !Field(6).Text().empty() && static_cast<int>(m_entry.Sex()) == info.field;
        default: return false;
    }
}
