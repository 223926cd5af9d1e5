/*
 * Computes an 8-bit check for a single line and a 32-bit check that runs on from line to line.
 * Both depend on the order of the bytes. The combined functions pass over the text once and must
 * give the same values as LineCheck and FileCheckStep on their own, so a change to one formula
 * belongs in both places.
 */
#include "persistence/line_check.h"

#include <bit>

std::uint8_t LineCheck(std::string_view text) {
    std::uint8_t check = 0;
    // For "AB" the value goes to 0x41, rotates to 0xA0 and ends at 0xE2.
    for (unsigned char byte : text) check = static_cast<std::uint8_t>(std::rotr(check, 1) + byte);
    return check;
}

std::uint32_t FileCheckStep(std::uint32_t check, std::string_view line) {
    for (char byte : line) {
        // The old value's top bits come back in at the bottom with its sign
        // copied, as an arithmetic shift of a signed 32-bit value gives.
        std::uint32_t high = static_cast<std::uint32_t>(static_cast<std::int32_t>(check) >> 27);
        auto value = static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(byte)));
        check = check * 32u + high + value;
    }
    return check;
}

std::string_view CheckedPart(std::string_view line) {
    std::size_t bar = line.rfind('|');
    // A line without a bar is covered whole.
    return bar == std::string_view::npos ? line : line.substr(0, bar + 1);
}

bool RecordCheckPasses(std::string_view line, std::uint32_t check) {
    return CheckPasses(check, LineCheck(CheckedPart(line)));
}

namespace {
// Advances both running values over the bytes.
inline void StepBoth(std::uint32_t& file, std::uint8_t& line, std::string_view bytes) {
#pragma GCC unroll 4
    for (char byte : bytes) {
        std::uint32_t high = static_cast<std::uint32_t>(static_cast<std::int32_t>(file) >> 27);
        file =
            file * 32u + high + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(byte)));
        line = static_cast<std::uint8_t>(std::rotr(line, 1) + static_cast<unsigned char>(byte));
    }
}
}  // namespace

std::uint8_t FileCheckAndLineCheck(std::uint32_t& fileCheck, std::string_view text) {
    std::uint8_t check = 0;
    StepBoth(fileCheck, check, text);
    return check;
}

std::uint8_t FileCheckAndRecordCheck(std::uint32_t& fileCheck, std::string_view line) {
    std::string_view checked = CheckedPart(line);
    std::uint8_t check = FileCheckAndLineCheck(fileCheck, checked);
    // What follows the last bar, such as the check digits, counts for the file check but not for
    // the line's own check.
    fileCheck = FileCheckStep(fileCheck, line.substr(checked.size()));
    return check;
}
