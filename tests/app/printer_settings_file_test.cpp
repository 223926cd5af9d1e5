/*
 * Builds printer settings files and device-names blocks byte by byte and checks what the reader
 * makes of them. PutLittleEndian writes the numbers, DeviceNames lays out a names block, and
 * PdvFile wraps two blocks with a magic number and their lengths. The first two tests pass such
 * bytes straight to ParsePrinterSettings and DeviceNameOf. The last writes them to Showrite.pdv,
 * which must be in place before StartApp, and looks at the printer the host was asked to select.
 */
#include "persistence/printer_settings_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app_fixture.h"

namespace {

// Appends the lowest byte first and drops bits beyond the width: 14849 (0x3A01) in two bytes gives
// 01 3A.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A device-names block: the three offsets (in characters), a flags word,
// then driver, device and port names, each ending in a zero.
std::string DeviceNames(const std::string& device, bool wide = false, int padTo = 40) {
    const std::string names[] = {"winspool", device, "LPT1:"};
    const int unit = wide ? 2 : 1;
    std::string header, text;
    // The header takes 8 bytes, which is 8 narrow characters but only 4 wide ones, so the driver
    // name starts at offset 8 or 4.
    int at = 8 / unit;
    for (const std::string& name : names) {
        PutLittleEndian(header, static_cast<std::uint32_t>(at), 2);
        for (char c : name + '\0') {
            text += c;
            if (wide) text += '\0';
        }
        // The ending zero counts too: with "Office Laser" in narrow text the driver is at 8, the
        // device at 8 + 9 = 17 and the port at 17 + 13 = 30.
        at += static_cast<int>(name.size()) + 1;
    }
    // The flags word is zero for wide text as well, so it does not tell the two forms apart.
    PutLittleEndian(header, 0, 2);
    std::string block = header + text;
    // Padding only lengthens a block; padTo 0 leaves it ending right after the port name's zero.
    if (static_cast<int>(block.size()) < padTo) block.resize(static_cast<std::size_t>(padTo), '\0');
    return block;
}

// The lengths are written as given, not measured from the blocks, so a case can claim more bytes
// than follow.
std::string PdvFile(std::uint32_t magic, std::uint32_t lengthA, const std::string& blockA, std::uint32_t lengthB,
                    const std::string& blockB) {
    std::string bytes;
    PutLittleEndian(bytes, magic, 2);
    PutLittleEndian(bytes, lengthA, 4);
    bytes += blockA;
    PutLittleEndian(bytes, lengthB, 4);
    bytes += blockB;
    return bytes;
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Cases with a length out of range still carry a block of just that length, so the length alone
// must get them refused. The cut-short cases do the opposite: good lengths, too few bytes.
TEST(PrinterSettingsFile, OnlyAFileOfGoodLengthsIsRead) {
    const std::string mode(200, 'm');
    const std::string names = DeviceNames("Office Laser");
    const auto size = [](const std::string& s) { return static_cast<std::uint32_t>(s.size()); };
    struct CCase {
        const char* what;
        std::string bytes;
        bool read;
    } const cases[] = {
        {"good", PdvFile(14849, 200, mode, size(names), names), true},
        {"shortest blocks", PdvFile(14849, 100, std::string(100, 'm'), 32, DeviceNames("P", false, 32)), true},
        {"longest blocks", PdvFile(14849, 4000, std::string(4000, 'm'), 2000, DeviceNames("P", false, 2000)), true},
        {"wrong magic", PdvFile(14850, 200, mode, size(names), names), false},
        {"first length 50", PdvFile(14849, 50, std::string(50, 'm'), size(names), names), false},
        {"first length 4001", PdvFile(14849, 4001, std::string(4001, 'm'), size(names), names), false},
        {"second length 5000", PdvFile(14849, 200, mode, 5000, names + std::string(5000 - names.size(), '\0')), false},
        {"second length 31", PdvFile(14849, 200, mode, 31, names.substr(0, 31)), false},
        {"first block cut short", PdvFile(14849, 200, mode, size(names), names).substr(0, 150), false},
        {"second block cut short", PdvFile(14849, 200, mode, size(names), names.substr(0, 20)), false},
        {"no second length", PdvFile(14849, 200, mode, 0, "").substr(0, 206), false},
        {"empty", "", false},
    };
    for (const CCase& test : cases) {
        const auto blocks = ParsePrinterSettings(test.bytes);
        EXPECT_EQ(blocks.has_value(), test.read) << test.what;
        if (blocks) {
            // The 10 bytes are the magic number (2) and two lengths (4 each); the blocks must
            // account for all the rest.
            EXPECT_EQ(blocks->deviceMode.size() + 10 + blocks->deviceNames.size(), test.bytes.size()) << test.what;
        }
    }
}

TEST(PrinterSettingsFile, TheDeviceNameIsTakenOnlyFromInsideTheBlock) {
    std::string pointsOut = DeviceNames("Office Laser");
    pointsOut[2] = static_cast<char>(200);  // device offset past the end
    // The port offset points at the driver, and the block ends where the
    // device name's zero should be.
    std::string unterminated = DeviceNames("Office Laser", false, 0);
    // With the port offset moved to 8, inside the block, only the missing zero is left to refuse:
    // 8 + 9 + 12 = 29 bytes end on the last letter of the device name.
    unterminated[4] = 8, unterminated[5] = 0;
    unterminated.resize(8 + 9 + 12);
    std::string intoHeader = DeviceNames("Office Laser");
    intoHeader[2] = 2;
    std::string portOutside = DeviceNames("Office Laser");
    portOutside[4] = static_cast<char>(0xFF), portOutside[5] = static_cast<char>(0xFF);
    struct CCase {
        const char* what;
        std::string block;
        std::string name;
    } const cases[] = {
        {"narrow", DeviceNames("Office Laser"), "Office Laser"},
        {"wide", DeviceNames("Office Laser", true, 80), "Office Laser"},
        {"device offset outside", pointsOut, ""},
        {"device offset into the header", intoHeader, ""},
        {"port offset outside", portOutside, ""},
        {"name without its end", unterminated, ""},
        {"shorter than its header", "\x08\x00\x10", ""},
    };
    for (const CCase& test : cases) EXPECT_EQ(DeviceNameOf(Bytes(test.block)), test.name) << test.what;
}

TEST_F(CAppTest, StartUpSelectsThePrinterTheFileNames) {
    const std::string names = DeviceNames("Office Laser");
    CTempDir::WriteFile(m_dir.File("Showrite.pdv"),
                        PdvFile(14849, 200, std::string(200, 'm'), static_cast<std::uint32_t>(names.size()), names));
    CRoskApp& app = StartApp();
    EXPECT_TRUE(app.PrinterBlocks().has_value());
    EXPECT_EQ(m_appHost.printers, std::vector<std::string>{"Office Laser"});
    m_app.reset();

    // A bad file is passed over in silence.
    m_appHost.printers.clear();
    CTempDir::WriteFile(m_dir.File("Showrite.pdv"),
                        PdvFile(14849, 50, std::string(50, 'm'), static_cast<std::uint32_t>(names.size()), names));
    // A fresh host forgets the first start's messages, so the count below covers the second start
    // alone.
    m_host = CScriptedHost();
    CRoskApp& again = StartApp();
    EXPECT_FALSE(again.PrinterBlocks().has_value());
    EXPECT_TRUE(m_appHost.printers.empty());
    EXPECT_EQ(m_host.Messages().size(), 1u);  // the master data file's only
}

}  // namespace
