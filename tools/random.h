#pragma once
// A small random number source for the data generators. Its own arithmetic
// (not the standard library's distributions, which differ between
// libraries) makes one seed give the same files on every machine.
#include <cstddef>
#include <cstdint>
#include <span>

class CRandom {
public:
    explicit CRandom(std::uint64_t seed) : m_state(seed) {}

    std::uint32_t Next() {
        // splitmix64
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }
    // 0 to n - 1; 0 when n is not positive.
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>((static_cast<std::uint64_t>(Next()) * n) >> 32); }
    // low to high, both included.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Chance(int percent) { return Below(100) < percent; }

    template <class T>
    const T& Pick(std::span<const T> items) {
        return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
    }
    template <class T, std::size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[static_cast<std::size_t>(Below(static_cast<int>(N)))];
    }

private:
    std::uint64_t m_state;
};
