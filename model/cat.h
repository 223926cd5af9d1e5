#pragma once
// One entry: a cat entered in the show, as the exhibitor wrote it on the
// entry form plus what the clerk adds (fees, marks, numbers). The master
// data file holds known cats in the same record.
//
// Setters of stored fields mark the entry modified and stamp the date of
// change with today by the clock the entry was given; a file reader sets
// fields inside a CCat::CLoadScope, where they change nothing else.
//
// The texts are packed into one block (model/text_pack.h): a text getter
// gives a view of it, valid until one of the entry's texts next changes.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/competitive_class.h"
#include "model/money.h"
#include "model/text_pack.h"

class CClock;

// A value that belongs to one pass over a list (file check, catalog order),
// not to the entry: a copy starts it at zero and an assignment keeps the
// target's own.
template <class T>
class CPassValue {
public:
    CPassValue() = default;
    CPassValue(const CPassValue&) {}
    CPassValue& operator=(const CPassValue&) { return *this; }
    CPassValue& operator=(T value) {
        m_value = value;
        return *this;
    }
    operator T() const { return m_value; }

private:
    T m_value{};
};

// The numbers are those of the show data file.
enum class ESex : std::int16_t { Male = 0, Female = 1, Neuter = 2, Spay = 3 };

// Where the confirmation goes.
enum class ESendTo : std::int16_t { Owner = 0, Agent = 1, Email = 2 };

// Which entry fee of the show's schedule the entry pays.
enum class EFeeKind : std::int16_t {
    None = 0,
    First = 1,
    Second = 2,
    Additional = 3,
    Hhp = 4,
    Special = 5,
};

class CCat {
public:
    // An empty record without dates or clock: its changes mark it modified
    // but date nothing until it is given a clock (a record being read, a
    // record built in a test).
    CCat() = default;
    // An empty entry received and changed today by clock, which dates its
    // changes from then on and must outlive it.
    explicit CCat(const CClock& clock);
    // Copies every field but the file check and the catalog section and
    // key; the copy dates its changes by the same clock.
    CCat(const CCat& other) = default;
    CCat& operator=(const CCat& other) = default;
    // Moves the texts into the arena of the list that holds this entry; see
    // CTextPack.
    void KeepTextsIn(CRecordArena& arena) { m_texts.KeepIn(arena); }

    // Every text of the entry, for a reader to fill and store in one go:
    // setting sixteen texts one by one moves the packed texts sixteen times.
    struct CTexts {
        std::string_view name, sire, dam, breeder, dateReceived, dateChanged, eyeColor, customColor, benchWith, note,
            agentName, agentPhone, agentStreet, agentCity, agentState, agentPostalCode;
    };
    CTexts Texts() const;
    // Stores every text as given, marking nothing modified and dating
    // nothing: an entry restored as it was saved. The views may be this
    // entry's own texts.
    void SetTexts(const CTexts& texts);

    // While one exists, the setters of this entry store their value and
    // leave the modified flag and the date of change alone: a reader
    // restores an entry as it was saved.
    class CLoadScope {
    public:
        explicit CLoadScope(CCat& cat) : m_cat(cat), m_was(cat.m_loading) { m_cat.m_loading = true; }
        ~CLoadScope() { m_cat.m_loading = m_was; }
        CLoadScope(const CLoadScope&) = delete;
        CLoadScope& operator=(const CLoadScope&) = delete;

    private:
        CCat& m_cat;
        bool m_was;
    };

    // Reads a color class code or registration prefix; see ParseClassCode
    // in model/class_code.h.
    static std::uint16_t ParseClassCode(std::string_view text, std::size_t* next = nullptr);

    // The class brought into 0 to 15, with kittens, champions and premiers
    // of an AOV color class moved into the matching AOV class.
    EClass EffectiveClass() const;
    // Stores EffectiveClass() as the class without marking the entry
    // modified. The document does so for every entry it counts and the
    // catalog numbering for every entry it numbers, so that a saved file
    // holds the class the entry was counted and listed in.
    void NormaliseClass() { m_competitiveClass = static_cast<std::int16_t>(EffectiveClass()); }
    // "K", "P" or "" for the effective class.
    const char* ClassKindLetter() const;
    // The abbreviation for reports; class 5 with `alternate` 1 is "JRS".
    static const char* ClassAbbreviation(EClass competitiveClass, int alternate = 0);
    // The class's text on the Class menu ("" for none and the AOV kitten).
    static const char* ClassMenuText(EClass competitiveClass);
    // The region's text on the Region menu ("" for none).
    static const char* RegionMenuText(int region);

