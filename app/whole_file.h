#pragma once
// A show data file is read and written whole. Replacing one leaves either
// the old or the new contents, never a mixture: the new bytes go to a
// temporary file in the same folder, are flushed to the disk, and the
// temporary file is renamed over the old one.
#include <ctime>
#include <string>

// Gives false and the reason (the system's text) when the file cannot be read.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& reason);

// Gives false and the reason when any step fails; the old file is then
// untouched and no temporary file is left behind. The new bytes are always
// flushed before the rename; EFlush::FileOnly leaves out the flush of the
// folder that makes the rename itself durable, for files that are written
// again from the show whenever they are needed.
enum class EFlush { FileAndFolder, FileOnly };
bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string& reason,
                         EFlush flush = EFlush::FileAndFolder);

// The file's modification time in seconds; 0 when it cannot be examined.
std::time_t FileModificationTime(const std::string& path);
