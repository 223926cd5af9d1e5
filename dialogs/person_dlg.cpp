/*
 * Copies a person's address data into text boxes and writes it back to the same person on OK.
 * Typed and scripted text both go through SetBox, which cuts it to the box's limit, while the
 * constructor fills the boxes directly with what is stored. Only OnOk writes to the person here,
 * so edits stay in the boxes until then.
 */
#include "dialogs/person_dlg.h"

#include "dialogs/box_number.h"
#include "model/name_order.h"
#include "model/person.h"
#include "platform/format.h"

namespace {
struct CBoxInfo {
    const char* label;
    std::size_t limit;
};

// Indexed by EPersonBox, so the rows must keep the order of that enum. ApplyAnswer also compares a
// script's field names with these labels, so renaming one changes what scripts must say.
constexpr CBoxInfo kBoxes[kPersonBoxes] = {
    {"Name", 63},     {"Street", 127}, {"City", 63},  {"State", 31}, {"ZIP", 15},
    {"Area Code", 5}, {"Phone", 15},   {"Region", 1}, {"EMail", 63},
};

constexpr int kMaxRegion = 9;
constexpr int kMaxAreaCode = 32767;

// Zero stands for no number and shows as an empty box, not as "0".
std::string NumberOrEmpty(int number) { return number == 0 ? std::string() : Format("%d", number); }

// Compares as long before narrowing, so a huge typed number cannot wrap: with max 32767, 40000
// gives 32767 and -3 gives 0.
int Limited(long value, int max) {
    if (value < 0) return 0;
    return value > max ? max : static_cast<int>(value);
}
}  // namespace

const char* PersonBoxLabel(EPersonBox box) { return kBoxes[static_cast<std::size_t>(box)].label; }
std::size_t PersonBoxLimit(EPersonBox box) { return kBoxes[static_cast<std::size_t>(box)].limit; }

CPersonDlg::CPersonDlg(CPerson& person, EPersonTemplate which) : m_person(person), m_template(which) {
    auto set = [this](EPersonBox box, const std::string& text) { m_boxes[static_cast<std::size_t>(box)] = text; };
    set(EPersonBox::Name, ToFirstLast(person.Name()));
    set(EPersonBox::Street, person.Street());
    set(EPersonBox::City, person.City());
    set(EPersonBox::State, person.State());
    set(EPersonBox::Zip, person.PostalCode());
    set(EPersonBox::AreaCode, NumberOrEmpty(person.AreaCode()));
    set(EPersonBox::Phone, person.Phone());
    set(EPersonBox::Region, NumberOrEmpty(person.Region()));
    set(EPersonBox::Email, person.Email());
}

void CPersonDlg::SetBox(EPersonBox box, const std::string& text) {
    if (box == EPersonBox::Name && !NameEditable()) return;
    // Line breaks go first, so that the limit is counted on the text that is kept.
    m_boxes[static_cast<std::size_t>(box)] = FirstBytes(OneLine(text), PersonBoxLimit(box));
}

// A person edited in place reports the change its setters made, not only a
// change made before the dialog opened, so the list shows the new address.
void CPersonDlg::OnOk() {
    bool changed = m_person.IsModified();
    // An empty name box keeps the stored name. A filled one counts as a change even when the name
    // is the same.
    if (NameEditable() && !Box(EPersonBox::Name).empty()) {
        m_person.SetName(NameToStore(Box(EPersonBox::Name)));
        changed = true;
    }
    m_person.SetStreet(Box(EPersonBox::Street));
    m_person.SetCity(Box(EPersonBox::City));
    m_person.SetState(Box(EPersonBox::State));
    m_person.SetPostalCode(Box(EPersonBox::Zip));
    // The area code gives a person without a region its region; the region
    // box then says what the region is, whatever the area code gave.
    m_person.SetAreaCode(Limited(ReadBoxNumber(Box(EPersonBox::AreaCode)), kMaxAreaCode));
    m_person.SetPhone(Box(EPersonBox::Phone));
    m_person.SetRegion(Limited(ReadBoxNumber(Box(EPersonBox::Region)), kMaxRegion));
    m_person.SetEmail(Box(EPersonBox::Email));
    m_changed = changed || m_person.IsModified();
    Close(EDialogResult::Ok);
}

bool CPersonDlg::ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) {
    if (answer.kind == CDialogAnswer::EKind::Text) {
        for (std::size_t box = 0; box < kPersonBoxes; ++box) {
            if (answer.field != kBoxes[box].label) continue;
            // SetBox would ignore the text silently; refusing here lets the caller see that the
            // answer was not applied.
            if (static_cast<EPersonBox>(box) == EPersonBox::Name && !NameEditable()) return false;
            SetBox(static_cast<EPersonBox>(box), answer.text);
            return true;
        }
        return false;
    }
    return ApplyOkOrCancel(answer, result);
}