    // "Male", "Female", "Neuter" or "Spay" for the stored value.
    const char* SexName() const;
    // The form catalogs print: altered names for a premiership or household
    // pet class, whole names otherwise, whatever the stored value says.
    const char* SexNameByClass() const;

    // The custom text for the custom color, else the color table's name;
    // upper-cased for reports with a leading "Mc" kept readable.
    std::string ColorName(bool upperCase = false) const;

    // "%4.4u%s-%6.6ld" and its shorter forms.
    std::string RegistrationNumberText() const;

    // Working values of a list pass; they never mark the entry modified.
    std::uint32_t Check() const { return m_check; }
    void SetCheck(std::uint32_t value) { m_check = value; }
    int Section() const { return m_section; }
    void SetSection(int value) { m_section = static_cast<std::int16_t>(value); }
    int Key() const { return m_key; }
    void SetKey(int value) { m_key = static_cast<std::int16_t>(value); }

    std::int32_t Color() const { return m_color; }
    void SetColor(std::int32_t value) { Change(m_color, value); }
    CTextRef Sire() const { return m_texts.Get(kTextSire); }
    void SetSire(std::string_view value) { ChangeText(kTextSire, value); }
    CTextRef Dam() const { return m_texts.Get(kTextDam); }
    void SetDam(std::string_view value) { ChangeText(kTextDam, value); }

    // The clock that dates this entry's changes; nullptr for none.
    const CClock* DatingClock() const { return m_clock; }
    void SetDatingClock(const CClock* clock) { m_clock = clock; }

    bool IsModified() const { return m_modified != 0; }
    // Setting the flag stamps the date of change (with a clock); clearing it
    // changes no date.
    void SetModified(bool value);
    // Not stored: only the clerk's confirmation in this session.
    bool ColorConfirmed() const { return m_colorConfirmed != 0; }
    void SetColorConfirmed(bool value) { m_colorConfirmed = value ? 1 : 0; }

    int ExhibitorNumber() const { return m_exhibitorNumber; }
    void SetExhibitorNumber(int value) { Change(m_exhibitorNumber, static_cast<std::int16_t>(value)); }
    CTextRef DateReceived() const { return m_texts.Get(kTextDateReceived); }
    void SetDateReceived(std::string_view value) { ChangeText(kTextDateReceived, value); }
    // The date of change itself: setting it marks nothing.
    CTextRef DateChanged() const { return m_texts.Get(kTextDateChanged); }
    void SetDateChanged(std::string_view value) { m_texts.Set(kTextDateChanged, value); }
    // Numbering the catalog does not mark the entry modified; while a file
    // is read the number also carries the read status (negative).
    int CatalogNumber() const { return m_catalogNumber; }
    void SetCatalogNumber(int value) { m_catalogNumber = static_cast<std::int16_t>(value); }

    CTextRef Name() const { return m_texts.Get(kTextName); }
    // Marks the entry modified on every call, changed or not.
    void SetName(std::string_view value);
    std::uint16_t RegistrationPrefix() const { return m_registrationPrefix; }
    void SetRegistrationPrefix(std::uint16_t value) { Change(m_registrationPrefix, value); }
    std::int32_t RegistrationSerial() const { return m_registrationSerial; }
    void SetRegistrationSerial(std::int32_t value) { Change(m_registrationSerial, value); }
    std::int32_t Owner() const { return m_owner; }
    void SetOwner(std::int32_t value) { Change(m_owner, value); }
    // The stored class as given; EffectiveClass() normalises it.
    EClass CompetitiveClass() const { return static_cast<EClass>(m_competitiveClass); }
    void SetCompetitiveClass(EClass value) { Change(m_competitiveClass, static_cast<std::int16_t>(value)); }

