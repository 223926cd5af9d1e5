/*
 * Converts color class codes between their packed 16-bit form and text such as "0123T".
 */
#include "model/class_code.h"

#include "platform/format.h"

const char* ClassLetterText(std::uint16_t code) {
    static const char* const kLetters[] = {"", "M", "T", "S"};
    // The flag is the top two bits of a 16-bit code, so the index stays within 0 to 3.
    return kLetters[ClassLetterFlag(code)];
}

std::string ClassCodeText(std::uint16_t code) { return Format("%4.4u%s", ClassNumber(code), ClassLetterText(code)); }

std::uint16_t ParseClassCode(std::string_view text, std::size_t* next) {
    std::size_t at = 0;
    unsigned number = 0;
    bool tooLarge = false;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // Stop growing once past the limit so a long run of digits cannot overflow.
        if (!tooLarge) number = number * 10 + static_cast<unsigned>(text[at] - '0');
        // The number stops below 100000, but the loop still consumes the remaining digits so that
        // next ends up past them.
        if (number >= kClassNumberLimit) tooLarge = true;
    }
    unsigned flag = 0;
    if (at < text.size()) {
        switch (text[at]) {
            case 'M':
            case 'm': flag = 1; break;
            case 'T':
            case 't': flag = 2; break;
            case 'S':
            case 's': flag = 3; break;
            default: break;
        }
        if (flag != 0) ++at;
    }
    if (next != nullptr) *next = at;
    if (tooLarge) return 0;
    // "123T" gives 123 | (2 << 14) = 32891; empty text gives 0.
    return static_cast<std::uint16_t>(number | (flag << kClassLetterShift));
}
