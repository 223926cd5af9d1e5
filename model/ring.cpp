/*
 * Keeps a judging type and a judge for each slot of a ring. The getters and setters check the slot
 * first, so a bad one never reaches the arrays. A write to either special slot goes to both, which
 * lets a reader look at just one of them.
 */
#include "model/ring.h"

namespace {

bool IsSlot(int slot) { return slot >= 0 && slot < kRingSlots; }

bool IsSpecial(int slot) { return slot == kSlotSpecial || slot == kSlotSpecialSecond; }

}  // namespace

const char* JudgingTypeName(int type) {
    switch (type) {
        case kJudgingAllbreed: return "AB";
        case kJudgingSpecialty: return "SP";
        case kJudgingLonghair: return "LH";
        case kJudgingShorthair: return "SH";
        default: return "";
    }
}

void CRing::Reset() {
    for (int slot = 0; slot < kRingSlots; ++slot) {
        // Slots 0 to 5 start as allbreed; 6 to 10 have no judging type.
        m_types[slot] = slot < kTypedSlots ? kJudgingAllbreed : kJudgingNone;
        m_judges[slot] = 0;
    }
}

int CRing::JudgingType(int slot) const { return IsSlot(slot) ? m_types[slot] : 0; }

void CRing::SetJudgingType(int slot, int type) {
    if (!IsSlot(slot)) return;
    if (IsSpecial(slot)) {
        // Writing both here keeps the twins equal, whichever one the caller names.
        m_types[kSlotSpecial] = m_types[kSlotSpecialSecond] = static_cast<std::int16_t>(type);
    } else {
        m_types[slot] = static_cast<std::int16_t>(type);
    }
}

std::int32_t CRing::Judge(int slot) const { return IsSlot(slot) ? m_judges[slot] : 0; }

void CRing::SetJudge(int slot, std::int32_t judge) {
    if (!IsSlot(slot)) return;
    if (IsSpecial(slot)) {
        m_judges[kSlotSpecial] = m_judges[kSlotSpecialSecond] = judge;
    } else {
        m_judges[slot] = judge;
    }
}
