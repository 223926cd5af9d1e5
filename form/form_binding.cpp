// Moving an entry and its owner between the form's fields and the working
// records, and the look-ups the clerk's typing sets off.
#include <cstdlib>

#include "app/document.h"
#include "app/rosk_app.h"
#include "dialogs/dialog_scale.h"
#include "dialogs/people_list_dlg.h"
#include "form/field_binding.h"
#include "form/form_view.h"
#include "model/breeds.h"
#include "model/class_code.h"
#include "model/colors.h"
#include "model/money.h"
#include "model/name_text.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/host.h"

namespace {
constexpr const char* kCompareColorClass =
    "Please compare Color Class with entry form to make sure that it is correct.";

// A master person the show has taken in before is found twice, the show's
// copy first: the chooser offers each person once. The show's copy has the
// master's id and name, or (given another id) its name and phone.
void DropMasterCopies(CPersonRefs& found, std::size_t inShow) {
    auto copied = [&](const CPerson* master) {
        for (std::size_t i = 0; i < inShow; ++i) {
            const CPerson* show = found[i];
            if (!EqualsNoCase(show->Name(), master->Name())) continue;
            if (show->Id() == master->Id()) return true;
            if (show->AreaCode() == master->AreaCode() && EqualsNoCase(show->Phone(), master->Phone())) return true;
        }
        return false;
    };
    std::size_t kept = inShow;
    for (std::size_t i = inShow; i < found.size(); ++i)
        if (!copied(found[i])) found[kept++] = found[i];
    found.resize(kept);
}
}  // namespace

void CRoskView::StatusText(const std::string& text) { m_host.SetStatusText(text); }

void CRoskView::SetFlagText(EFormField field, bool on, const std::string& mark) {
    Field(field).SetText(on ? mark : std::string());
    RedrawField(field);
}

void CRoskView::ShowRecord(EFormField field) { Field(field).SetText(m_binding.Shown(field)); }

void CRoskView::ShowRecords(const CFieldRange& fields) {
    for (const CFieldBinding& row : kFieldBindings)
        if (row.loadsPlainly && IsIn(row.field, fields))
            Field(row.field).SetText(row.shown(m_binding.entry, m_binding.owner));
}

void CRoskView::ShowMarks(const CFieldRange& marks) {
    for (const CMarkBinding& row : kMarkBindings)
        if (IsIn(row.field, marks)) SetFlagText(row.field, row.isSet(m_binding.entry), MarkFor(row.field));
}

void CRoskView::LoadEntry(const CCat& entry, bool inShow) {
    CCat* saved = inShow ? const_cast<CCat*>(&entry) : nullptr;
    m_binding.entry = entry;
    m_binding.saved = saved;
    const CMoney paid = entry.Paid();
    const CMoney due = entry.Due();
    // The entry's own color class code and sex hold: the registration
    // prefix carries no sex bit, and the derivation below would turn an
    // entry the clerk only looks at into another sex. A cat of the master
    // data file takes its sex from its stored code in the same way.
    const ESex sex = entry.Sex();
    ShowRegistrationNumber(entry.RegistrationSerial());
    if (IsHouseholdPetPrefix(entry.RegistrationPrefix())) SetMark(EFormField::ClassHhp, "x");
    LookUpColorClass(entry.ClassCode() != 0 ? entry.ClassCode() : entry.RegistrationPrefix());
    m_binding.entry.SetSex(sex);
    ShowRecords({EFormField::Name, EFormField::Breeder});
    // A cat of the master data file names its owner by a master id.
    if (inShow)
        LoadOwner(m_binding.entry.Owner());
    else
        LoadMasterOwner(m_binding.entry.Owner());
    ShowRecords({EFormField::Agent, EFormField::BenchWith});
    m_regionField = EFormField::Unknown;  // so that the region is drawn anew
    SelectRegion(RegionCircle(m_binding.entry.Region()));
    m_classField = EFormField::Unknown;
    SelectClass(ClassBox(m_binding.entry.EffectiveClass()));
    m_binding.entry.SetSex(sex);
    ShowSex();
    ShowMarks(kRequestMarks);
    ClearGroup(kSendToBoxes, SendToBox(m_binding.entry.SendTo()));
    // Paid and Due come from the entry, so the fee marks do too: marks left
    // from the form before would no longer add up to Paid, and the next
    // fee box would take back a fee that Paid never held. A cat of the
    // master data file holds no fees, so its marks are all clear.
    ClearGroup(kFeeKindBoxes, FeeKindBox(m_binding.entry.FeeKind()));
    ShowMarks(kFeeToggles);
    if (!inShow) {
        m_binding.entry.SetDateReceived(TodayText(Document().Clock()));
        m_binding.entry.SetExhibitorNumber(0);
    }
    m_binding.entry.SetPaid(paid);
    m_binding.entry.SetDue(due);
    ShowRecords({EFormField::Paid, EFormField::Due});
    UpdateConfirmTotals(paid, due, nullptr);
    ShowRecords({EFormField::Note, EFormField::Note});
    m_form.modified = false;
    Repaint();
}

