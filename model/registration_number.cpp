/*
 * Builds the text from the parts that are not 0, so a number without a serial ends in its dash.
 */
#include "model/registration_number.h"

#include "model/class_code.h"
#include "platform/format.h"

std::string RegistrationNumberText(std::uint16_t prefix, std::int32_t serial, std::uint16_t classCode) {
    if (serial == 0 && prefix == 0) return "0-";
    const char* letter = ClassLetterText(prefix != 0 ? prefix : classCode);
    if (serial == 0) return Format("%4.4u%s-", ClassNumber(prefix), letter);
    // %ld needs a long, which std::int32_t need not be.
    return Format("%4.4u%s-%6.6ld", ClassNumber(prefix), letter, static_cast<long>(serial));
}
