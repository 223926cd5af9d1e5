#pragma once
// The zlib level the drawing tool's PDF pages are compressed at: zlib's
// fastest, where its default took most of a long report's compression time.
inline constexpr int kPageCompressionLevel = 1;
