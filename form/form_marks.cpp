// The choices of an entry set from the menus, the keys and the mark boxes:
// requests, fees, entry type, class, region, sex, send-to, color and breed.
#include <cstdlib>

#include "app/document.h"
#include "app/rosk_app.h"
#include "dialogs/input_dlg.h"
#include "dialogs/pick_list_dialogs.h"
#include "form/field_binding.h"
#include "form/form_view.h"
#include "model/breeds.h"
#include "model/colors.h"
#include "model/fee_schedule.h"
#include "model/money.h"
#include "platform/format.h"
#include "platform/host.h"

namespace {}  // namespace

// A box without a row gets "x", a row with its own mark gets that, and a row without one gets the
// owner's name as it stands in the form, or "x" while that is empty.
std::string CRoskView::MarkFor(EFormField field) const {
    const CMarkBinding* row = MarkBindingOf(field);
    if (!row) return "x";
    if (row->mark) return row->mark;
    return Field(EFormField::Owner).Text().empty() ? std::string("x") : Field(EFormField::Owner).Text();
}

CMoney CRoskView::CheckedEntryFee() const { return m_feeMarks.CheckedEntryFee(m_app.Document().Show()); }

// Every box of the group empty but keep (0: none), and redrawn.
void CRoskView::ClearGroup(const CFieldRange& group, EFormField keep) {
    for (EFormField box : group) {
        // The range may cover slots the layout never defined, such as the AOV kitten's class.
        if (!IsDefined(box)) continue;
        Field(box).SetText(box == keep ? std::string("x") : std::string());
    }
    RedrawFields(group);
}

// A box's text is its state: not empty means set. Boxes of the binding table toggle, while
// send-to, fee kind and class are choices of one, where setting a set box again leaves the marks
// alone. This neither commits the current field nor marks the form modified, so callers see to
// that.
void CRoskView::SetMark(EFormField n, const std::string& text) {
    // NoClass and NoFee stand for the empty choice and have no box to look at.
    const bool wasSet = n != EFormField::NoClass && n != EFormField::NoFee && !Field(n).Text().empty();
    const bool on = !wasSet;
    CMoney amount;
    const CShow& show = Document().Show();
    if (const CMarkBinding* mark = MarkBindingOf(n)) {
        mark->set(m_binding.entry, on);
        Field(n).SetText(on ? (text.empty() ? MarkFor(n) : text) : std::string());
        RedrawField(n);
        amount = m_feeMarks.MarkFee(show, n);
    } else if (IsIn(n, kSendToBoxes)) {
        m_binding.entry.SetSendTo(SendToOf(n));
        // Send-to also goes straight into the saved entry, without waiting for the next save.
        if (m_binding.saved) m_binding.saved->SetSendTo(SendToOf(n));
        if (!wasSet) ClearGroup(kSendToBoxes, n);
    } else if (IsIn(n, kFeeKindBoxes)) {
        // Asked before the entry's fee kind is overwritten; without a result the entry and the
        // boxes stay as they were.
        const std::optional<CMoney> change = m_feeMarks.KindChange(show, n);
        if (!change) return;
        amount = *change;
        m_binding.entry.SetFeeKind(FeeKindOf(n));
        if (!wasSet) ClearGroup(kFeeKindBoxes, n);
        // The new type's fee replaces the old one's: never taken back here.
        if (!amount.IsZero()) {
            AdjustPaid(false, amount);
            UpdateConfirmTotals(m_binding.entry.Paid(), m_binding.entry.Due(), nullptr);
        }
        // Leaves before the common step below, which would take the amount back if the box had
        // been set.
        return;
    } else if (IsIn(n, kClassBoxes) || n == EFormField::NoClass) {
        m_binding.entry.SetCompetitiveClass(ClassOf(n));
        m_binding.entry.NormaliseClass();
        // Normalising may change the class, so the box to mark is found from the entry and not
        // from n.
        m_classField = ClassBox(m_binding.entry.CompetitiveClass());
        if (!wasSet) ClearGroup(kClassBoxes, m_classField);
    } else if (n == EFormField::NoFee) {
        // The amount stays zero here, so dropping the fee kind does not touch what is paid.
        m_binding.entry.SetFeeKind(EFeeKind::None);
        ClearGroup(kFeeKindBoxes, EFormField::None);
    } else {
        Field(n).SetText(text);
        RedrawField(n);
    }
    // A box that was set has just been emptied, so wasSet doubles as the order to take its fee
    // back.
    if (!amount.IsZero()) {
        AdjustPaid(wasSet, amount);
        UpdateConfirmTotals(m_binding.entry.Paid(), m_binding.entry.Due(), nullptr);
    }
}

