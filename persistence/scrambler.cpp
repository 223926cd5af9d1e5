#include "persistence/scrambler.h"

#include <cstring>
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
    const std::uint8_t* const keyEnd = key + m_key.size();
    const std::uint8_t addend = m_addend;
    std::size_t position = static_cast<std::size_t>(m_position);
    std::size_t i = 0;
    while (i < size) {
        if (key[1] == 0 && position <= 1) {
            // The key has shrunk to its first byte, as it soon does: every
            // byte from here on takes that one, which grows each time, and
            // there is no walk left to follow.
            // Only the key's low five bits reach a byte, and they come round
            // every 32 bytes: one pattern of 32 serves the whole line, 32
            // bytes at a time.
            const std::uint8_t k = key[0];
            std::uint8_t pattern[32];
            for (unsigned j = 0; j < 32; ++j) pattern[j] = static_cast<std::uint8_t>((k + j * addend) & 0x1F);
            const std::size_t rest = size - i;
            auto* __restrict out = reinterpret_cast<std::uint8_t*>(bytes + i);
            std::size_t j = 0;
            for (; j + 32 <= rest; j += 32)
                for (unsigned b = 0; b < 32; ++b) out[j + b] ^= pattern[b];
            for (unsigned b = 0; j < rest; ++j, ++b) out[j] ^= pattern[b];
            key[0] = static_cast<std::uint8_t>(k + rest * addend);
            i = size;
            position = 1;
            break;
        }
        if (key[position] == 0) {
            // Back to the start: the first byte is taken whatever it holds.
            const std::uint8_t k = key[0];
            key[0] = static_cast<std::uint8_t>(k + addend);
            bytes[i] = static_cast<char>(static_cast<std::uint8_t>(bytes[i]) ^ (k & 0x1F));
            position = 1;
            ++i;
            continue;
        }
        // A run of key bytes up to the next zero: each is taken once, so a
        // byte that reaches zero in it ends the key only for the next walk.
        // There is always a closing zero.
        const void* zero = std::memchr(key + position, 0, static_cast<std::size_t>(keyEnd - (key + position)));
        const auto run = static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - (key + position));
        const std::size_t count = run < size - i ? run : size - i;
        std::uint8_t* __restrict walk = key + position;
        char* __restrict out = bytes + i;
        for (std::size_t j = 0; j < count; ++j) {
            const std::uint8_t k = walk[j];
            walk[j] = static_cast<std::uint8_t>(k + addend);
            out[j] = static_cast<char>(static_cast<std::uint8_t>(out[j]) ^ (k & 0x1F));
        }
        position += count;
        i += count;
    }
    m_position = static_cast<std::int16_t>(position);
}

std::vector<std::uint8_t> CLineScrambler::SavedKey() const {
    // The position's two bytes, then the key.
    std::vector<std::uint8_t> saved;
    saved.reserve(m_key.size() + 2);
    const auto position = static_cast<std::uint16_t>(m_position);
    saved.push_back(static_cast<std::uint8_t>(position & 0xFF));
    saved.push_back(static_cast<std::uint8_t>(position >> 8));
    saved.insert(saved.end(), m_key.begin(), m_key.end());
    return saved;
}

void CLineScrambler::RestoreKey(const std::vector<std::uint8_t>& saved) {
    if (saved.size() < 2) return;
    m_position = static_cast<std::int16_t>(static_cast<std::uint16_t>(saved[0] | (saved[1] << 8)));
    m_key.assign(saved.begin() + 2, saved.end());
}
