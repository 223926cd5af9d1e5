// The commands on the entry as a whole: Clear, Save with its checks,
// Confirm and Delete, and the form's command table dispatch.
#include "app/document.h"
#include "app/rosk_app.h"
#include "form/form_view.h"
#include "model/breeds.h"
#include "model/colors.h"
#include "model/name_text.h"
#include "platform/format.h"
#include "platform/host.h"

namespace {
constexpr std::int32_t kAovColor = 99;
constexpr int kNoneBox = 109;
constexpr int kMaritimeRegion = 9;

bool IsBetween(int value, int first, int last) { return value >= first && value <= last; }
}  // namespace

void CRoskView::CountsChanged() {
    SetPanelTexts();
    RedrawFields(69, 88);
    RedrawFields(102, 106);
}

bool CRoskView::RequireField(const char* message, int field, EButtons buttons, const std::string& value) {
    if (!Field(field).Text().empty()) return true;
    HideCaret();
    if (m_host.MessageBox(message, buttons, EIcon::Stop) == EAnswer::Yes) {
        SetMark(field, value);
        return true;
    }
    LandOn(field);
    return false;
}

void CRoskView::LandOn(int field) {
    if (m_current != field) {
        GoToField(field);
        return;
    }
    Field(field).Enter();
    RedrawField(field);
}

void CRoskView::ClearForm() {
    if (m_formModified) {
        HideCaret();
        if (m_host.MessageBox("Form has been modified. Do you want to clear it?", EButtons::YesNo, EIcon::Stop) !=
            EAnswer::Yes) {
            PlaceCaret();
            return;
        }
    }
    HideCaret();
    m_savedEntry = nullptr;
    m_ownerRecord = nullptr;
    // The entry dates its changes by the show's clock.
    m_entry = CCat(Document().Clock());
    m_owner = CPerson();
    // What the clerk was typing goes with the rest.
    Field(m_current).SetModified(false);
    for (int field = 1; field <= 34; ++field) Field(field).SetText(std::string());
    ClearGroup(44, 46, 44);
    m_regionField = 0;
    m_classField = kNoClassField;
    ClearGroup(47, 61, 0);
    for (int field = 89; field <= 101; ++field) Field(field).SetText(std::string());
    Field(62).SetText(std::string());
    m_current = kFirstCycleField;
    Field(m_current).Enter();
    m_formModified = false;
    UpdateConfirmTotals(0, 0, nullptr);
    Repaint();
    const int waiting = static_cast<int>(m_confirmList.Size());
    if (waiting == 0)
        StatusText("No entries waiting to be printed.");
    else if (waiting == 1)
        StatusText("1 Entry Confirmed waiting to be printed.");
    else
        StatusText(Format("%d Entries Confirmed waiting to be printed.", waiting));
}

void CRoskView::ClearOwner() {
    if (!m_ownerRecord) return;
    m_lastOwnerId = 0;
    m_ownerRecord = nullptr;
    m_owner = CPerson();
    SelectRegion(0);
    for (int field = 14; field <= 21; ++field) Field(field).SetText(std::string());
    RedrawFields(14, 21);
    GoToField(16);
}

void CRoskView::ClearAgent() {
    if (!m_ownerRecord) return;
    m_entry.SetAgentName("");
    m_entry.SetAgentAreaCode(0);
    m_entry.SetAgentPhone("");
    m_entry.SetAgentStreet("");
    m_entry.SetAgentCity("");
    m_entry.SetAgentState("");
    m_entry.SetAgentPostalCode("");
    if (m_entry.IsModified()) m_formModified = true;
    for (int field = 22; field <= 28; ++field) Field(field).SetText(std::string());
    RedrawFields(22, 28);
    GoToField(22);
}

