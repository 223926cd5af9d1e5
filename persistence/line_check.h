#pragma once
// The two check values that guard every line of a show data file and of the
// master data file: an 8-bit check at the end of each record line and a
// 32-bit running check over the lines of a people or entry section.
#include <cstdint>
#include <string_view>

// Rotates the running value right by one bit within 8 bits and adds each
// byte, taken as unsigned.
std::uint8_t LineCheck(std::string_view text);

// One line's contribution to a section's file check: every byte, taken as a
// signed 8-bit number, in 32-bit two's-complement arithmetic. The value is
// kept as unsigned bits so that it compares and prints like the file's.
std::uint32_t FileCheckStep(std::uint32_t check, std::string_view line);

// The part of a record line that its check covers: everything up to and
// including its last "|".
std::string_view CheckedPart(std::string_view line);

// A record line's check as read passes when it is 0 (hand-edited lines are
// not tested) or equals the check of the line's checked part.
bool RecordCheckPasses(std::string_view line, std::uint32_t check);

// A record line's check as read passes when it is 0 (hand-edited lines are
// not tested) or equals the check computed over the line's checked part.
inline bool CheckPasses(std::uint32_t stored, std::uint8_t computed) { return stored == 0 || stored == computed; }

// Both checks in one pass, for the readers and writers of large files:
// advance the file check over the text and give the text's line check, or
// the line check of a whole line's checked part.
std::uint8_t FileCheckAndLineCheck(std::uint32_t& fileCheck, std::string_view text);
std::uint8_t FileCheckAndRecordCheck(std::uint32_t& fileCheck, std::string_view line);
