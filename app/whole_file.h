#pragma once
// A show data file is read and written whole. Replacing one leaves either
// the old or the new contents, never a mixture: the new bytes go to a
// temporary file in the same folder, are flushed to the disk, and the
// temporary file is renamed over the old one.
#include <cstdint>
#include <ctime>
#include <string>

#include "persistence/read_limits.h"

// Gives false and the reason when the file cannot be read, is not a regular
// file or holds more than maxBytes.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& reason,
                   std::uint64_t maxBytes = kMaxShowFileBytes);

// What replacing a path that is a symbolic link replaces: the file it
// points to (a show kept elsewhere), or the link itself (a backup slot,
// which must never write through a link into another file).
enum class ELinkTarget { Follow, Replace };

// Gives false and the reason when any step fails; the old file is then
// untouched and no temporary file is left behind. The new bytes are always
// flushed before the rename; EFlush::FileOnly leaves out the flush of the
// folder that makes the rename itself durable, for files that are written
// again from the show whenever they are needed. A replacement that succeeds
// also removes what dead saves of the same file left beside it.
enum class EFlush { FileAndFolder, FileOnly };
bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string& reason,
                         EFlush flush = EFlush::FileAndFolder, ELinkTarget links = ELinkTarget::Follow);

// True when both paths name one existing file (through links, hard links
// or different spellings).
bool IsSameFile(const std::string& a, const std::string& b);

// The file's modification time in seconds; 0 when it cannot be examined.
std::time_t FileModificationTime(const std::string& path);