void CRoskView::ToggleMark(EFormField field, const std::string& mark) {
    // Typing still open in the current field goes into the entry first, before the mark changes
    // it.
    CommitField(EFormField::None);
    MarkFormModified();
    SetMark(field, mark);
}

void CRoskView::AdjustPaid(bool takeBack, const CMoney& amount) {
    m_feeMarks.AdjustPaid(takeBack, amount);
    ShowRecord(EFormField::Paid);
    RedrawField(EFormField::Paid);
}

// With an entry, its amounts replace both arguments and are copied into the form's entry; without
// one, the arguments start the sums. With 40 paid on the form and 30 and 25 on two confirmed
// entries, ConfirmPaid shows 95 and the count 2, as the form's own entry is not counted.
void CRoskView::UpdateConfirmTotals(CMoney paid, CMoney due, const CCat* entry) {
    if (entry) {
        m_binding.entry.SetPaid(entry->Paid());
        m_binding.entry.SetDue(entry->Due());
        ShowRecord(EFormField::Paid);
        ShowRecord(EFormField::Due);
        paid = entry->Paid();
        due = entry->Due();
    }
    // Sums in whole cents, as the panel and the confirm list add them.
    for (const CCat* confirmed : m_confirmList) {
        paid += confirmed->Paid();
        due += confirmed->Due();
    }
    Field(EFormField::ConfirmCount).SetText(Format("%d", static_cast<int>(m_confirmList.Size())));
    Field(EFormField::ConfirmPaid).SetText(MoneyText(paid));
    Field(EFormField::ConfirmDue).SetText(MoneyText(due));
    RedrawFields(EFormField::Paid, EFormField::ConfirmDue);
}

void CRoskView::BalanceDue() {
    // Paid and Due can be typed in, so an open edit must reach the entry before both are read.
    CommitField(EFormField::None);
    const CMoney paid = m_binding.entry.Paid();
    const CMoney due = m_binding.entry.Due();
    // Moves the whole sum to one side. Paid 30 and due 10 become 0 and 40; a second call gives 40
    // and 0, so the first split does not come back.
    if (!paid.IsZero()) {
        m_binding.entry.SetPaid(CMoney());
        m_binding.entry.SetDue(due + paid);
    } else {
        m_binding.entry.SetPaid(due);
        m_binding.entry.SetDue(CMoney());
    }
    ShowRecord(EFormField::Paid);
    ShowRecord(EFormField::Due);
    UpdateConfirmTotals(m_binding.entry.Paid(), m_binding.entry.Due(), nullptr);
    MarkFormModified();
}

void CRoskView::SelectClass(EFormField n) {
    // Choosing the current class again does nothing, so a class is removed only through NoClass.
    if (n == m_classField) return;
    MarkFormModified();
    SetMark(n, "x");
    if (n == EFormField::NoClass) return;
    ShowColorClass();
    if (m_binding.entry.ClassCode() != 0) DeriveSex();
}

void CRoskView::SelectRegion(EFormField n) {
    if (n == m_regionField) return;
    CommitField(EFormField::None);
    MarkFormModified();
    // Set before drawing, since the painter is handed this member. The region lives here and in
    // the records, not in a field text, and IsCommandChecked reads it from here.
    m_regionField = n;
    WithCanvas([this](CCanvas& canvas) { m_painter.DrawRegionCircle(canvas, m_regionField); });
    const int region = RegionOf(n);
    m_binding.entry.SetRegion(region);
    m_binding.owner.SetRegion(region);
}

void CRoskView::DeriveSex() {
    m_binding.entry.SetSex(SexForClass(m_binding.entry));
    ShowSex();
}

