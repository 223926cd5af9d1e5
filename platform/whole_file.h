#pragma once
// A show data file is read and written whole. Replacing one leaves either
// the old or the new contents, never a mixture: the new bytes go to a
// temporary file in the same folder, are flushed to the disk, and the
// temporary file is renamed over the old one.
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "persistence/read_limits.h"

// Gives false and the reason when the file cannot be read, is not a regular
// file or holds more than maxBytes.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& reason,
                   std::uint64_t maxBytes = kMaxShowFileBytes);

// What replacing a path that is a symbolic link replaces: the file it
// points to (a show kept elsewhere), or the link itself (a backup slot,
// which must never write through a link into another file).
// Or neither: a file of the program's own (an export, a report) whose place
// holds a link is refused, so that nothing is written outside its files.
enum class ELinkTarget { Follow, Replace, Refuse };
inline constexpr const char* kLinkRefusedReason =
    "it is a symbolic link, and Showrite does not write through links; remove the link or choose another place";
inline constexpr const char* kChangedOnDiskReason = "the file was changed by another program since it was read";

// Gives false and the reason when any step fails; the old file is then
// untouched and no temporary file is left behind. The new bytes are always
// flushed before the rename; EFlush::FileOnly leaves out the flush of the
// folder that makes the rename itself durable, for files that are written
// again from the show whenever they are needed. A replacement that succeeds
// also removes what dead saves of the same file left beside it.
enum class EFlush { FileAndFolder, FileOnly };
bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string& reason,
                         EFlush flush = EFlush::FileAndFolder, ELinkTarget links = ELinkTarget::Follow);

// What a save compares before it replaces a show data file: the file it
// read or wrote last, by size and a hash of its bytes. The time is kept for
// the reload question; a file only touched holds the same bytes, and
// replacing it loses nothing.
struct CFileStamp {
    bool known = false;  // false: nothing read or written yet, nothing to compare
    std::uint64_t size = 0;
    std::int64_t mtimeNs = 0;
    std::uint64_t hash = 0;
    bool SameBytes(const CFileStamp& other) const { return size == other.size && hash == other.hash; }
};
std::uint64_t BytesHash(std::string_view bytes);
// The stamp of bytes just read from path (size and time from the file as it
// is now, so a file changed in between compares as changed later).
CFileStamp StampOfRead(const std::string& path, std::string_view bytes);

// The stamp of the file at path as it is now; false when it cannot be opened
// (errno tells why).
bool StampOfFile(const std::string& path, CFileStamp& stamp);

// Replaces path as ReplaceFileContents does (links followed), but only while
// the file there is still the one expected describes: the check and the
// rename happen under an exclusive lock on that file, so that two of these
// programs saving at once see each other. A missing file is written. On
// success written is the new file's stamp.
enum class EReplace { Done, Failed, ChangedOnDisk };
EReplace ReplaceUnchangedFile(const std::string& path, const std::string& bytes, const CFileStamp& expected,
                              CFileStamp& written, std::string& reason);

// Two files that belong together (the association export): both are
// written beside their places first, then the old pair is moved aside and
// the new one renamed in. A run stopped at any moment leaves the old pair,
// the new pair, or one file alone, never a new file beside an old one. A
// symbolic link in either place refuses both. False with the reason (which
// names the file) when any step fails; the old pair is then put back.
bool ReplaceFilePair(const std::string& firstPath, const std::string& firstBytes, const std::string& secondPath,
                     const std::string& secondBytes, std::string& reason);

// True when both paths name one existing file (through links, hard links
// or different spellings).
bool IsSameFile(const std::string& a, const std::string& b);

// The file's modification time in seconds; 0 when it cannot be examined.
std::time_t FileModificationTime(const std::string& path);
