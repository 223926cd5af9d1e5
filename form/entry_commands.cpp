// The commands on the entry as a whole: Clear, Save with its checks,
// Confirm and Delete, and the form's command table dispatch.
#include "app/document.h"
#include "app/rosk_app.h"
#include "day/day_commands.h"
#include "form/field_binding.h"
#include "form/form_view.h"
#include "model/entry_rules.h"
#include "model/name_text.h"
#include "platform/format.h"
#include "platform/host.h"

namespace {
// The field where each item of the entry is keyed.
struct CItemField {
    EEntryItem item;
    EFormField field;
};
using F = EFormField;
constexpr CItemField kItemFields[] = {
    {EEntryItem::Name, F::Name},
    {EEntryItem::Registration, F::Registration},
    {EEntryItem::BirthMonth, F::BirthMonth},
    {EEntryItem::BirthDay, F::BirthDay},
    {EEntryItem::BirthYear, F::BirthYear},
    {EEntryItem::ColorClass, F::ColorClass},
    {EEntryItem::Color, F::Color},
    {EEntryItem::Sire, F::Sire},
    {EEntryItem::Dam, F::Dam},
    {EEntryItem::Owner, F::Owner},
    {EEntryItem::Street, F::OwnerStreet},
    {EEntryItem::City, F::OwnerCity},
    {EEntryItem::PostalCode, F::OwnerPostalCode},
    {EEntryItem::Signed, F::Signed},
    {EEntryItem::Paid, F::Paid},
};

EFormField FieldOf(EEntryItem item) {
    for (const CItemField& at : kItemFields)
        if (at.item == item) return at.field;
    return EFormField::None;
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
    facts.markedClass = ClassOf(FormField(view.ClassField()));
    for (const CItemField& at : kItemFields) facts.filled.Set(at.item, !view.Field(at.field).Text().empty());
    return facts;
}

// An empty box's message says which box to fill.
std::string WithRemedy(const char* message, EFormField field) {
    static const struct {
        EFormField field;
        const char* remedy;
    } kRemedies[] = {
        {F::Name, "Type the cat's name in NAME OF CAT."},
        {F::ColorClass, "Type the registration number, or the color class in COLOR CLASS #."},
        {F::Owner, "Type the owner's phone number to look the owner up, or the name in OWNER/LESSEE."},
        {F::OwnerStreet, "Type the owner's street in STREET ADDRESS."},
        {F::OwnerCity, "Type the owner's city in CITY."},
        {F::OwnerPostalCode, "Type the owner's postal code in ZIP/POST CODE."},
        {F::BirthMonth, "Type the birth month in MO."},
        {F::BirthDay, "Type the birth day in DAY."},
        {F::BirthYear, "Type the birth year in YR."},
        {F::Sire, "Type the sire's name in SIRE."},
        {F::Dam, "Type the dam's name in DAM."},
    };
    for (const auto& row : kRemedies)
        if (row.field == field) return std::string(message) + "\n" + row.remedy;
    return message;
}
}  // namespace

void CRoskView::CountsChanged() {
    SetPanelTexts();
    RedrawFields(kPanelValues);
    RedrawFields(kMoneyFields);
}

bool CRoskView::RequireField(const char* message, EFormField field, EButtons buttons, const std::string& value) {
    HideCaret();
    if (m_host.MessageBox(message, buttons, EIcon::Stop) == EAnswer::Yes) {
        SetMark(field, value);
        return true;
    }
    LandOn(field);
    return false;
}

void CRoskView::LandOn(EFormField field) {
    if (m_form.current != field) {
        GoToField(field);
        return;
    }
    Field(field).Enter();
    RedrawField(field);
}

