#include "model/person.h"

#include "model/people.h"
#include "model/region_table.h"
#include "model/street_suffix.h"
#include "platform/clock.h"

CPerson::CPerson() { m_fields.dateChanged = TodayText(); }

CPerson::CPerson(const CPersonFields& values) : m_fields(values) {
    if (m_fields.region == 0 && m_fields.areaCode != 0)
        m_fields.region = static_cast<std::int16_t>(RegionFromAreaCode(m_fields.areaCode));
    if (m_fields.dateChanged.empty()) m_fields.dateChanged = TodayText();
}

CPerson::CPerson(const CPerson& source) : m_fields(source.m_fields) {}

CPerson::CPerson(const CPerson& source, std::int32_t id) : m_fields(source.m_fields) { m_fields.id = id; }

CPerson& CPerson::operator=(const CPerson& source) {
    if (this == &source) return *this;
    LoadFields(source.m_fields);
    m_usedMark = m_listNumber = m_reportMark = m_modified = 0;
    m_check = 0;
    return *this;
}

void CPerson::Changed() {
    m_modified = 1;
    m_fields.dateChanged = TodayText();
}

bool CPerson::SetText(std::string& field, const std::string& value) {
    if (field == value) return false;
    field = value;
    Changed();
    return true;
}

bool CPerson::SetNumber(std::int16_t& field, int value) {
    auto narrowed = static_cast<std::int16_t>(value);
    if (field == narrowed) return false;
    field = narrowed;
    Changed();
    return true;
}

void CPerson::SetName(const std::string& name) {
    if (SetText(m_fields.name, name) && m_list) m_list->NameChanged(*this);
}

void CPerson::SetStreet(const std::string& street) { SetText(m_fields.street, street); }

void CPerson::SetCity(const std::string& city) { SetText(m_fields.city, city); }

void CPerson::SetState(const std::string& state) { SetText(m_fields.state, state); }

void CPerson::SetPostalCode(const std::string& postalCode) { SetText(m_fields.postalCode, postalCode); }

void CPerson::SetRegion(int region) { SetNumber(m_fields.region, region); }

void CPerson::SetTypeCode(int typeCode) { SetNumber(m_fields.typeCode, typeCode); }

void CPerson::SetAreaCode(int areaCode) {
    SetNumber(m_fields.areaCode, areaCode);
    if (m_fields.region == 0) SetRegion(RegionFromAreaCode(m_fields.areaCode));
}

void CPerson::SetPhone(const std::string& phone) { SetText(m_fields.phone, phone); }

void CPerson::SetEmail(const std::string& email) { SetText(m_fields.email, email); }

void CPerson::SetId(std::int32_t id) {
    if (m_fields.id == id) return;
    std::int32_t oldId = m_fields.id;
    m_fields.id = id;
    Changed();
    if (m_list) m_list->IdChanged(*this, oldId);
}

void CPerson::SetValuesFrom(const CPerson& source) {
    if (this == &source) return;
    const CPersonFields& from = source.m_fields;
    SetName(from.name);
    SetStreet(from.street);
    SetCity(from.city);
    SetState(from.state);
    SetPostalCode(from.postalCode);
    // The area code without deriving a region: the source's region is taken as it is.
    SetNumber(m_fields.areaCode, from.areaCode);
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
    bool renamed = m_fields.name != fields.name;
    std::int32_t oldId = m_fields.id;
    m_fields = fields;
    if (!m_list) return;
    if (renamed) m_list->NameChanged(*this);
    if (oldId != fields.id) m_list->IdChanged(*this, oldId);
}

void CPerson::ExpandStreet() { SetStreet(ExpandStreetSuffix(m_fields.street)); }
