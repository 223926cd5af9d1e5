#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "persistence/scrambler.h"

namespace {

// The walk one byte at a time, as the key is defined: the reader's faster
// walk must give the same bytes and leave the key where this one does.
class CByteWalk {
public:
    CByteWalk(const std::string& keyText, std::uint8_t addend) : m_addend(addend) {
        for (char c : keyText) m_key.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) + addend));
        m_key.push_back(0);
        m_key.push_back(0);
    }
    void Apply(std::string& line) {
        for (char& byte : line) {
            std::uint8_t k = m_key[m_position];
            if (k == 0) {
                m_position = 0;
                k = m_key[0];
            }
            m_key[m_position++] = static_cast<std::uint8_t>(k + m_addend);
            byte = static_cast<char>(static_cast<std::uint8_t>(byte) ^ (k & 0x1F));
        }
    }
    std::size_t Position() const { return m_position; }

private:
    std::uint8_t m_addend;
    std::vector<std::uint8_t> m_key;
    std::size_t m_position = 0;
};

// Long sections in lines of mixed length, so that every phase of the key is
// crossed: the full text, its shrinking as bytes reach zero, one byte left,
// and lines that end in the middle of each.
TEST(LineScramblerWalk, LongSectionsMatchTheWalkByteByByte) {
    struct CCase {
        const char* what;
        std::string keyText;
        std::uint8_t addend;
    };
    const CCase cases[] = {
        {"the installed key", "Every cat in its class, every class in its ring. 7", 43},
        {"even addend", "Every cat in its class, every class in its ring. 7", 2},
        {"zero addend keeps the key", "Every cat", 0},
        {"zero inside the text", std::string("ab\0cd", 5), 7},
        {"empty key", "", 43},
        {"one byte that soon wraps", "\xFE", 1},
    };
    std::mt19937 random(11);
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        CLineScrambler scrambler(c.keyText, c.addend);
        scrambler.SetUp(true);
        CByteWalk expected(c.keyText, c.addend);
        for (int n = 0; n < 3000; ++n) {
            std::string line(std::uniform_int_distribution<std::size_t>(0, 200)(random), '\0');
            for (char& byte : line) byte = static_cast<char>(std::uniform_int_distribution<int>(32, 126)(random));
            std::string want = line;
            scrambler.Apply(line);
            expected.Apply(want);
            ASSERT_EQ(line, want) << "line " << n;
            ASSERT_EQ(static_cast<std::size_t>(scrambler.Position()), expected.Position()) << "line " << n;
        }
    }
}

}  // namespace
