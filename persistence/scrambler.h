#pragma once
// The line scrambler of the master data file. Each byte of a line has its
// five low bits flipped under a running key, so a printable byte stays
// printable and a scrambled line never holds a line end. The key is built
// from a text and an addend: every byte of the text plus the addend, up to
// the first zero byte. Each key byte used is itself increased by the addend,
// so the key keeps changing along the section; scrambling and unscrambling
// are the same step from the same starting point.
#include <cstdint>
#include <string>
#include <vector>

#include "persistence/scrambler_hook.h"

class CLineScrambler : public CScramblerHook {
public:
    // Files scrambled with one text and addend read only with the same two.
    CLineScrambler(std::string keyText, std::uint8_t addend);

    bool IsOn() const override { return m_position >= 0; }
    // On: the key is built afresh and starts at its first byte. Off: lines
    // pass unchanged.
    void SetUp(bool on) override;
    void Apply(char* bytes, std::size_t size) override;
    std::vector<std::uint8_t> SavedKey() const override;
    void RestoreKey(const std::vector<std::uint8_t>& saved) override;

    void Apply(std::string& line) { Apply(line.data(), line.size()); }
    std::int16_t Position() const { return m_position; }

private:
    std::string m_keyText;
    std::uint8_t m_addend;
    // The key bytes and closing zero bytes that no step ever changes.
    std::vector<std::uint8_t> m_key;
    std::int16_t m_position = -1;
};