    CTextRef AgentName() const { return m_texts.Get(kTextAgentName); }
    void SetAgentName(std::string_view value) { ChangeText(kTextAgentName, value); }
    int AgentAreaCode() const { return m_agentAreaCode; }
    void SetAgentAreaCode(int value) { Change(m_agentAreaCode, static_cast<std::int16_t>(value)); }
    CTextRef AgentPhone() const { return m_texts.Get(kTextAgentPhone); }
    void SetAgentPhone(std::string_view value) { ChangeText(kTextAgentPhone, value); }
    CTextRef AgentStreet() const { return m_texts.Get(kTextAgentStreet); }
    void SetAgentStreet(std::string_view value) { ChangeText(kTextAgentStreet, value); }
    CTextRef AgentCity() const { return m_texts.Get(kTextAgentCity); }
    void SetAgentCity(std::string_view value) { ChangeText(kTextAgentCity, value); }
    CTextRef AgentState() const { return m_texts.Get(kTextAgentState); }
    void SetAgentState(std::string_view value) { ChangeText(kTextAgentState, value); }
    CTextRef AgentPostalCode() const { return m_texts.Get(kTextAgentPostalCode); }
    void SetAgentPostalCode(std::string_view value) { ChangeText(kTextAgentPostalCode, value); }

    int BirthMonth() const { return m_birthMonth; }
    void SetBirthMonth(int value) { Change(m_birthMonth, static_cast<std::int16_t>(value)); }
    int BirthDay() const { return m_birthDay; }
    void SetBirthDay(int value) { Change(m_birthDay, static_cast<std::int16_t>(value)); }
    int BirthYear() const { return m_birthYear; }
    void SetBirthYear(int value) { Change(m_birthYear, static_cast<std::int16_t>(value)); }
    ESex Sex() const { return static_cast<ESex>(m_sex); }
    void SetSex(ESex value) { Change(m_sex, static_cast<std::int16_t>(value)); }
    CTextRef EyeColor() const { return m_texts.Get(kTextEyeColor); }
    void SetEyeColor(std::string_view value) { ChangeText(kTextEyeColor, value); }
    std::uint16_t ClassCode() const { return m_classCode; }
    void SetClassCode(std::uint16_t value) { Change(m_classCode, value); }
    int Breed() const { return m_breed; }
    void SetBreed(int value) { Change(m_breed, static_cast<std::int16_t>(value)); }
    CTextRef CustomColor() const { return m_texts.Get(kTextCustomColor); }
    void SetCustomColor(std::string_view value) { ChangeText(kTextCustomColor, value); }
    CTextRef Breeder() const { return m_texts.Get(kTextBreeder); }
    void SetBreeder(std::string_view value) { ChangeText(kTextBreeder, value); }
    int Region() const { return m_region; }
    void SetRegion(int value) { Change(m_region, static_cast<std::int16_t>(value)); }
    CTextRef BenchWith() const { return m_texts.Get(kTextBenchWith); }
    void SetBenchWith(std::string_view value) { ChangeText(kTextBenchWith, value); }
    CTextRef Note() const { return m_texts.Get(kTextNote); }
    void SetNote(std::string_view value) { ChangeText(kTextNote, value); }
    ESendTo SendTo() const { return static_cast<ESendTo>(m_sendTo); }
    void SetSendTo(ESendTo value) { Change(m_sendTo, static_cast<std::int16_t>(value)); }

    bool DoubleCage() const { return m_doubleCage != 0; }
    void SetDoubleCage(bool value) { ChangeFlag(m_doubleCage, value); }
    bool SalesCage() const { return m_salesCage != 0; }
    void SetSalesCage(bool value) { ChangeFlag(m_salesCage, value); }
    bool GroomingSpace() const { return m_groomingSpace != 0; }
    void SetGroomingSpace(bool value) { ChangeFlag(m_groomingSpace, value); }
    bool EndOfRow() const { return m_endOfRow != 0; }
    void SetEndOfRow(bool value) { ChangeFlag(m_endOfRow, value); }
    bool Signed() const { return m_signed != 0; }
    void SetSigned(bool value) { ChangeFlag(m_signed, value); }

    CMoney Paid() const { return m_paid; }
    void SetPaid(const CMoney& value) { Change(m_paid, value); }
    CMoney Due() const { return m_due; }
    void SetDue(const CMoney& value) { Change(m_due, value); }
    EFeeKind FeeKind() const { return static_cast<EFeeKind>(m_feeKind); }
    void SetFeeKind(EFeeKind value) { Change(m_feeKind, static_cast<std::int16_t>(value)); }

