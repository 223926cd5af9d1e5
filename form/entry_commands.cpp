// The commands on the entry as a whole: Clear, Save with its checks,
// Confirm and Delete, and the form's command table dispatch.
#include "app/document.h"
#include "app/rosk_app.h"
#include "day/day_commands.h"
#include "form/form_view.h"
#include "model/entry_rules.h"
#include "model/name_text.h"
#include "platform/format.h"
#include "platform/host.h"

namespace {
// The field where each item of the entry is keyed.
struct CItemField {
    EEntryItem item;
    int field;
};
constexpr CItemField kItemFields[] = {
    {EEntryItem::Name, 1},        {EEntryItem::Registration, 2}, {EEntryItem::BirthMonth, 3}, {EEntryItem::BirthDay, 4},
    {EEntryItem::BirthYear, 5},   {EEntryItem::ColorClass, 8},   {EEntryItem::Color, 10},     {EEntryItem::Sire, 11},
    {EEntryItem::Dam, 12},        {EEntryItem::Owner, 15},       {EEntryItem::Street, 18},    {EEntryItem::City, 19},
    {EEntryItem::PostalCode, 21}, {EEntryItem::Signed, 34},      {EEntryItem::Paid, 102},
};

int FieldOf(EEntryItem item) {
    for (const CItemField& at : kItemFields)
        if (at.item == item) return at.field;
    return 0;
}

EIcon IconOf(EProblemIcon icon) {
    switch (icon) {
        case EProblemIcon::Stop: return EIcon::Stop;
        case EProblemIcon::Question: return EIcon::Question;
        case EProblemIcon::None: break;
    }
    return EIcon::None;
}

// What the checks take from the form rather than from the records: an
// item is filled when its field shows a text, and the class is the box
// marked.
CEntryFacts FactsOnForm(const CRoskView& view) {
    CEntryFacts facts;
    const int box = view.ClassField();
    facts.markedClass = box >= 47 && box <= 61 ? static_cast<EClass>(box - 46) : EClass::None;
    for (const CItemField& at : kItemFields) facts.filled.Set(at.item, !view.Field(at.field).Text().empty());
    return facts;
}

// An empty box's message says which box to fill.
std::string WithRemedy(const char* message, int field) {
    static const struct {
        int field;
        const char* remedy;
    } kRemedies[] = {
        {1, "Type the cat's name in NAME OF CAT."},
        {8, "Type the registration number, or the color class in COLOR CLASS #."},
        {15, "Type the owner's phone number to look the owner up, or the name in OWNER/LESSEE."},
        {18, "Type the owner's street in STREET ADDRESS."},
        {19, "Type the owner's city in CITY."},
        {21, "Type the owner's postal code in ZIP/POST CODE."},
        {3, "Type the birth month in MO."},
        {4, "Type the birth day in DAY."},
        {5, "Type the birth year in YR."},
        {11, "Type the sire's name in SIRE."},
        {12, "Type the dam's name in DAM."},
    };
    for (const auto& row : kRemedies)
        if (row.field == field) return std::string(message) + "\n" + row.remedy;
    return message;
}
}  // namespace

// The panel texts must be set before the two ranges are redrawn, or the old counts would be
// painted again.
void CRoskView::CountsChanged() {
    SetPanelTexts();
    RedrawFields(69, 88);
    RedrawFields(102, 106);
}