bool CRoskView::SaveEntry() {
    CommitField(0);
    HideCaret();
    CRoskDoc& document = Document();
    auto ask = [this](const char* text, EIcon icon) {
        return m_host.MessageBox(text, EButtons::YesNo, icon) == EAnswer::Yes;
    };
    auto tell = [this](const char* text, EIcon icon) { m_host.MessageBox(text, EButtons::Ok, icon); };
    auto stop = [this] {
        PlaceCaret();
        return false;
    };

    if (m_entry.Deleted()) {
        if (!ask("Entry was deleted. Do you want to re-enter it into show?", EIcon::Question)) return stop();
        m_entry.SetDeleted(false);
    } else if (!m_formModified && (m_savedEntry || Field(1).Text().empty())) {
        return stop();
    }
    if (document.IsLocked()) {
        tell("Show data file is locked.\nChanges will not be saved.", EIcon::Stop);
        m_formModified = false;
        return stop();
    }
    if (!RequireField("No Name\nType the cat's name in NAME OF CAT.", 1) ||
        !RequireField("No Color Class\nType the registration number, or the color class in COLOR CLASS #.", 8))
        return stop();

    if (!m_entry.ColorConfirmed()) {
        const CColors& colors = Colors();
        const std::int32_t c0 = m_entry.Color();
        if (colors.IsGenericColor(c0)) {
            while (colors.IsGenericColor(m_entry.Color())) {
                tell("Please select color.", EIcon::Stop);
                ChooseColor();
                HideCaret();
                if (m_entry.Color() == c0) return stop();
            }
            m_entry.SetColorConfirmed(true);
        } else if (colors.NeedsColorCheck(Breeds().DefaultColorOf(m_entry.ClassCode()))) {
            if (!ask("Does color agree with entry form?", EIcon::Question)) {
                tell("Please select correct color.", EIcon::Stop);
                ChooseColor();
                HideCaret();
                if (m_entry.Color() == c0) return stop();
            }
            m_entry.SetColorConfirmed(true);
        }
    }

    if (!RequireField("No Owner\nType the owner's phone number to look the owner up, or the name in OWNER/LESSEE.",
                      15) ||
        !RequireField("No Address\nType the owner's street in STREET ADDRESS.", 18) ||
        !RequireField("No City\nType the owner's city in CITY.", 19) ||
        !RequireField("No Postal Code\nType the owner's postal code in ZIP/POST CODE.", 21))
        return stop();
    if (m_owner.Region() == 0 && ask("No Region. Select one?", EIcon::Stop)) return stop();
    if (!RequireField("No Age, Month field empty\nType the birth month in MO.", 3) ||
        !RequireField("No Age, Day field empty\nType the birth day in DAY.", 4) ||
        !RequireField("No Age, Year field empty\nType the birth year in YR.", 5))
        return stop();

    const int age = document.EntryAgeInMonths(m_entry);
    if (age < 4) {
        tell("Must be at least 4 months old to enter. Please check birth date.", EIcon::None);
        return stop();
    }
    const int box = m_classField;
    if (box == 47 && age >= 8) {
        tell("Cat too old. Must be less than 8 months old. Please check birth date.", EIcon::None);
        return stop();
    }
    if ((IsBetween(box, 52, 59) || box == 61) && age < 8) {
        tell("Cat too young. Must be at least 8 months old. Please check birth date.", EIcon::None);
        return stop();
    }
    if (!IsBetween(box, 47, 61)) {
        tell("No Competitive Class Selected. Please select one before Saving.", EIcon::None);
        return stop();
    }

    const bool hasSerial = m_entry.RegistrationSerial() != 0;
    bool required = false;
    if (box == 47) {
        required = !hasSerial && Breeds().CatalogPosition(m_entry.ClassCode(), true).color == kAovColor;
    } else if (box == 49 || box == 50 || IsBetween(box, 52, 59)) {
        required = !hasSerial;
    } else if (box == 61) {
        if (hasSerial) {
            tell("Cannot have a registration # for novice class.", EIcon::Stop);
            return stop();
        }
        if (m_owner.Region() != kMaritimeRegion &&
            !ask("Novice class is only for Maritime Provinces of Canada. Is this OK?", EIcon::Stop))
            return stop();
    }
    if (required) {
        tell("No Registration #, one is required.", EIcon::Stop);
        LandOn(2);
        return stop();
    }
    if (box != 48 && box != 51 &&
        (!RequireField("No Sire\nType the sire's name in SIRE.", 11) ||
         !RequireField("No Dam\nType the dam's name in DAM.", 12)))
        return stop();

    RequireField("Is Form signed?", 34, EButtons::YesNo, Field(15).Text());
    HideCaret();
    if (m_entry.Paid() == 0 && m_entry.Due() == 0 && !ask("No Fees. Is this OK?", EIcon::Stop)) {
        LandOn(102);
        return stop();
    }

    if (m_owner.IsModified()) {
        std::int32_t id = 0;
        if (m_ownerRecord && std::string_view(m_ownerRecord->Name()) == std::string_view(m_owner.Name())) {
            m_ownerRecord->SetValuesFrom(m_owner);
            id = m_ownerRecord->Id();
        } else {
            m_owner.SetId(0);
            CPerson& added = document.People().Add(m_owner);
            added.MarkUsed();
            m_ownerRecord = &added;
            id = added.Id();
            m_owner.SetId(id);
            m_entry.SetOwner(id);
        }
        m_lastOwnerId = id;
    }
    if (EqualsNoCase(m_entry.Breeder(), m_owner.Name())) m_entry.SetBreeder("");

    if (m_savedEntry) {
        if (!m_savedEntry->Deleted()) document.AddToCounters(*m_savedEntry, true);
        *m_savedEntry = m_entry;
    } else {
        m_savedEntry = &document.Entries().AppendCopy(m_entry);
    }
    document.AddToCounters(*m_savedEntry, false);
    document.Entries().SetModified(true);
    m_formModified = false;
    CountsChanged();
    document.SetModified(true);
    PlaceCaret();
    return true;
}

