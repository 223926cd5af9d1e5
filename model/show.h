#pragma once
// The show record: what is true of the whole show rather than of one entry.
#include <array>
#include <cstdint>
#include <string>

#include "model/fee_schedule.h"
#include "model/money.h"
#include "model/ring.h"

// The 40 texts: the club name, 12 cover message lines, the catalog listing
// and 26 confirmation message lines, in this order.
inline constexpr int kShowTexts = 40;
inline constexpr int kClubNameText = 0;
inline constexpr int kFirstCoverText = 1;
inline constexpr int kCoverLines = 12;
inline constexpr int kCatalogListingText = 13;
inline constexpr int kFirstConfirmationText = 14;
inline constexpr int kConfirmationLines = 26;

inline constexpr int kMaxRings = 8;

class CShow {
public:
    explicit CShow(const std::string& defaultClubName = std::string()) { Reset(defaultClubName); }

    // A new show: every field back to its default, the club name set to
    // defaultClubName, then the catalog listing default.
    void Reset(const std::string& defaultClubName);

    // When the catalog listing is empty and the club name is not, it becomes
    // "club   mm-dd-yy" with the show date, or the club name alone while the
    // date is incomplete. Done after a reset and after a load.
    void ApplyCatalogListingDefault();

    // Indexes outside 0 to 39 read as empty and are not set.
    const std::string& Text(int index) const;
    void SetText(int index, const std::string& text);
    const std::string& ClubName() const { return Text(kClubNameText); }
    void SetClubName(const std::string& name) { SetText(kClubNameText, name); }
    const std::string& CatalogListing() const { return Text(kCatalogListingText); }
    void SetCatalogListing(const std::string& listing) { SetText(kCatalogListingText, listing); }
    // Lines 0 to 11 and 0 to 25.
    const std::string& CoverLine(int line) const;
    void SetCoverLine(int line, const std::string& text);
    const std::string& ConfirmationLine(int line) const;
    void SetConfirmationLine(int line, const std::string& text);

    // Rings 1 to 8; nullptr for any other number.
    CRing* Ring(int number);
    const CRing* Ring(int number) const;

    bool CoverSheet() const { return m_coverSheet; }
    void SetCoverSheet(bool on) { m_coverSheet = on; }
    bool EntriesOnCover() const { return m_entriesOnCover; }
    void SetEntriesOnCover(bool on) { m_entriesOnCover = on; }
    // The Show Info dialog's choice, kept while the program runs; not stored.
    bool ListFullFees() const { return m_listFullFees; }
    void SetListFullFees(bool on) { m_listFullFees = on; }
    bool Locked() const { return m_locked; }
    void SetLocked(bool locked) { m_locked = locked; }

    // The show section line that failed to read; 0 after a good load.
    int LoadError() const { return m_loadError; }
    void SetLoadError(int line) { m_loadError = static_cast<std::int16_t>(line); }

    // Read as at most 2; stored as set (negative values as 0).
    int MinimumBBWins() const { return m_minimumBBWins >= 3 ? 2 : m_minimumBBWins; }
    int StoredMinimumBBWins() const { return m_minimumBBWins; }
    void SetMinimumBBWins(int wins);

    // 1 to 8.
    int NumberOfRings() const { return m_numberOfRings; }
    void SetNumberOfRings(int rings);
    // As read from a file, where 0 marks a show section that failed to read;
    // above 8 still becomes 8, so no caller walks past the last ring.
    void LoadNumberOfRings(int rings);

    int FirstCatalogPage() const { return m_firstCatalogPage; }
    void SetFirstCatalogPage(int page) { m_firstCatalogPage = static_cast<std::int16_t>(page); }

    // 1 to the number of rings; not stored.
    int RingToPrint() const;
    void SetRingToPrint(int ring);

    // Person id of the entry clerk; 0 none.
    std::int32_t EntryClerk() const { return m_entryClerk; }
    void SetEntryClerk(std::int32_t id) { m_entryClerk = id; }

    // The first show day; the year has four digits.
    int ShowMonth() const { return m_showMonth; }
    int ShowDay() const { return m_showDay; }
    int ShowYear() const { return m_showYear; }
    void SetShowMonth(int month) { m_showMonth = static_cast<std::int16_t>(month); }
    void SetShowDay(int day) { m_showDay = static_cast<std::int16_t>(day); }
    void SetShowYear(int year) { m_showYear = static_cast<std::int16_t>(year); }

    // Stored and read back; nothing else uses it.
    int ReservedNumber() const { return m_reservedNumber; }
    void SetReservedNumber(int number) { m_reservedNumber = static_cast<std::int16_t>(number); }

    // In dollars, by EFee; indexes outside the schedule read as 0 and are not set.
    CMoney Fee(int fee) const { return fee >= 0 && fee < kFeeCount ? m_fees[fee] : CMoney(); }
    void SetFee(int fee, const CMoney& amount);

private:
    std::array<std::string, kShowTexts> m_texts;
    std::array<CRing, kMaxRings> m_rings;
    bool m_coverSheet = true;
    bool m_entriesOnCover = true;
    bool m_listFullFees = false;
    bool m_locked = false;
    std::int16_t m_loadError = 0;
    std::int16_t m_minimumBBWins = 0;
    std::int16_t m_numberOfRings = 6;
    std::int16_t m_firstCatalogPage = 5;
    std::int16_t m_ringToPrint = 1;
    std::int32_t m_entryClerk = 0;
    std::int16_t m_showMonth = 0;
    std::int16_t m_showDay = 0;
    std::int16_t m_showYear = 2001;
    std::int16_t m_reservedNumber = 0;
    std::array<CMoney, kFeeCount> m_fees{};
};
