// The PDF writer compresses each page's drawing with zlib, leaving the level
// to zlib's default; on a long report that compression took a quarter to a
// third of the whole job. The drawing tool takes zlib's start of a stream
// for itself (this definition comes before the library's for every caller in
// the process) and gives a caller that leaves the level to zlib a quick
// one: the pages inflate to the same bytes, the file is about a quarter
// larger. A level asked for is kept.
#include <zlib.h>

#include "cli/draw/page_compression.h"

extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int streamSize) {
    if (level == Z_DEFAULT_COMPRESSION) level = kPageCompressionLevel;
    // What the library's own deflateInit_ passes on: a 32 KB window and
    // its default memory level.
    constexpr int kDefaultMemLevel = 8;
    return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, kDefaultMemLevel, Z_DEFAULT_STRATEGY, version,
                         streamSize);
}
