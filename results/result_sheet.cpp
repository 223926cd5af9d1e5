/*
 * Holds a ring's results in a map whose key packs a box into one integer, so that walking the map
 * gives the book's order and unpacking the key gives the box back.
 */
#include "results/result_sheet.h"

CResultSheet::CResultSheet(const CBookIndex& index, const CRingResults& results) : m_index(index) {
    for (const auto& [key, number] : results.boxes) {
        CAwardRef ref;
        std::string why;
        if (index.Find(key, ref, why) == EKeyStatus::Found)
            Set(ref, number);
        else
            m_orphans.emplace_back(key, number);
    }
}

// Sorts as the book reads: by section, group, award, place.
std::uint64_t CResultSheet::Pack(const CAwardRef& ref) {
    // Group gets 24 bits, award and place 8 each; a negative or larger value would spill into its
    // neighbours and upset both the order and Unpack. Section 0, group 2, award value 1, place 3
    // give 0x020103.
    return (static_cast<std::uint64_t>(ref.section) << 40) | (static_cast<std::uint64_t>(ref.group) << 16) |
           (static_cast<std::uint64_t>(ref.award) << 8) | static_cast<std::uint64_t>(ref.place);
}

CAwardRef CResultSheet::Unpack(std::uint64_t packed) {
    CAwardRef ref;
    ref.section = static_cast<int>(packed >> 40);
    ref.group = static_cast<int>((packed >> 16) & 0xFFFFFF);
    ref.award = static_cast<EBookAward>((packed >> 8) & 0xFF);
    ref.place = static_cast<int>(packed & 0xFF);
    return ref;
}

int CResultSheet::NumberAt(const CAwardRef& ref) const {
    auto it = m_boxes.find(Pack(ref));
    return it == m_boxes.end() ? 0 : it->second;
}

void CResultSheet::Set(const CAwardRef& ref, int number) {
    // Zero and below erase, so stored numbers are positive and NumberAt can return 0 for an empty
    // box.
    if (number <= 0)
        m_boxes.erase(Pack(ref));
    else
        m_boxes[Pack(ref)] = number;
}

std::vector<CFilledBox> CResultSheet::Filled() const {
    std::vector<CFilledBox> filled;
    filled.reserve(m_boxes.size());
    for (const auto& [packed, number] : m_boxes) filled.push_back({Unpack(packed), number});
    return filled;
}
