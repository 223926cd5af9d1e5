/*
 * Changes a person along two paths. The setters act only on a value that differs, then call
 * Changed to set the modified flag and the date. Assignment and LoadFields go through StoreFields,
 * which writes the fields as given, with neither effect. On both paths the owning list, if any,
 * hears of a new name or id after it is stored.
 */
#include "model/person.h"

#include "model/people.h"
#include "model/region_table.h"
#include "model/street_suffix.h"
#include "platform/clock.h"

CPerson::CPerson(const CClock& clock) : m_clock(&clock) { m_texts.Set(kTextDateChanged, TodayText(clock)); }

CPerson::CPerson(const CPersonFields& values, const CClock* clock) : m_clock(clock) {
    StoreFields(values);
    if (m_region == 0 && m_areaCode != 0) m_region = static_cast<std::int16_t>(RegionFromAreaCode(m_areaCode));
    if (values.dateChanged.empty() && clock) m_texts.Set(kTextDateChanged, TodayText(*clock));
}

// m_inArena stays false even when the source lies in an arena: the copy has storage of its own,
// which operator delete would otherwise not free.
CPerson::CPerson(const CPerson& source)
    : m_texts(source.m_texts),
      m_id(source.m_id),
      m_region(source.m_region),
      m_typeCode(source.m_typeCode),
      m_areaCode(source.m_areaCode),
      m_clock(source.m_clock) {}

CPerson::CPerson(const CPerson& source, std::int32_t id) : CPerson(source) { m_id = id; }

// Uses LoadFields so that a listed person's list hears of a new name or id.
CPerson& CPerson::operator=(const CPerson& source) {
    if (this == &source) return *this;
    LoadFields(source.Fields());
    if (source.m_clock) m_clock = source.m_clock;
    m_usedMark = m_listNumber = m_reportMark = m_modified = 0;
    m_check = 0;
    return *this;
}

CPersonFields CPerson::Fields() const {
    CPersonFields fields;
    fields.dateChanged = DateChanged();
    fields.name = Name();
    fields.street = Street();
    fields.city = City();
    fields.state = State();
    fields.postalCode = PostalCode();
    fields.region = m_region;
    fields.typeCode = m_typeCode;
    fields.areaCode = m_areaCode;
    fields.phone = Phone();
    fields.email = Email();
    fields.id = m_id;
    return fields;
}

CPerson::CPerson(const CPersonFields& fields, CRecordArena& arena) : m_inArena(true) { StoreFields(fields, &arena); }

// A destroying delete replaces the automatic destructor call, so the destructor is run by hand;
// m_inArena is read first because the object is gone afterwards.
void CPerson::operator delete(CPerson* person, std::destroying_delete_t) {
    const bool inArena = person->m_inArena;
    person->~CPerson();
    if (!inArena) ::operator delete(person);
}

void CPerson::StoreFields(const CPersonFields& fields, CRecordArena* arena) {
    // Must follow the order of ETextField, as the texts are taken by position.
    const std::string_view texts[kTextCount] = {fields.name, fields.phone, fields.dateChanged, fields.street,
                                                fields.city, fields.state, fields.postalCode,  fields.email};
    if (arena)
        m_texts.AssignIn(*arena, texts);
    else
        m_texts.Assign(texts);
    m_id = fields.id;
    m_region = fields.region;
    m_typeCode = fields.typeCode;
    m_areaCode = fields.areaCode;
}

// Dating can replace a text, so views from the text getters may end even when only a number was
// set. Without a clock the old date stays.
void CPerson::Changed() {
    m_modified = 1;
    if (m_clock) m_texts.Set(kTextDateChanged, TodayText(*m_clock));
}

bool CPerson::SetText(ETextField field, std::string_view value) {
    if (!m_texts.Set(field, value)) return false;
    Changed();
    return true;
}

// Compares in the stored 16-bit form: 65537 narrows to 1, so on a field holding 1 it counts as no
// change.
bool CPerson::SetNumber(std::int16_t& field, int value) {
    auto narrowed = static_cast<std::int16_t>(value);
    if (field == narrowed) return false;
    field = narrowed;
    Changed();
    return true;
}

void CPerson::SetName(std::string_view name) {
    if (SetText(kTextName, name) && m_list) m_list->NameChanged(*this);
}

void CPerson::SetStreet(std::string_view street) { SetText(kTextStreet, street); }

void CPerson::SetCity(std::string_view city) { SetText(kTextCity, city); }

void CPerson::SetState(std::string_view state) { SetText(kTextState, state); }

void CPerson::SetPostalCode(std::string_view postalCode) { SetText(kTextPostalCode, postalCode); }

void CPerson::SetRegion(int region) { SetNumber(m_region, region); }

void CPerson::SetTypeCode(int typeCode) { SetNumber(m_typeCode, typeCode); }

void CPerson::SetAreaCode(int areaCode) {
    SetNumber(m_areaCode, areaCode);
    // Only a region of 0 is filled in, so a later change of area code keeps the region already
    // there.
    if (m_region == 0) SetRegion(RegionFromAreaCode(m_areaCode));
}

void CPerson::SetPhone(std::string_view phone) { SetText(kTextPhone, phone); }

void CPerson::SetEmail(std::string_view email) { SetText(kTextEmail, email); }

void CPerson::SetId(std::int32_t id) {
    if (m_id == id) return;
    std::int32_t oldId = m_id;
    m_id = id;
    Changed();
    if (m_list) m_list->IdChanged(*this, oldId);
}

// The source's date of change is not taken: this person keeps its own, or is dated today when a
// setter finds a difference and there is a clock.
void CPerson::SetValuesFrom(const CPerson& source) {
    if (this == &source) return;
    const CPersonFields from = source.Fields();
    SetName(from.name);
    SetStreet(from.street);
    SetCity(from.city);
    SetState(from.state);
    SetPostalCode(from.postalCode);
    // The area code without deriving a region: the source's region is taken as it is.
    SetNumber(m_areaCode, from.areaCode);
    SetRegion(from.region);
    SetTypeCode(from.typeCode);
    SetPhone(from.phone);
    SetEmail(from.email);
    SetId(from.id);
}

std::unique_ptr<CPerson> CPerson::AsRead(const CPersonFields& fields) {
    return std::unique_ptr<CPerson>(new CPerson(fields, CAsRead{}));
}

void CPerson::LoadFields(const CPersonFields& fields) {
    // Name and id are compared before StoreFields overwrites them; the list is told once all
    // fields are in place, so NameChanged already finds the new id.
    bool renamed = Name() != fields.name;
    std::int32_t oldId = m_id;
    StoreFields(fields);
    if (!m_list) return;
    if (renamed) m_list->NameChanged(*this);
    if (oldId != fields.id) m_list->IdChanged(*this, oldId);
}

void CPerson::ExpandStreet() { SetStreet(ExpandStreetSuffix(Street())); }
