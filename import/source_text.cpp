#include "import/source_text.h"

#include <cstdint>

#include "import/source_table.h"
#include "platform/format.h"

namespace {
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The length of the well-formed UTF-8 sequence at text[i], 0 when there is none.
std::size_t SequenceAt(std::string_view text, std::size_t i, char32_t& code) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char first = byte(i);
    std::size_t length = 0;
    if (first < 0x80) {
        code = first;
        return 1;
    }
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        code = first & 0x1Fu;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        code = first & 0x0Fu;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        code = first & 0x07u;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
        code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    // Overlong forms, surrogates and code points past the last.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

struct CFold {
    char32_t code;
    const char* plain;
};

// The nearest plain letters for the characters outside Latin-1 that names
// and addresses of a club's members bring: Central European and Nordic
// letters, typographic quotes and dashes.
constexpr CFold kFolds[] = {
    {0x0100, "A"},  {0x0101, "a"},  {0x0102, "A"},   {0x0103, "a"}, {0x0104, "A"}, {0x0105, "a"},  {0x0106, "C"},
    {0x0107, "c"},  {0x0108, "C"},  {0x0109, "c"},   {0x010C, "C"}, {0x010D, "c"}, {0x010E, "D"},  {0x010F, "d"},
    {0x0110, "D"},  {0x0111, "d"},  {0x0112, "E"},   {0x0113, "e"}, {0x0116, "E"}, {0x0117, "e"},  {0x0118, "E"},
    {0x0119, "e"},  {0x011A, "E"},  {0x011B, "e"},   {0x011E, "G"}, {0x011F, "g"}, {0x0122, "G"},  {0x0123, "g"},
    {0x012A, "I"},  {0x012B, "i"},  {0x012E, "I"},   {0x012F, "i"}, {0x0130, "I"}, {0x0131, "i"},  {0x0136, "K"},
    {0x0137, "k"},  {0x0139, "L"},  {0x013A, "l"},   {0x013B, "L"}, {0x013C, "l"}, {0x013D, "L"},  {0x013E, "l"},
    {0x0141, "L"},  {0x0142, "l"},  {0x0143, "N"},   {0x0144, "n"}, {0x0145, "N"}, {0x0146, "n"},  {0x0147, "N"},
    {0x0148, "n"},  {0x014C, "O"},  {0x014D, "o"},   {0x0150, "O"}, {0x0151, "o"}, {0x0152, "OE"}, {0x0153, "oe"},
    {0x0154, "R"},  {0x0155, "r"},  {0x0158, "R"},   {0x0159, "r"}, {0x015A, "S"}, {0x015B, "s"},  {0x015E, "S"},
    {0x015F, "s"},  {0x0160, "S"},  {0x0161, "s"},   {0x0162, "T"}, {0x0163, "t"}, {0x0164, "T"},  {0x0165, "t"},
    {0x016A, "U"},  {0x016B, "u"},  {0x016E, "U"},   {0x016F, "u"}, {0x0170, "U"}, {0x0171, "u"},  {0x0172, "U"},
    {0x0173, "u"},  {0x0178, "Y"},  {0x0179, "Z"},   {0x017A, "z"}, {0x017B, "Z"}, {0x017C, "z"},  {0x017D, "Z"},
    {0x017E, "z"},  {0x0218, "S"},  {0x0219, "s"},   {0x021A, "T"}, {0x021B, "t"}, {0x2010, "-"},  {0x2011, "-"},
    {0x2012, "-"},  {0x2013, "-"},  {0x2014, "-"},   {0x2018, "'"}, {0x2019, "'"}, {0x201A, "'"},  {0x201C, "\""},
    {0x201D, "\""}, {0x201E, "\""}, {0x2026, "..."}, {0x00A0, " "},
};

const char* FoldOf(char32_t code) {
    for (const CFold& fold : kFolds)
        if (fold.code == code) return fold.plain;
    return nullptr;
}

void PutLatin1(char32_t code, CShowText& out) {
    // A line break inside a quoted field, a tab or another control
    // character would break the show file's lines: each becomes a blank.
    if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0)) {
        out.text += ' ';
        return;
    }
    if (code == 0xA0) {
        out.text += ' ';
        return;
    }
    // The bar separates the fields of the show file's lines.
    if (code == '|') {
        out.text += '/';
        out.replaced = true;
        return;
    }
    if (code <= 0xFF) {
        out.text += static_cast<char>(static_cast<unsigned char>(code));
        return;
    }
    const char* plain = FoldOf(code);
    out.text += plain ? plain : "?";
    out.replaced = true;
}
}  // namespace

std::string_view WithoutByteOrderMark(std::string_view bytes) {
    if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());
    return bytes;
}

ESourceEncoding DetectEncoding(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t code = 0;
        const std::size_t length = SequenceAt(bytes, i, code);
        if (length == 0) return ESourceEncoding::Latin1;
        i += length;
    }
    return ESourceEncoding::Utf8;
}

bool LooksBinary(std::string_view bytes) {
    std::size_t controls = 0;
    const std::size_t sample = bytes.size() < 65536 ? bytes.size() : 65536;
    for (std::size_t i = 0; i < sample; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == 0) return true;
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\n') ++controls;
    }
    // A stray form feed is text; one control byte in a hundred is not.
    return controls > 8 && controls * 100 > sample;
}

CShowText ToShowText(std::string_view text, ESourceEncoding encoding) {
    CShowText out;
    out.text.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (encoding == ESourceEncoding::Utf8) {
            length = SequenceAt(text, i, code);
            if (length == 0) {
                // Detected as UTF-8 as a whole, so this cannot happen; a
                // byte read on its own as Latin-1 is the safe reading.
                code = static_cast<unsigned char>(text[i]);
                length = 1;
            }
        }
        PutLatin1(code, out);
        i += length;
    }
    if (out.text.size() > kMaxImportedText) {
        out.text.resize(kMaxImportedText);
        out.cut = true;
    }
    // Texts are trimmed as the form trims what is typed.
    while (!out.text.empty() && out.text.back() == ' ') out.text.pop_back();
    std::size_t lead = 0;
    while (lead < out.text.size() && out.text[lead] == ' ') ++lead;
    out.text.erase(0, lead);
    return out;
}

std::string SizeRefusal(std::string_view bytes) {
    if (bytes.size() <= kMaxSourceBytes) return std::string();
    return Format(
        "The file holds more than %llu MB; an export of entries is far smaller. Export only the entries of this "
        "show, or split the file.",
        static_cast<unsigned long long>(kMaxSourceBytes >> 20));
}