void CRoskView::ShowSex() {
    ShowRecord(EFormField::Sex);
    RedrawField(EFormField::Sex);
}

void CRoskView::SetSex(int sex) {
    if (!CanChooseSex(m_binding.entry, sex)) return;
    const int code = m_binding.entry.ClassCode();
    GoToField(EFormField::Sex);
    m_binding.entry.SetSex(static_cast<ESex>(sex));
    // The lowest bit of the class code must agree with that of the sex. If it does not, the bit is
    // replaced, so code 6 with sex 1 becomes 7, and the registration number is changed to match.
    if ((code & 1) == (sex & 1)) {
        ShowSex();
    } else {
        m_binding.entry.SetClassCode(static_cast<std::uint16_t>((code & ~1) | (sex & 1)));
        std::string text = Field(EFormField::Registration).Text();
        auto flip = [&text](std::size_t at) {
            if (at >= text.size() || text[at] < '0' || text[at] > '9') return false;
            // Swaps a digit with its partner, 4 with 5 or 8 with 9, so it changes between even and
            // odd and stays a digit.
            text[at] = static_cast<char>('0' + ((text[at] - '0') ^ 1));
            return true;
        };
        // The fourth character decides, the third only if there is no digit there: "1234" becomes
        // "1235" and "123" becomes "122". If neither is a digit the text stays as it is.
        if (text.empty())
            text = "0001";
        else if (!flip(3))
            flip(2);
        Field(EFormField::Registration).SetText(text);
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
        // Leading digits are dropped, so "12Blue" gives "Blue". An answer that is empty or all
        // digits counts as no pick.
        std::size_t start = 0;
        while (start < answer.size() && answer[start] >= '0' && answer[start] <= '9') ++start;
        if (start < answer.size()) {
            m_binding.entry.SetCustomColor(answer.substr(start));
            m_binding.entry.SetColorConfirmed(true);
        } else {
            pick = 0;
        }
    }
    // A custom color passes through here too, so the entry holds both its text and the custom
    // number.
    if (pick != 0) {
        m_binding.entry.SetColor(pick);
        m_binding.entry.SetColorConfirmed(true);
        ShowRecord(EFormField::Color);
        RedrawField(EFormField::Color);
        MarkFormModified();
    }
    GoToField(m_form.current);
    PlaceCaret();
}

void CRoskView::ChooseBreed() {
    HideCaret();
    SuppressCaret();
    CBreedListDialog dialog(Breeds(), m_binding.entry.Color());
    m_host.RunDialog(dialog);
    m_caretSuppressed = false;
    GoToField(m_form.current);
    // Breed and class code are separate results; either may be 0, and each is applied on its own.
    const int breed = dialog.List().Breed();
    std::uint16_t code = dialog.List().ClassCode();
    if (breed != 0) {
        m_binding.entry.SetBreed(breed);
        ShowRecord(EFormField::Breed);
        RedrawField(EFormField::Breed);
        MarkFormModified();
    }
    if (code != 0) {
        // Even codes stand for males and neuters, so Yes clears the lowest bit and No keeps the
        // listed code. The low 14 bits are then written with at least four digits: 43 answered
        // with Yes gives "0042" before the class letter.
        if (m_host.MessageBox("Is entry a Male/Neuter?", EButtons::YesNo, EIcon::Question) == EAnswer::Yes)
            code = static_cast<std::uint16_t>(code & ~1u);
        ParseRegistrationNumber(Format("%4.4u%s", code & 0x3FFFu, Breeds().ClassLetter(code)));
    }
    PlaceCaret();
}

bool CRoskView::IsCommandChecked(const CFormCommandInfo& info) const {
    switch (info.command) {
        case EFormCommand::Mark: return !Field(info.field).Text().empty();
        case EFormCommand::Class: return m_classField == FormField(info.field);
        case EFormCommand::Region: return m_regionField == FormField(info.field);
        case EFormCommand::Sex:
            // The entry's sex counts only while the field shows one; info.field holds a sex number
            // here, not a field.
            return !Field(EFormField::Sex).Text().empty() && static_cast<int>(m_binding.entry.Sex()) == info.field;
        default: return false;
    }
}