    bool Club() const { return m_club != 0; }
    void SetClub(bool value) { ChangeFlag(m_club, value); }
    bool EarlyBird() const { return m_earlyBird != 0; }
    void SetEarlyBird(bool value) { ChangeFlag(m_earlyBird, value); }
    bool Email() const { return m_email != 0; }
    void SetEmail(bool value) { ChangeFlag(m_email, value); }
    bool EndOfRing() const { return m_endOfRing != 0; }
    void SetEndOfRing(bool value) { ChangeFlag(m_endOfRing, value); }
    bool Faxed() const { return m_faxed != 0; }
    void SetFaxed(bool value) { ChangeFlag(m_faxed, value); }
    bool Medical() const { return m_medical != 0; }
    void SetMedical(bool value) { ChangeFlag(m_medical, value); }
    bool Substitution() const { return m_substitution != 0; }
    void SetSubstitution(bool value) { ChangeFlag(m_substitution, value); }
    bool SecurityCage() const { return m_securityCage != 0; }
    void SetSecurityCage(bool value) { ChangeFlag(m_securityCage, value); }
    bool Deleted() const { return m_deleted != 0; }
    void SetDeleted(bool value) { ChangeFlag(m_deleted, value); }

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Touch();
    }
    void ChangeFlag(std::int16_t& field, bool value) { Change(field, static_cast<std::int16_t>(value ? 1 : 0)); }
    // The texts live packed in m_texts, in this order: the name first, as
    // the look-ups and name orders read it most.
    enum ETextField : std::uint8_t {
        kTextName,
        kTextSire,
        kTextDam,
        kTextBreeder,
        kTextDateReceived,
        kTextDateChanged,
        kTextEyeColor,
        kTextCustomColor,
        kTextBenchWith,
        kTextNote,
        kTextAgentName,
        kTextAgentPhone,
        kTextAgentStreet,
        kTextAgentCity,
        kTextAgentState,
        kTextAgentPostalCode,
        kTextCount
    };
    void ChangeText(ETextField field, std::string_view value) {
        if (m_texts.Set(field, value)) Touch();
    }
    void Touch();

    // The record, in record order; its texts packed in m_texts.
    CPassValue<std::uint32_t> m_check;
    CPassValue<std::int16_t> m_section;
    CPassValue<std::int16_t> m_key;
    std::int32_t m_color = 0;
    CTextPack<kTextCount> m_texts;
    std::int16_t m_modified = 0;
    std::int16_t m_colorConfirmed = 0;
    std::int16_t m_exhibitorNumber = 0;
    std::int16_t m_catalogNumber = 0;
    std::uint16_t m_registrationPrefix = 0;
    std::int32_t m_registrationSerial = 0;
    std::int32_t m_owner = 0;
    std::int16_t m_competitiveClass = 0;
    std::int16_t m_agentAreaCode = 0;
    std::int16_t m_birthMonth = 0;
    std::int16_t m_birthDay = 0;
    std::int16_t m_birthYear = 0;
    std::int16_t m_sex = 0;
    std::uint16_t m_classCode = 0;
    std::int16_t m_breed = 0;
    std::int16_t m_region = 0;
    std::int16_t m_sendTo = 0;
    std::int16_t m_doubleCage = 0;
    std::int16_t m_salesCage = 0;
    std::int16_t m_groomingSpace = 0;
    std::int16_t m_endOfRow = 0;
    std::int16_t m_signed = 0;
    CMoney m_paid;
    CMoney m_due;
    std::int16_t m_feeKind = 0;
    std::int16_t m_club = 0;
    std::int16_t m_earlyBird = 0;
    std::int16_t m_email = 0;
    std::int16_t m_endOfRing = 0;
    std::int16_t m_faxed = 0;
    std::int16_t m_medical = 0;
    std::int16_t m_substitution = 0;
    std::int16_t m_securityCage = 0;
    std::int16_t m_deleted = 0;

    // Not part of the record: set while a reader fills this entry.
    CPassValue<bool> m_loading;
    const CClock* m_clock = nullptr;
};