bool CRoskView::ResolveProblem(const CEntryProblem& problem) {
    HideCaret();
    const EFormField field = FieldOf(problem.item);
    const EIcon icon = IconOf(problem.icon);
    const std::int32_t c0 = m_binding.entry.Color();
    switch (problem.check) {
        case EEntryCheck::GenericColor:
            // The list comes back until the color is a specific one; the
            // color the entry had, chosen again, ends the save.
            while (HasGenericColor(m_binding.entry)) {
                m_host.MessageBox(problem.message, EButtons::Ok, icon);
                ChooseColor();
                HideCaret();
                if (m_binding.entry.Color() == c0) return false;
            }
            m_binding.entry.SetColorConfirmed(true);
            return true;
        case EEntryCheck::ColorToConfirm:
            if (m_host.MessageBox(problem.message, EButtons::YesNo, icon) != EAnswer::Yes) {
                m_host.MessageBox("Please select correct color.", EButtons::Ok, EIcon::Stop);
                ChooseColor();
                HideCaret();
                if (m_binding.entry.Color() == c0) return false;
            }
            m_binding.entry.SetColorConfirmed(true);
            return true;
        case EEntryCheck::Locked:
            m_host.MessageBox(problem.message, EButtons::Ok, icon);
            // Nothing of the form will reach the show, so Clear Form has
            // nothing to ask about.
            m_form.modified = false;
            return false;
        default: break;
    }
    const bool question = problem.kind == EProblemKind::Question;
    const EButtons buttons = question ? EButtons::YesNo : EButtons::Ok;
    if (problem.missing) {
        // Signing takes the owner's name as the mark.
        const std::string mark = problem.item == EEntryItem::Signed ? Field(EFormField::Owner).Text() : std::string();
        const std::string message = WithRemedy(problem.message, field);
        if (!RequireField(message.c_str(), field, buttons, mark) && problem.stopsOtherwise) return false;
        HideCaret();
        return true;
    }
    const EAnswer answer = m_host.MessageBox(problem.message, buttons, icon);
    if (question && (answer == EAnswer::Yes) == problem.goOnWhenYes) {
        if (problem.check == EEntryCheck::Deleted) m_binding.entry.SetDeleted(false);
        return true;
    }
    if (field != EFormField::None) LandOn(field);
    return question && !problem.stopsOtherwise;
}

void CRoskView::ClearForm() {
    if (m_form.modified) {
        HideCaret();
        if (m_host.MessageBox("Form has been modified. Do you want to clear it?", EButtons::YesNo, EIcon::Stop) !=
            EAnswer::Yes) {
            PlaceCaret();
            return;
        }
    }
    HideCaret();
    m_binding.saved = nullptr;
    m_binding.ownerRecord = nullptr;
    // The entry dates its changes by the show's clock.
    m_binding.entry = CCat(Document().Clock());
    m_binding.owner = CPerson(Document().Clock());
    // What the clerk was typing goes with the rest.
    Field(m_form.current).SetModified(false);
    for (EFormField field : kCatFields) Field(field).SetText(std::string());
    ClearGroup(kSendToBoxes, EFormField::SendToOwner);
    m_regionField = EFormField::None;
    m_classField = EFormField::NoClass;
    ClearGroup(kClassBoxes, EFormField::None);
    for (EFormField field : kFeeMarks) Field(field).SetText(std::string());
    Field(EFormField::Note).SetText(std::string());
    m_form.current = EFormField::Registration;
    Field(m_form.current).Enter();
    m_form.modified = false;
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
    if (m_toldShowFull || m_binding.saved || m_form.modified) return;
    const char* notice = ShowFullNotice(Document().Counter(kTotalEntries));
    if (!notice) return;
    m_toldShowFull = true;
    const bool caret = m_caretShown;
    HideCaret();
    m_host.MessageBox(notice, EButtons::Ok, EIcon::Stop);
    if (caret) PlaceCaret();
}

void CRoskView::ClearOwner() {
    if (!m_binding.ownerRecord) return;
    m_binding.lastOwnerId = 0;
    m_binding.ownerRecord = nullptr;
    m_binding.owner = CPerson(Document().Clock());
    SelectRegion(EFormField::None);
    for (EFormField field : kOwnerFields) Field(field).SetText(std::string());
    RedrawFields(kOwnerFields);
    GoToField(EFormField::OwnerAreaCode);
}

