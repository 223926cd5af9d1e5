/*
 * Fills one line buffer word by word and flushes it when the next word would not fit, so any run
 * of blanks or line breaks in the text becomes a single blank.
 */
#include "cli/help_text.h"

#include <sstream>

std::string WrapHelp(const std::string& text, int indent, int hang) {
    std::istringstream words(text);
    std::string wrapped;
    std::string line(static_cast<size_t>(indent), ' ');
    bool empty = true;
    for (std::string word; words >> word;) {
        // The 1 is the joining blank: a line of 70 columns still takes a word of 9, but not one of
        // 10.
        if (!empty && static_cast<int>(line.size() + 1 + word.size()) > kHelpWidth) {
            wrapped += line + "\n";
            line.assign(static_cast<size_t>(hang), ' ');
            empty = true;
        }
        if (!empty) line += ' ';
        line += word;
        empty = false;
    }
    if (!empty) wrapped += line + "\n";
    return wrapped;
}
