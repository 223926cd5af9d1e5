#pragma once
// What an imported file's bytes are: UTF-8 (with or without a byte-order
// mark) or Latin-1, told from the bytes themselves, and their texts turned
// into the show file's Latin-1. A character Latin-1 cannot hold becomes the
// nearest plain letter and the text is marked as changed, so the clerk is
// told; nothing is dropped without a mark.
#include <string>
#include <string_view>

enum class ESourceEncoding { Utf8, Latin1 };

// The bytes after a UTF-8 byte-order mark, if there is one.
std::string_view WithoutByteOrderMark(std::string_view bytes);

// UTF-8 when every byte above 127 belongs to a well-formed UTF-8 sequence,
// Latin-1 otherwise.
ESourceEncoding DetectEncoding(std::string_view bytes);

// True when the bytes are not text: a NUL byte, or more than a few control
// characters other than tab, carriage return and line feed.
bool LooksBinary(std::string_view bytes);

// The longest text a field of an imported entry keeps: longer than any box
// of the form, so only a text that is not an answer to the form is cut.
inline constexpr std::size_t kMaxImportedText = 200;

struct CShowText {
    std::string text;       // Latin-1, control characters turned into blanks
    bool replaced = false;  // a character was changed to its nearest plain letter
    bool cut = false;       // the text was longer than kMaxImportedText
};

// A field's text in the show file's character set.
CShowText ToShowText(std::string_view text, ESourceEncoding encoding);