void CRoskView::LoadOwner(int personId) {
    CRoskDoc& document = Document();
    CPerson* person = document.People().FindById(personId);
    if (!person) {
        const CPerson* known = m_app.MasterPeople().FindById(personId);
        if (!known) return;
        auto copy = std::make_unique<CPerson>(*known, known->Id());
        copy->ExpandStreet();
        person = &document.People().Add(std::move(copy));
        person->MarkUsed();
    }
    m_binding.ownerRecord = person;
    m_binding.lastOwnerId = person->Id();
    m_binding.entry.SetOwner(person->Id());
    m_binding.owner = *person;
    SelectRegion(RegionCircle(person->Region()));
    ShowRecords(kOwnerFields);
    RedrawFields(EFormField::OwnerEmail, EFormField::OwnerPostalCode);
}

void CRoskView::LoadMasterOwner(std::int32_t masterId) {
    const CPerson* known = m_app.MasterPeople().FindById(masterId);
    // An owner the master file does not hold: nobody to bring in, and the
    // show's person of that number is somebody else.
    if (!known) return;
    // The show gives its own people ids from 1 upward as well, so the id may
    // be somebody else's there. The show's person for this master person is
    // the one with its id and name, or one taken in before under another id
    // (same name and phone); otherwise it comes in under a new id.
    CPeople& people = Document().People();
    const CPerson* same = people.FindById(masterId);
    // Either the id is free, and LoadOwner copies the master person in under it, or it belongs to
    // a person of the same name, who is taken as the same one.
    if (!same || EqualsNoCase(same->Name(), known->Name())) {
        LoadOwner(masterId);
        return;
    }
    // The id belongs to someone else here. Say master person 12 meets a different name at 12 in
    // the show: if that person already came in as 40, with equal name, area code and phone, 40 is
    // used and no second copy arises.
    for (const CPerson* person : people) {
        if (EqualsNoCase(person->Name(), known->Name()) && person->AreaCode() == known->AreaCode() &&
            EqualsNoCase(person->Phone(), known->Phone())) {
            LoadOwner(person->Id());
            return;
        }
    }
    // Starts with id 0 instead of the master's, which is taken in this show. The final id must be
    // read from the record that Add returns, not from the master person.
    auto copy = std::make_unique<CPerson>(*known, 0);
    copy->ExpandStreet();
    CPerson& added = people.Add(std::move(copy));
    added.MarkUsed();
    LoadOwner(added.Id());
}

void CRoskView::LoadFoundOwner(const CPerson& person) {
    // Show and master ids overlap, so an equal id does not tell which list a person came from.
    // Comparing addresses does: only the show's own record is the very object found under its id.
    if (Document().People().FindById(person.Id()) == &person)
        LoadOwner(person.Id());
    else
        LoadMasterOwner(person.Id());
}