bool CRoskView::RequireField(const char* message, int field, EButtons buttons, const std::string& value) {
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

bool CRoskView::ResolveProblem(const CEntryProblem& problem) {
    HideCaret();
    const int field = FieldOf(problem.item);
    const EIcon icon = IconOf(problem.icon);
    const std::int32_t c0 = m_entry.Color();
    switch (problem.check) {
        case EEntryCheck::GenericColor:
            // The list comes back until the color is a specific one; the
            // color the entry had, chosen again, ends the save.
            while (HasGenericColor(m_entry)) {
                m_host.MessageBox(problem.message, EButtons::Ok, icon);
                ChooseColor();
                HideCaret();
                if (m_entry.Color() == c0) return false;
            }
            m_entry.SetColorConfirmed(true);
            return true;
        case EEntryCheck::ColorToConfirm:
            if (m_host.MessageBox(problem.message, EButtons::YesNo, icon) != EAnswer::Yes) {
                m_host.MessageBox("Please select correct color.", EButtons::Ok, EIcon::Stop);
                ChooseColor();
                HideCaret();
                if (m_entry.Color() == c0) return false;
            }
            m_entry.SetColorConfirmed(true);
            return true;
        case EEntryCheck::Locked:
            m_host.MessageBox(problem.message, EButtons::Ok, icon);
            // Nothing of the form will reach the show, so Clear Form has
            // nothing to ask about.
            m_formModified = false;
            return false;
        default: break;
    }
    const bool question = problem.kind == EProblemKind::Question;
    const EButtons buttons = question ? EButtons::YesNo : EButtons::Ok;
    if (problem.missing) {
        // Signing takes the owner's name as the mark.
        const std::string mark = problem.item == EEntryItem::Signed ? Field(15).Text() : std::string();
        const std::string message = WithRemedy(problem.message, field);
        if (!RequireField(message.c_str(), field, buttons, mark) && problem.stopsOtherwise) return false;
        HideCaret();
        return true;
    }
    const EAnswer answer = m_host.MessageBox(problem.message, buttons, icon);
    if (question && (answer == EAnswer::Yes) == problem.goOnWhenYes) {
        if (problem.check == EEntryCheck::Deleted) m_entry.SetDeleted(false);
        return true;
    }
    if (field != 0) LandOn(field);
    return question && !problem.stopsOtherwise;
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
    m_owner = CPerson(Document().Clock());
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
    UpdateConfirmTotals(CMoney(), CMoney(), nullptr);
    Repaint();
    const int waiting = static_cast<int>(m_confirmList.Size());
    if (waiting == 0)
        StatusText("No entries waiting to be printed.");
    else if (waiting == 1)
        StatusText("1 Entry Confirmed waiting to be printed.");
    else
        StatusText(Format("%d Entries Confirmed waiting to be printed.", waiting));
    m_toldShowFull = false;
    TellIfShowFull();
}

void CRoskView::TellIfShowFull() {
    if (m_toldShowFull || m_savedEntry || m_formModified) return;
    const char* notice = ShowFullNotice(Document().Counter(kTotalEntries));
    if (!notice) return;
    m_toldShowFull = true;
    const bool caret = m_caretShown;
    HideCaret();
    m_host.MessageBox(notice, EButtons::Ok, EIcon::Stop);
    if (caret) PlaceCaret();
}

void CRoskView::ClearOwner() {
    if (!m_ownerRecord) return;
    m_lastOwnerId = 0;
    m_ownerRecord = nullptr;
    m_owner = CPerson(Document().Clock());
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
    if (m_entry.IsModified()) MarkFormModified();
    for (int field = 22; field <= 28; ++field) Field(field).SetText(std::string());
    RedrawFields(22, 28);
    GoToField(22);
}

bool CRoskView::SaveEntry() {
    CommitField(0);
    HideCaret();
    CRoskDoc& document = Document();
    auto stop = [this] {
        PlaceCaret();
        return false;
    };
    // A deleted entry is asked about; otherwise an entry saved already and
    // not changed since, or a form without a name, is not saved again.
    if (!m_entry.Deleted() && !m_formModified && (m_savedEntry || Field(1).Text().empty())) return stop();
    CEntryFacts facts = FactsOnForm(*this);
    facts.addsLiveEntry = !m_savedEntry || m_savedEntry->Deleted();
    facts.liveEntries = document.Counter(kTotalEntries);
    for (const CEntryProblem& problem : CheckEntry(m_entry, m_owner, document.Show(), facts))
        if (!ResolveProblem(problem)) return stop();
    // After the checks, before anything is written: the show day's word.
    if (!JournalEntrySave(DayOfShow(), m_host, m_savedEntry, m_entry)) return stop();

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
    // The owner goes into the file with the entry, however the form found
    // them: a person of the show that no entry used before is kept only
    // when marked.
    if (CPerson* owner = document.People().FindById(m_entry.Owner())) owner->MarkUsed();
    if (EqualsNoCase(m_entry.Breeder(), m_owner.Name())) m_entry.SetBreeder("");

    if (m_savedEntry) {
        if (!m_savedEntry->Deleted()) document.AddToCounters(*m_savedEntry, true);
        *m_savedEntry = m_entry;
    } else {
        m_savedEntry = &document.Entries().AppendCopy(m_entry);
    }
    document.AddToCounters(*m_savedEntry, false);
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

// A stored, unmodified entry can be confirmed too, although SaveEntry returns false for it. An
// empty form gets past the first test but has no stored entry, so nothing is appended. ClearForm
// does not ask, since the flag is down by then.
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
    // A locked show keeps its entries as they are, deletions included.
    if (Document().IsLocked()) {
        m_host.MessageBox("Show data file is locked.\nChanges will not be saved.", EButtons::Ok, EIcon::Stop);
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
    CountsChanged();
    document.SetModified(true);
    ClearForm();
}

// These four commands are shared by several boxes and need the field number to tell which one is
// meant; the others go by the command alone.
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
        case 6: SwapSexByClick(); return;
        case 9:
            GoToField(9);
            ChooseBreed();
            return;
        case 10:
            GoToField(10);
            ChooseColor();
            return;
        case 48:
            // On a form without a color class the box brings the household
            // pet's prefix and its color class with it.
            if (m_entry.ClassCode() == 0) {
                ParseRegistrationNumber("892");
                MarkFormModified();
            } else {
                SelectClass(48);
            }
            return;
        case 63: ClearForm(); return;
        case 64: SaveEntry(); return;
        case 65: ConfirmEntry(); return;
        case 66:
            if (CanRunCommand(EFormCommand::PrintConfirmed)) RunConfirmListCommand(EFormCommand::PrintConfirmed);
            return;
        case 67: ShowEntriesInShow(); return;
        case 68: ShowEntriesOfOwner(); return;
        case 79:
            if (m_panelReport) m_panelReport(EPanelReport::Summary);
            return;
        case 87:
            if (m_panelReport) m_panelReport(EPanelReport::Funds);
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

// A click on the sex: male and female swap (neuter and spay), or with Shift
// the intact and the altered sex, unless the registration fixes the sex.
void CRoskView::SwapSexByClick() {
    if (m_entry.EffectiveClass() != EClass::Hhp && m_entry.RegistrationSerial() != 0) return;
    const int sex = static_cast<int>(m_entry.Sex());
    const int swapped = m_host.IsShiftDown() ? (sex + 2 > 3 ? sex - 2 : sex + 2) : sex ^ 1;
    SetSex(swapped);
}
