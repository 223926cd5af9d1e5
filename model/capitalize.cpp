#include "model/capitalize.h"

#include <algorithm>
#include <cstring>

#include "model/name_text.h"

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '.' || c == ',' || c == ';' || c == '-'; }

bool EndsWord(char c) { return IsSeparator(c) || c == '/'; }

// The end of the word that starts at start: at a separator, a "/", the end
// of the text, or right after an apostrophe that is not followed by "s ".
std::size_t WordEnd(const std::string& text, std::size_t start) {
    std::size_t i = start;
    while (i < text.size() && !EndsWord(text[i])) {
        if (text[i++] != '\'') continue;
        bool possessive = i + 1 < text.size() && text[i] == 's' && text[i + 1] == ' ';
        if (!possessive) break;
    }
    return i;
}

// The title row whose written form begins text. Rows are tried in order, but
// a later, longer form that also matches wins: "GC GP " comes before
// "GC GP NW " and would otherwise cut "gc gp nw sunny" into "GC,GP Nw Sunny".
const CTitleForm* MatchingTitle(std::string_view text, std::span<const CTitleForm> titles) {
    const CTitleForm* best = nullptr;
    std::size_t bestLength = 0;
    for (const CTitleForm& title : titles) {
        std::size_t length = std::strlen(title.written);
        if (length > bestLength && EqualsNoCase(text.substr(0, length), title.written)) {
            best = &title;
            bestLength = length;
        }
    }
    return best;
}

// Ends one "/" part of the output: its trailing blanks go and a last word
// found in the word table takes the table's spelling.
void EndPart(std::string& out, std::size_t partStart, std::span<const char* const> words) {
    if (words.empty()) return;
    while (out.size() > partStart && out.back() == ' ') out.pop_back();
    std::size_t blank = out.rfind(' ');
    std::size_t wordStart = blank == std::string::npos ? partStart : std::max(partStart, blank + 1);
    std::string_view lastWord = std::string_view(out).substr(wordStart);
    for (const char* word : words) {
        if (EqualsNoCase(lastWord, word)) {
            out.replace(wordStart, std::string::npos, word);
            return;
        }
    }
}

}  // namespace

std::string Capitalize(std::string_view typed, std::span<const CTitleForm> titles, std::span<const char* const> words) {
    std::string text(typed);
    if (std::none_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        std::transform(text.begin(), text.end(), text.begin(), ToLowerAscii);

    std::string out;
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return out;

    if (const CTitleForm* title = MatchingTitle(std::string_view(text).substr(i), titles)) {
        out += title->standard;
        i += std::strlen(title->written);
    }

    std::size_t partStart = out.size();
    while (i < text.size()) {
        bool keepFirst = text[i] == '`';
        if (keepFirst) ++i;
        std::size_t end = WordEnd(text, i);
        std::string_view word = std::string_view(text).substr(i, end - i);
        if (!word.empty()) {
            bool capital = !keepFirst && word != "of";
            out += capital ? ToUpperAscii(word.front()) : word.front();
            out += word.substr(1);
        }
        i = end;
        while (i < text.size() && IsSeparator(text[i])) out += text[i++];
        if (i < text.size() && text[i] == '/') {
            EndPart(out, partStart, words);
            out += '/';
            i = text.find_first_not_of(' ', i + 1);
            if (i == std::string::npos) i = text.size();
            partStart = out.size();
        }
    }
    EndPart(out, partStart, words);
    return out;
}