EFormField CRoskView::LookUpOwnerByPhone() {
    if (!m_binding.owner.Name().empty()) return EFormField::Owner;
    CPersonRefs found = Document().People().FindByPhone(m_binding.owner.AreaCode(), m_binding.owner.Phone());
    const std::size_t inShow = found.size();
    m_app.MasterPeople().FindByPhone(m_binding.owner.AreaCode(), m_binding.owner.Phone(), found);
    DropMasterCopies(found, inShow);
    if (found.empty()) return EFormField::Owner;
    CPerson* person = found.front();
    if (found.size() > 1) {
        HideCaret();
        person = ChoosePerson(m_host, found, DialogScaleFor(m_app.GetScale()));
    }
    if (!person) return EFormField::Owner;
    LoadFoundOwner(*person);
    return EFormField::BenchWith;
}

EFormField CRoskView::LookUpOwnerByName(EFormField target) {
    if (!m_binding.owner.Street().empty()) return target;
    CPersonRefs found = Document().People().FindByNames(m_binding.owner.Name(), m_binding.entry.Region());
    const std::size_t inShow = found.size();
    m_app.MasterPeople().FindByNames(m_binding.owner.Name(), m_binding.entry.Region(), found);
    DropMasterCopies(found, inShow);
    if (found.empty()) return target;
    HideCaret();
    CPerson* person = ChoosePerson(m_host, found, DialogScaleFor(m_app.GetScale()));
    if (!person) return target;
    LoadFoundOwner(*person);
    return EFormField::BenchWith;
}

void CRoskView::ShowRegistrationNumber(long serial) {
    if (serial != -1) m_binding.entry.SetRegistrationSerial(static_cast<std::int32_t>(serial));
    ShowRecord(EFormField::Registration);
    RedrawField(EFormField::Registration);
}

bool CRoskView::ParseRegistrationNumber(const std::string& text) {
    HideCaret();
    std::size_t next = 0;
    const std::uint16_t prefix = ParseClassCode(text, &next);
    // A number too long for a prefix leaves the one there was.
    if (std::strtoul(text.c_str(), nullptr, 10) < kClassNumberLimit) m_binding.entry.SetRegistrationPrefix(prefix);
    if (next < text.size() && (text[next] == 'K' || text[next] == 'k')) {
        SetMark(EFormField::ClassKitten, "x");
        ++next;
    }
    long serial = -1;
    if (next < text.size() && text[next] == '-') serial = std::strtol(text.c_str() + next + 1, nullptr, 10);
    const CCat* found = nullptr;
    bool inShow = true;
    if (serial >= 2) {
        found = Document().Entries().FindByRegistration(m_binding.entry.RegistrationPrefix(),
                                                        static_cast<std::int32_t>(serial));
        if (!found && m_binding.entry.Name().empty()) {
            found = m_app.MasterEntries().FindByRegistration(m_binding.entry.RegistrationPrefix(),
                                                             static_cast<std::int32_t>(serial));
            inShow = false;
        }
    }
    // A known cat replaces the whole form: as every other load, it asks
    // first when the clerk has typed something; No keeps the typing and
    // the number typed.
    if (found && found != m_binding.saved) {
        if (!m_form.modified || m_host.MessageBox("Form has been modified. Do you want to clear it?", EButtons::YesNo,
                                                  EIcon::Stop) == EAnswer::Yes) {
            LoadEntry(*found, inShow);
            return true;
        }
    }
    ShowRegistrationNumber(serial);
    if (IsHouseholdPetPrefix(m_binding.entry.RegistrationPrefix())) SetMark(EFormField::ClassHhp, "x");
    LookUpColorClass(m_binding.entry.RegistrationPrefix());
    return false;
}