// Yes saves with every check, and a check that stops keeps the clerk on
// the form; No leaves the entry to go with the show.
bool CRoskView::SaveFormFirst() {
    if (!m_formModified && !Field(m_current).Modified()) return true;
    HideCaret();
    const EAnswer answer = m_host.MessageBox(kSaveFormQuestion, EButtons::YesNoCancel, EIcon::Stop);
    if (answer == EAnswer::Yes) return SaveEntry();
    PlaceCaret();
    return answer == EAnswer::No;
}

void CRoskView::ConfirmEntry() {
    SaveEntry();
    if (m_formModified) return;
    if (!m_savedEntry) return;
    m_confirmList.Append(*m_savedEntry);
    UpdateConfirmTotals(m_entry.Paid(), m_entry.Due(), nullptr);
    ClearForm();
}

void CRoskView::DeleteEntry() {
    CommitField(0);
    HideCaret();
    if (m_formModified) {
        if (m_host.MessageBox("Cannot Delete modified form.\nClear form?", EButtons::YesNo, EIcon::Stop) ==
            EAnswer::Yes) {
            m_formModified = false;
            ClearForm();
        }
        PlaceCaret();
        return;
    }
    if (!m_savedEntry) {
        StatusText("Entry not saved.  It cannot be deleted.");
        PlaceCaret();
        return;
    }
    if (m_host.MessageBox("Are you sure you want to delete this entry?", EButtons::YesNo, EIcon::Stop) !=
        EAnswer::Yes) {
        PlaceCaret();
        return;
    }
    CRoskDoc& document = Document();
    document.AddToCounters(*m_savedEntry, true);
    m_savedEntry->SetDeleted(true);
    m_savedEntry->SetExhibitorNumber(0);
    document.Entries().SetModified(true);
    CountsChanged();
    document.SetModified(true);
    ClearForm();
}

void CRoskView::RunCommand(const CFormCommandInfo& info) {
    if (info.command == EFormCommand::Mark || info.command == EFormCommand::Class ||
        info.command == EFormCommand::Region || info.command == EFormCommand::Sex)
        RunEntryCommand(info.command, info.field);
    else
        RunCommand(info.command);
}

void CRoskView::RunEntryCommand(EFormCommand command, int field) {
    switch (command) {
        case EFormCommand::ClearForm: ClearForm(); return;
        case EFormCommand::ClearOwner: ClearOwner(); return;
        case EFormCommand::ClearAgent: ClearAgent(); return;
        case EFormCommand::SaveEntry: SaveEntry(); return;
        case EFormCommand::ConfirmEntry: ConfirmEntry(); return;
        case EFormCommand::DeleteEntry: DeleteEntry(); return;
        case EFormCommand::Color: ChooseColor(); return;
        case EFormCommand::Breed: ChooseBreed(); return;
        case EFormCommand::BalanceDue: BalanceDue(); return;
        case EFormCommand::ExhibitorInfo: ShowExhibitorInfo(); return;
        case EFormCommand::Exhibitors: ShowExhibitors(); return;
        case EFormCommand::EntriesInShow: ShowEntriesInShow(); return;
        case EFormCommand::ConfirmedEntries: ShowConfirmedEntries(); return;
        case EFormCommand::EntriesOfPerson: ShowEntriesOfPerson(); return;
        case EFormCommand::EntriesOfOwner: ShowEntriesOfOwner(); return;
        case EFormCommand::ClearConfirmed:
        case EFormCommand::GroupEntries:
        case EFormCommand::UngroupEntries:
        case EFormCommand::PrintConfirmed:
        case EFormCommand::EmailConfirmed: RunConfirmListCommand(command); return;
        case EFormCommand::Mark:
            // A box the show charges nothing for is not there to mark.
            if (Field(field).Is(kFieldHidden)) return;
            ToggleMark(field, MarkFor(field));
            return;
        case EFormCommand::Class: SelectClass(field); return;
        case EFormCommand::Region: SelectRegion(field); return;
        case EFormCommand::Sex: SetSex(field); return;
        default: return;
    }
}

void CRoskView::RunFieldAction(int field) {
    if (Field(field).Is(kFieldHidden)) return;
    switch (field) {
        case 9: ChooseBreed(); return;
        case 10: ChooseColor(); return;
        case 63: ClearForm(); return;
        case 64: SaveEntry(); return;
        case 65: ConfirmEntry(); return;
        case 66:
            if (CanRunCommand(EFormCommand::PrintConfirmed)) RunConfirmListCommand(EFormCommand::PrintConfirmed);
            return;
        default: break;
    }
    if ((field >= 30 && field <= 34) || (field >= 44 && field <= 46) || (field >= 89 && field <= 101)) {
        ToggleMark(field, MarkFor(field));
    } else if (field >= 47 && field <= 61) {
        SelectClass(field);
    } else if (field >= 35 && field <= 43) {
        SelectRegion(field);
    }
}