void CRoskView::ClearAgent() {
    if (!m_binding.ownerRecord) return;
    m_binding.entry.SetAgentName("");
    m_binding.entry.SetAgentAreaCode(0);
    m_binding.entry.SetAgentPhone("");
    m_binding.entry.SetAgentStreet("");
    m_binding.entry.SetAgentCity("");
    m_binding.entry.SetAgentState("");
    m_binding.entry.SetAgentPostalCode("");
    if (m_binding.entry.IsModified()) MarkFormModified();
    for (EFormField field : kAgentFields) Field(field).SetText(std::string());
    RedrawFields(kAgentFields);
    GoToField(EFormField::Agent);
}

bool CRoskView::SaveEntry() {
    CommitField(EFormField::None);
    HideCaret();
    CRoskDoc& document = Document();
    auto stop = [this] {
        PlaceCaret();
        return false;
    };
    // A deleted entry is asked about; otherwise an entry saved already and
    // not changed since, or a form without a name, is not saved again.
    if (!m_binding.entry.Deleted() && !m_form.modified && (m_binding.saved || Field(EFormField::Name).Text().empty()))
        return stop();
    CEntryFacts facts = FactsOnForm(*this);
    facts.addsLiveEntry = !m_binding.saved || m_binding.saved->Deleted();
    facts.liveEntries = document.Counter(kTotalEntries);
    for (const CEntryProblem& problem : CheckEntry(m_binding.entry, m_binding.owner, document.Show(), facts))
        if (!ResolveProblem(problem)) return stop();
    // After the checks, before anything is written: the show day's word.
    if (!JournalEntrySave(DayOfShow(), m_host, m_binding.saved, m_binding.entry)) return stop();

    if (m_binding.owner.IsModified()) {
        std::int32_t id = 0;
        if (m_binding.ownerRecord &&
            std::string_view(m_binding.ownerRecord->Name()) == std::string_view(m_binding.owner.Name())) {
            m_binding.ownerRecord->SetValuesFrom(m_binding.owner);
            id = m_binding.ownerRecord->Id();
        } else {
            m_binding.owner.SetId(0);
            CPerson& added = document.People().Add(m_binding.owner);
            added.MarkUsed();
            m_binding.ownerRecord = &added;
            id = added.Id();
            m_binding.owner.SetId(id);
            m_binding.entry.SetOwner(id);
        }
        m_binding.lastOwnerId = id;
    }
    // The owner goes into the file with the entry, however the form found
    // them: a person of the show that no entry used before is kept only
    // when marked.
    if (CPerson* owner = document.People().FindById(m_binding.entry.Owner())) owner->MarkUsed();
    if (EqualsNoCase(m_binding.entry.Breeder(), m_binding.owner.Name())) m_binding.entry.SetBreeder("");

    if (m_binding.saved) {
        if (!m_binding.saved->Deleted()) document.AddToCounters(*m_binding.saved, true);
        *m_binding.saved = m_binding.entry;
    } else {
        m_binding.saved = &document.Entries().AppendCopy(m_binding.entry);
    }
    document.AddToCounters(*m_binding.saved, false);
    m_form.modified = false;
    CountsChanged();
    document.SetModified(true);
    PlaceCaret();
    if (m_entrySaved) m_entrySaved();
    return true;
}

std::vector<CEntryProblem> CRoskView::ProblemsOnForm() {
    CEntryFacts facts = FactsOnForm(*this);
    facts.addsLiveEntry = !m_binding.saved || m_binding.saved->Deleted();
    facts.liveEntries = Document().Counter(kTotalEntries);
    return CheckEntry(m_binding.entry, m_binding.owner, Document().Show(), facts);
}

