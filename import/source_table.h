#pragma once
// A source file of entries read into rows of texts under a header: what the
// CSV reader and the JSON Lines reader both give. A row that cannot be read
// is reported with its row number and left out; the rest is still read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/source_text.h"

// The largest source taken: a club's export of a few thousand entries is a
// few megabytes.
inline constexpr std::uint64_t kMaxSourceBytes = 32ull << 20;

// Why a source of that size is not read, with what to do; empty when it may
// be read. Both readers refuse a file past the limit before reading it.
std::string SizeRefusal(std::string_view bytes);

struct CSourceRow {
    // The row number the clerk sees: 1 for the first entry after the
    // header; line is the line of the file it starts on (a quoted field
    // may hold line breaks).
    int number = 0;
    int line = 0;
    std::vector<std::string> fields;  // as read, in the source's encoding
    std::string sourceText;           // the row's bytes, for its hash
};

struct CRowProblem {
    int row = 0;
    int line = 0;
    std::string message;
};

struct CSourceTable {
    std::vector<std::string> header;
    std::vector<CSourceRow> rows;
    std::vector<CRowProblem> problems;
    ESourceEncoding encoding = ESourceEncoding::Utf8;
    // Set when the file as a whole is refused (no header, binary, too
    // large); then there are no rows.
    std::string error;
};
