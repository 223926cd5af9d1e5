#pragma once
// What the line reader and the line writers need of the master data file's
// line scrambler. The scrambler keeps its own running key; scrambling and
// unscrambling are the same step, applied to the bytes of one line (without
// its line end). The section readers turn it off when their section ends, so
// that the trailers are read as plain text.
#include <cstddef>

class CScramblerHook {
public:
    virtual ~CScramblerHook() = default;

    virtual bool IsOn() const = 0;
    // On: start the key afresh at its first byte. Off: leave lines alone.
    virtual void SetUp(bool on) = 0;
    virtual void Apply(char* bytes, std::size_t size) = 0;
};
