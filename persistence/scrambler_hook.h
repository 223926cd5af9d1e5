#pragma once
// What the line reader and the line writers need of the master data file's
// line scrambler. The scrambler keeps its own running key; scrambling and
// unscrambling are the same step, applied to the bytes of one line (without
// its line end). The section readers turn it off when their section ends, so
// that the trailers are read as plain text.
#include <cstddef>
#include <cstdint>
#include <vector>

class CScramblerHook {
public:
    virtual ~CScramblerHook() = default;

    virtual bool IsOn() const = 0;
    // On: start the key afresh at its first byte. Off: leave lines alone.
    virtual void SetUp(bool on) = 0;
    virtual void Apply(char* bytes, std::size_t size) = 0;

    // The running key as it stands, and back to it: a reader that read
    // ahead of its caller puts the key back where the caller's lines left
    // it. The key walks on byte after byte whatever the line ends, so the
    // bytes after a saved key can be applied again in pieces of any size.
    virtual std::vector<std::uint8_t> SavedKey() const = 0;
    virtual void RestoreKey(const std::vector<std::uint8_t>& saved) = 0;
};
