#pragma once
// The zlib level the drawing tool's PDF pages are compressed at: the last
// of zlib's quick levels (1 to 3 look for repeats without weighing the
// next byte's), a third of the time of its default level for a quarter
// more bytes; level 1 would save a few per cent more of the time for a
// fifth more bytes again.
inline constexpr int kPageCompressionLevel = 3;