// Yes saves with every check, and a check that stops keeps the clerk on
// the form; No leaves the entry to go with the show.
bool CRoskView::SaveFormFirst() {
    if (!m_form.modified && !Field(m_form.current).Modified()) return true;
    HideCaret();
    const EAnswer answer = m_host.MessageBox(kSaveFormQuestion, EButtons::YesNoCancel, EIcon::Stop);
    if (answer == EAnswer::Yes) return SaveEntry();
    PlaceCaret();
    return answer == EAnswer::No;
}

void CRoskView::ConfirmEntry() {
    SaveEntry();
    if (m_form.modified) return;
    if (!m_binding.saved) return;
    m_confirmList.Append(*m_binding.saved);
    UpdateConfirmTotals(m_binding.entry.Paid(), m_binding.entry.Due(), nullptr);
    ClearForm();
}

void CRoskView::DeleteEntry() {
    CommitField(EFormField::None);
    HideCaret();
    if (m_form.modified) {
        if (m_host.MessageBox("Cannot Delete modified form.\nClear form?", EButtons::YesNo, EIcon::Stop) ==
            EAnswer::Yes) {
            m_form.modified = false;
            ClearForm();
        }
        PlaceCaret();
        return;
    }
    if (!m_binding.saved) {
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
    document.AddToCounters(*m_binding.saved, true);
    m_binding.saved->SetDeleted(true);
    m_binding.saved->SetExhibitorNumber(0);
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
            ToggleMark(FormField(field), MarkFor(FormField(field)));
            return;
        case EFormCommand::Class: SelectClass(FormField(field)); return;
        case EFormCommand::Region: SelectRegion(FormField(field)); return;
        case EFormCommand::Sex: SetSex(field); return;
        default: return;
    }
}

void CRoskView::RunFieldAction(EFormField field) {
    if (Field(field).Is(kFieldHidden)) return;
    switch (field) {
        case EFormField::Sex: SwapSexByClick(); return;
        case EFormField::Breed:
            GoToField(EFormField::Breed);
            ChooseBreed();
            return;
        case EFormField::Color:
            GoToField(EFormField::Color);
            ChooseColor();
            return;
        case EFormField::ClassHhp:
            // On a form without a color class the box brings the household
            // pet's prefix and its color class with it.
            if (m_binding.entry.ClassCode() == 0) {
                ParseRegistrationNumber(kHouseholdPetPrefix);
                MarkFormModified();
            } else {
                SelectClass(EFormField::ClassHhp);
            }
            return;
        case EFormField::ClearButton: ClearForm(); return;
        case EFormField::SaveButton: SaveEntry(); return;
        case EFormField::ConfirmButton: ConfirmEntry(); return;
        case EFormField::PrintButton:
            if (CanRunCommand(EFormCommand::PrintConfirmed)) RunConfirmListCommand(EFormCommand::PrintConfirmed);
            return;
        case EFormField::CatsButton: ShowEntriesInShow(); return;
        case EFormField::OwnersButton: ShowEntriesOfOwner(); return;
        case EFormField::CountTotal:
            if (m_panelReport) m_panelReport(EPanelReport::Summary);
            return;
        case EFormField::TotalPaid:
            if (m_panelReport) m_panelReport(EPanelReport::Funds);
            return;
        default: break;
    }
    if (IsIn(field, kRequestMarks) || IsIn(field, kSendToBoxes) || IsIn(field, kFeeMarks)) {
        ToggleMark(field, MarkFor(field));
    } else if (IsIn(field, kClassBoxes)) {
        SelectClass(field);
    } else if (IsIn(field, kRegionCircles)) {
        SelectRegion(field);
    }
}

// A click on the sex: male and female swap (neuter and spay), or with Shift
// the intact and the altered sex, unless the registration fixes the sex.
void CRoskView::SwapSexByClick() {
    if (IsSexFixed(m_binding.entry)) return;
    const int sex = static_cast<int>(m_binding.entry.Sex());
    const int swapped = m_host.IsShiftDown() ? (sex + 2 > 3 ? sex - 2 : sex + 2) : sex ^ 1;
    SetSex(swapped);
}