void CRoskView::LookUpColorClass(unsigned code) {
    const CBreeds& breeds = Breeds();
    std::uint16_t given = static_cast<std::uint16_t>(code);
    CClassPlace place;
    if (m_binding.entry.ClassCode() != 0) {
        place = breeds.CatalogClassForTwoCodes(m_binding.entry.ClassCode(), given);
    } else {
        const CConvertedClass converted = breeds.ConvertClass(0, given);
        given = converted.code;
        place = converted.place;
    }
    const int breed = place.breed;
    const std::int32_t color = place.color;
    if ((given & 0x3FFF) >= 100) m_binding.entry.SetClassCode(given);
    if (m_binding.entry.ClassCode() == 0) {
        ShowRecord(EFormField::ColorClass);
        RedrawField(EFormField::ColorClass);
        return;
    }
    ShowColorClass();
    if (m_binding.entry.Color() == 0) m_binding.entry.SetColor(color);
    ShowRecord(EFormField::Color);
    if (m_binding.entry.Breed() == 0) m_binding.entry.SetBreed(breed);
    ShowRecord(EFormField::Breed);
    RedrawFields(EFormField::ColorClass, EFormField::Color);
    DeriveSex();
    if (AsksToCompareColorClass(m_binding.entry)) {
        HideCaret();
        m_host.MessageBox(kCompareColorClass, EButtons::Ok, EIcon::None);
    }
}

void CRoskView::ShowColorClass() {
    ShowRecord(EFormField::ColorClass);
    RedrawField(EFormField::ColorClass);
}

// A pasted text may be longer than the field and may hold line breaks or
// other control characters: what is stored stays within the field's length
// and on one line, so no file line, report column or export width breaks.
static std::string StorableText(const std::string& text, int maxLength) {
    // A maxLength of 0 or less means the field has no limit.
    std::string clean = text.substr(0, maxLength > 0 ? static_cast<std::size_t>(maxLength) : text.size());
    // The cast matters where char is signed: an accented letter would be negative there and count
    // as a control character. Each bad character becomes one blank, so the length stays within the
    // limit.
    for (char& c : clean)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '|') c = ' ';
    return clean;
}

EFormField CRoskView::StoreField(EFormField field, EFormField target) {
    CRoskField& box = Field(field);
    if (const std::string clean = StorableText(box.Text(), box.MaxLength()); clean != box.Text()) {
        box.SetText(clean);
        RedrawField(field);
    }
    const std::string text = box.Text();
    // The registration number and the color class are stored by their
    // look-ups.
    if (field == EFormField::Registration) {
        // The look-up asks about what was on the form before this number;
        // a number committed by a command leaves the flag as it was.
        const bool noted = m_form.modifiedBeforeCommit;
        m_form.modified = noted;
        if (!ParseRegistrationNumber(text)) m_form.modified = target == EFormField::None ? noted : true;
        return target;
    }
    if (field == EFormField::ColorClass) {
        m_binding.entry.SetClassCode(0);
        LookUpColorClass(ParseClassCode(text));
        return target;
    }
    const CEntryBinding::CStored stored = m_binding.Store(field, text, m_app.Capitalize());
    if (!stored.stored) return target;
    if (stored.amount) {
        // An amount shows as stored, rounded to the cent.
        box.SetText(stored.shown);
        RedrawField(field);
    } else {
        ShowStoredText(field, stored.shown);
    }
    // What the stored text sets off.
    switch (field) {
        case EFormField::BirthYear:
            StatusText(Format("Age = %d months", Document().EntryAgeInMonths(m_binding.entry)));
            break;
        case EFormField::Owner: return LookUpOwnerByName(target);
        case EFormField::OwnerAreaCode:
            if (m_binding.owner.Region() != 0 && m_binding.entry.Region() == 0)
                SelectRegion(RegionCircle(m_binding.owner.Region()));
            break;
        case EFormField::OwnerPhone: return LookUpOwnerByPhone();
        default: break;
    }
    return target;
}

// What a field stores may read otherwise than it was typed (capitals, a
// widened year): the field then shows the stored form.
void CRoskView::ShowStoredText(EFormField field, const std::string& shown) {
    CRoskField& box = Field(field);
    if (shown == box.Text()) return;
    box.SetText(shown);
    RedrawField(field);
}
