#pragma once
// The most the readers take in, far above any real file. A file that is not
// what it claims (a device, a sparse file of a terabyte, one endless line)
// then ends in a message instead of taking all the memory there is. Lines
// of the program's files are at most 511 characters; a show of 10,000
// entries takes under 3 MB, a master data file of 200,000 cats under 40 MB.
#include <cstddef>
#include <cstdint>

// Bytes of one line; the rest of a longer line is skipped.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;
// A show data file (and the other files read whole: exports, sources).
inline constexpr std::uint64_t kMaxShowFileBytes = std::uint64_t{64} << 20;
// The master data file.
inline constexpr std::uint64_t kMaxMasterFileBytes = std::uint64_t{256} << 20;
