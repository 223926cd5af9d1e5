#pragma once
// The exhibitor's name line at the top of a page where an exhibitor's
// entries run on from the page before, so the clerk can tell whose entries
// they are.
#include <string>

inline constexpr const char* kContinuedMark = " (continued)";

// The name, cut so that name and mark together keep within `width`.
inline std::string ContinuedLine(const std::string& name, std::size_t width = std::string::npos) {
    const std::string mark = kContinuedMark;
    const std::size_t room = width == std::string::npos ? name.size() : (width > mark.size() ? width - mark.size() : 0);
    return name.substr(0, room) + mark;
}
