#pragma once
// The help's lines, wrapped at 80 columns on blanks.
#include <string>

inline constexpr int kHelpWidth = 80;

// The text as lines of at most kHelpWidth columns: the first indented by
// `indent`, the following ones by `hang`. A word longer than a line stands
// alone on its line.
std::string WrapHelp(const std::string& text, int indent, int hang);
