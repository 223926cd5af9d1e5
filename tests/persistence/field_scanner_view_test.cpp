#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "persistence/field_scanner.h"

namespace {

// Views read exactly what strings read: the same count, the same texts, and
// nothing stored past the field that stops the scan.
TEST(FieldScannerView, ViewsReadAsStringsDo) {
    const CFieldFormat format("%hd|%[^|]|%[^|]|%X");
    const char* lines[] = {
        "12|Blue Heaven|  Sire  |1F",  // full line, blanks kept
        "12|Blue Heaven|Sire",         // the set runs to the end of the line
        "12||Sire|1F",                 // an empty field stops the scan
        "",                            // nothing at all
        "x|Blue",                      // the first number does not read
    };
    for (std::string_view line : lines) {
        SCOPED_TRACE(line);
        std::int16_t code = 0, codeView = 0;
        std::uint32_t check = 0, checkView = 0;
        std::string name = "unset", sire = "unset";
        std::string_view nameView = "unset", sireView = "unset";
        const int count = format.Scan(line, code, name, sire, check);
        const int countView = format.Scan(line, codeView, nameView, sireView, checkView);
        EXPECT_EQ(countView, count);
        EXPECT_EQ(codeView, code);
        EXPECT_EQ(nameView, name);
        EXPECT_EQ(sireView, sire);
        EXPECT_EQ(checkView, check);
        if (count >= 2) {
            EXPECT_TRUE(nameView.data() >= line.data() && nameView.data() < line.data() + line.size());
        }
    }
}

}  // namespace
