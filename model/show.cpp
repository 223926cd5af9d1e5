/*
 * Resets the show record and guards access to its texts, rings and fees. A bad index is not an
 * error: reads give an empty text or a null ring, and writes are dropped, while ring counts are
 * clamped instead. Cover and confirmation lines are ranges within the one text array.
 */
#include "model/show.h"

#include <algorithm>

#include "platform/format.h"

namespace {

// The text getters return references, so the empty result has to outlive the call.
const std::string kNoText;

}  // namespace

void CShow::Reset(const std::string& defaultClubName) {
    for (std::string& text : m_texts) text.clear();
    m_texts[kClubNameText] = defaultClubName;
    for (CRing& ring : m_rings) ring.Reset();
    m_coverSheet = true;
    m_entriesOnCover = true;
    m_listFullFees = false;
    m_locked = false;
    m_loadError = 0;
    m_minimumBBWins = 0;
    m_numberOfRings = 6;
    m_firstCatalogPage = 5;
    m_ringToPrint = 1;
    m_entryClerk = 0;
    m_showMonth = 0;
    m_showDay = 0;
    m_showYear = 2001;
    m_reservedNumber = 0;
    m_fees.fill(CMoney());
    // Comes last because it reads the club name and date set above; with month and day 0 the
    // listing is the club name alone.
    ApplyCatalogListingDefault();
}

void CShow::ApplyCatalogListingDefault() {
    std::string& listing = m_texts[kCatalogListingText];
    const std::string& club = m_texts[kClubNameText];
    if (!listing.empty() || club.empty()) return;
    if (m_showMonth != 0 && m_showDay != 0 && m_showYear != 0) {
        // March 7, 2001 gives "03-07-01" after the club name and three spaces.
        listing = Format("%s   %.2d-%.2d-%.2d", club.c_str(), m_showMonth, m_showDay, m_showYear % 100);
    } else {
        listing = club;
    }
}

const std::string& CShow::Text(int index) const {
    return index >= 0 && index < kShowTexts ? m_texts[static_cast<std::size_t>(index)] : kNoText;
}

void CShow::SetText(int index, const std::string& text) {
    if (index >= 0 && index < kShowTexts) m_texts[static_cast<std::size_t>(index)] = text;
}

const std::string& CShow::CoverLine(int line) const {
    return line >= 0 && line < kCoverLines ? Text(kFirstCoverText + line) : kNoText;
}

void CShow::SetCoverLine(int line, const std::string& text) {
    if (line >= 0 && line < kCoverLines) SetText(kFirstCoverText + line, text);
}

const std::string& CShow::ConfirmationLine(int line) const {
    return line >= 0 && line < kConfirmationLines ? Text(kFirstConfirmationText + line) : kNoText;
}

void CShow::SetConfirmationLine(int line, const std::string& text) {
    if (line >= 0 && line < kConfirmationLines) SetText(kFirstConfirmationText + line, text);
}

CRing* CShow::Ring(int number) {
    return number >= 1 && number <= kMaxRings ? &m_rings[static_cast<std::size_t>(number - 1)] : nullptr;
}

const CRing* CShow::Ring(int number) const {
    return number >= 1 && number <= kMaxRings ? &m_rings[static_cast<std::size_t>(number - 1)] : nullptr;
}

void CShow::SetMinimumBBWins(int wins) { m_minimumBBWins = static_cast<std::int16_t>(std::max(wins, 0)); }

void CShow::SetNumberOfRings(int rings) {
    m_numberOfRings = static_cast<std::int16_t>(std::clamp(rings, 1, kMaxRings));
}

void CShow::LoadNumberOfRings(int rings) {
    m_numberOfRings = static_cast<std::int16_t>(std::clamp(rings, 0, kMaxRings));
}

// Clamped again on reading, since the number of rings may have dropped: ring 6 reads as 4 once
// there are 4 rings. The inner max covers a loaded count of 0, where std::clamp would get an upper
// bound below its lower one.
int CShow::RingToPrint() const { return std::clamp<int>(m_ringToPrint, 1, std::max<int>(m_numberOfRings, 1)); }

// Limited by the present number of rings, so that number has to be set first.
void CShow::SetRingToPrint(int ring) {
    m_ringToPrint = static_cast<std::int16_t>(std::clamp(ring, 1, std::max<int>(m_numberOfRings, 1)));
}

void CShow::SetFee(int fee, const CMoney& amount) {
    if (fee >= 0 && fee < kFeeCount) m_fees[static_cast<std::size_t>(fee)] = amount;
}
