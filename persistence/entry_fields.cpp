/*
 * Converts the birth date, registration number and color of an entry between CCat and the
 * bar-separated text of a line. The Append functions end their field with the bar, while the
 * Decode functions take a field already cut out of the line. A color field holds either a number
 * or a text, and its first character alone tells which, so writing and reading must agree on it.
 */
#include "persistence/entry_fields.h"

#include <cstdint>

#include "model/cat.h"
#include "model/class_code.h"
#include "model/colors.h"
#include "persistence/field_format.h"
#include "persistence/field_scanner.h"

namespace {
const CFieldFormat kNumber("%ld");
}  // namespace

void AppendBirthDate(std::string& line, const CCat& cat) {
    AppendNumber(line, cat.BirthMonth());
    line += '/';
    AppendNumber(line, cat.BirthDay());
    line += '/';
    // 2005 gives 05 and 1998 gives 98; a negative remainder keeps its sign before the two digits.
    int year = cat.BirthYear() % 100;
    if (year < 0) {
        line += '-';
        year = -year;
    }
    if (year < 10) line += '0';
    AppendNumber(line, year);
    line += '|';
}

void AppendRegistration(std::string& line, const CCat& cat) {
    line += cat.RegistrationNumberText();
    line += '|';
}

void AppendColorField(std::string& line, const CCat& cat) {
    if (cat.Color() == kColorCustom && !cat.CustomColor().empty()) {
        // The guard is for a text that starts with a digit, which would otherwise read back as a
        // color number.
        AppendGuardedField(line, cat.CustomColor(), ELeadGuard::Digit);
    } else {
        AppendNumber(line, cat.Color());
        line += '|';
    }
}

void DecodeRegistration(CCat& cat, std::string_view text) {
    std::size_t next = 0;
    cat.SetRegistrationPrefix(ParseClassCode(text, &next));
    std::int32_t serial = 0;
    std::size_t dash = text.find('-', next);
    // No dash, or no number after it, gives serial 0.
    if (dash == std::string_view::npos || kNumber.Scan(text.substr(dash + 1), serial) != 1) serial = 0;
    cat.SetRegistrationSerial(serial);
}

void DecodeColor(CCat& cat, std::string_view field) {
    std::string custom;
    if (DecodeColorNumber(cat, field, custom)) cat.SetCustomColor(custom);
}

bool DecodeColorNumber(CCat& cat, std::string_view field, std::string& custom) {
    std::string_view text = TrimTrailingBlanks(field);
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
        std::int32_t color = 0;
        kNumber.Scan(text, color);
        cat.SetColor(color);
        return false;
    }
    ReadGuardedText(custom, text, ELeadGuard::Digit);
    cat.SetColor(kColorCustom);
    return true;
}
