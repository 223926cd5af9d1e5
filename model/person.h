#pragma once
// One person: an exhibitor or owner, a judge, or the entry clerk. Its texts
// are packed as an entry's are (model/text_pack.h); a text getter gives a
// view, valid until one of the person's texts next changes.
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "model/text_pack.h"

class CClock;
class CPeople;
class CRecordArena;

// Ids: 0 none; 1 upward for people the show's clerk adds; judges carry the
// negative ids of the master data file.
inline constexpr std::int32_t kFirstJudgeId = -199;
inline constexpr std::int32_t kLastJudgeId = -1;
inline bool IsJudgeId(std::int32_t id) { return id >= kFirstJudgeId && id <= kLastJudgeId; }

// Bit 0 of the used mark: an entry, the show record or a dialog refers to the
// person, so the show data file keeps it.
inline constexpr int kUsedBit = 1;

// The fields a person is stored with, in file terms. Readers fill one and
// hand it over whole.
struct CPersonFields {
    std::string dateChanged;  // "%m-%d-%y"
    std::string name;         // last name first; several owners separated by "/"
    std::string street;
    std::string city;
    std::string state;
    std::string postalCode;
    std::int16_t region = 0;    // 0 none, 1 to 9
    std::int16_t typeCode = 0;  // 0 to 3; kept and stored only
    std::int16_t areaCode = 0;  // 0 none
    std::string phone;
    std::string email;
    std::int32_t id = 0;
};

class CPerson {
public:
    // Everything empty or 0, without a date or a clock: its changes date
    // nothing until it is given one (CPeople gives its own to whom it adds).
    CPerson() = default;
    // Everything empty or 0, dated today by clock, which dates its changes.
    explicit CPerson(const CClock& clock);
    // From values: a region of 0 with an area code takes the area code's
    // region. With a clock, an empty date means today and the clock dates
    // the person's changes.
    explicit CPerson(const CPersonFields& values, const CClock* clock = nullptr);
    // A copy has the source's stored fields and clock only: its used mark,
    // modified flag and scratch marks start at 0. A copy made by
    // construction belongs to no list; a listed person assigned to stays in
    // its list, in order, and takes the source's clock when it has one.
    CPerson(const CPerson& source);
    CPerson(const CPerson& source, std::int32_t id);
    CPerson& operator=(const CPerson& source);
    ~CPerson() = default;
    // A list keeps the people it reads from a file in its own room (see
    // CPeople::AddAsRead): deleting such a person only ends it, the list
    // gives the room back. Others are freed as usual.
    void operator delete(CPerson* person, std::destroying_delete_t);

    // Stored fields. Fields() puts them together as a copy.
    CPersonFields Fields() const;
    CTextRef DateChanged() const { return m_texts.Get(kTextDateChanged); }
    CTextRef Name() const { return m_texts.Get(kTextName); }
    CTextRef Street() const { return m_texts.Get(kTextStreet); }
    CTextRef City() const { return m_texts.Get(kTextCity); }
    CTextRef State() const { return m_texts.Get(kTextState); }
    CTextRef PostalCode() const { return m_texts.Get(kTextPostalCode); }
    int Region() const { return m_region; }
    int TypeCode() const { return m_typeCode; }
    int AreaCode() const { return m_areaCode; }
    CTextRef Phone() const { return m_texts.Get(kTextPhone); }
    CTextRef Email() const { return m_texts.Get(kTextEmail); }
    std::int32_t Id() const { return m_id; }

    // A setter that changes a value marks the person modified and dates the
    // change today; setting the same value changes nothing.
    void SetName(std::string_view name);
    void SetStreet(std::string_view street);
    void SetCity(std::string_view city);
    void SetState(std::string_view state);
    void SetPostalCode(std::string_view postalCode);
    void SetRegion(int region);
    void SetTypeCode(int typeCode);
    // Also gives a person without a region the area code's region.
    void SetAreaCode(int areaCode);
    void SetPhone(std::string_view phone);
    void SetEmail(std::string_view email);
    void SetId(std::int32_t id);
    // Takes every stored field of source through the setters above.
    void SetValuesFrom(const CPerson& source);
    // The date itself is set as given.
    void SetDateChanged(std::string_view date) { m_texts.Set(kTextDateChanged, date); }

    // A person as read from a file: see LoadFields. Asks no clock, which
    // counts when a master data file brings 100,000 people.
    static std::unique_ptr<CPerson> AsRead(const CPersonFields& fields);

    // Sets every stored field as read from a file: no region is derived and
    // neither the modified flag nor the date of change is touched.
    void LoadFields(const CPersonFields& fields);

    // Writes out a street abbreviation at the end of the street (through the
    // setter, so an expansion counts as a change).
    void ExpandStreet();

    bool IsModified() const { return m_modified != 0; }
    void SetModified(bool modified) { m_modified = modified ? 1 : 0; }

    int UsedMark() const { return m_usedMark; }
    void SetUsedMark(int mark) { m_usedMark = static_cast<std::int16_t>(mark); }
    bool IsUsed() const { return (m_usedMark & kUsedBit) != 0; }
    void MarkUsed() { m_usedMark = static_cast<std::int16_t>(m_usedMark | kUsedBit); }

    // Scratch values, never stored: the exhibitor list's number, the reports'
    // listed mark and the running file check while the person is read or written.
    int ListNumber() const { return m_listNumber; }
    void SetListNumber(int number) { m_listNumber = static_cast<std::int16_t>(number); }
    int ReportMark() const { return m_reportMark; }
    void SetReportMark(int mark) { m_reportMark = static_cast<std::int16_t>(mark); }
    std::uint32_t CheckAccumulator() const { return m_check; }
    void SetCheckAccumulator(std::uint32_t check) { m_check = check; }

    // The clock that dates this person's changes; nullptr for none.
    const CClock* DatingClock() const { return m_clock; }
    void SetDatingClock(const CClock* clock) { m_clock = clock; }

private:
    friend class CPeople;

    struct CAsRead {};
    CPerson(const CPersonFields& fields, CAsRead) { StoreFields(fields); }
    // As read, texts and all in the arena.
    CPerson(const CPersonFields& fields, CRecordArena& arena);

    // The texts, packed in m_texts in this order: the name and the phone
    // first, as the name order and the phone look-up read them.
    enum ETextField : std::uint8_t {
        kTextName,
        kTextPhone,
        kTextDateChanged,
        kTextStreet,
        kTextCity,
        kTextState,
        kTextPostalCode,
        kTextEmail,
        kTextCount
    };

    void Changed();
    bool SetText(ETextField field, std::string_view value);
    bool SetNumber(std::int16_t& field, int value);
    void StoreFields(const CPersonFields& fields, CRecordArena* arena = nullptr);

    CTextPack<kTextCount> m_texts;
    std::int32_t m_id = 0;
    std::int16_t m_region = 0;
    std::int16_t m_typeCode = 0;
    std::int16_t m_areaCode = 0;
    std::int16_t m_usedMark = 0;
    std::int16_t m_listNumber = 0;
    std::int16_t m_reportMark = 0;
    std::int16_t m_modified = 0;
    std::uint32_t m_check = 0;
    bool m_inArena = false;
    // The list that owns the person, told when the name or id changes so
    // that it keeps its order and its id index.
    CPeople* m_list = nullptr;
    const CClock* m_clock = nullptr;
};
