#include "persistence/scrambler.h"

#include <utility>

namespace {
// The position is a 16-bit index, so the key can be no longer than this.
constexpr std::size_t kLongestKey = 32000;
}  // namespace

CLineScrambler::CLineScrambler(std::string keyText, std::uint8_t addend)
    : m_keyText(std::move(keyText)), m_addend(addend) {
    if (m_keyText.size() > kLongestKey) m_keyText.resize(kLongestKey);
}

void CLineScrambler::SetUp(bool on) {
    if (!on) {
        m_position = -1;
        return;
    }
    // Every byte of the text goes in, even past a zero: the walk stops at
    // the first zero byte, which is where the key ends. Two closing zeros:
    // the first byte of an empty key grows from zero, and the walk must
    // find a zero after it too.
    m_key.clear();
    for (char c : m_keyText) m_key.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) + m_addend));
    m_key.push_back(0);
    m_key.push_back(0);
    m_position = 0;
}

void CLineScrambler::Apply(char* bytes, std::size_t size) {
    if (m_position < 0) return;
    // A key byte that reaches zero ends the key there from then on. The
    // closing zeros stay zero: a zero byte sends the walk back to the start,
    // and only the byte taken there is changed. Locals, so that writing the
    // line need not be feared to change the key.
    std::uint8_t* const key = m_key.data();
    const std::uint8_t addend = m_addend;
    std::size_t position = static_cast<std::size_t>(m_position);
    for (std::size_t i = 0; i < size; ++i) {
        std::uint8_t k = key[position];
        if (k == 0) {
            position = 0;
            k = key[0];
        }
        key[position] = static_cast<std::uint8_t>(k + addend);
        ++position;
        bytes[i] = static_cast<char>(static_cast<std::uint8_t>(bytes[i]) ^ (k & 0x1F));
    }
    m_position = static_cast<std::int16_t>(position);
}
