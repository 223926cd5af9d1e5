// The line reader over a file, read in large blocks, against the same bytes
// read from memory, alone and with the checks found on a second thread: the
// lines, their checks and the running file check must agree, also for lines
// that span the blocks. The first two bytes pick how far into the first
// block the input starts (after one long line), whether the lines are
// scrambled, and which lines the reader with the thread reads alone.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/master_scrambler.h"
#include "persistence/line_reader.h"
#include "platform/settings_store.h"

namespace {

constexpr std::size_t kBlock = 1 << 16;

std::vector<std::string> ReadAll(CLineReader& in, std::uint32_t& check) {
    std::vector<std::string> lines;
    std::string_view line;
    in.StartFileCheck();
    while (in.ReadLine(line)) {
        lines.emplace_back(line);
        lines.back() += static_cast<char>(in.RecordCheck());
    }
    check = in.FileCheck();
    return lines;
}

bool (*const kTakeAlone[])(std::uint32_t) = {
    nullptr,
    [](std::uint32_t line) { return line % 2 == 0; },
    [](std::uint32_t line) { return line % 7 < 3; },
    [](std::uint32_t line) { return line > 2; },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t lead = kBlock - (static_cast<std::size_t>(data[0]) << 4 | (data[1] & 0x0F));
    const bool scrambled = (data[1] & 0x10) != 0;
    std::string bytes(lead, 'x');
    bytes.back() = '\n';
    bytes.append(reinterpret_cast<const char*>(data) + 2, size - 2);

    CMemorySettingsStore settings;
    CLineScrambler fromMemory = MasterScrambler(settings), fromFile = MasterScrambler(settings);
    CLineReader memory(bytes);
    std::FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
    if (!file) return 0;
    CLineReader blocks(file);
    if (scrambled) {
        fromMemory.SetUp(true);
        fromFile.SetUp(true);
        memory.SetScrambler(&fromMemory);
        blocks.SetScrambler(&fromFile);
    }
    std::uint32_t memoryCheck = 0, fileCheck = 0;
    const std::vector<std::string> expected = ReadAll(memory, memoryCheck);
    const std::vector<std::string> got = ReadAll(blocks, fileCheck);
    std::fclose(file);
    if (got != expected || fileCheck != memoryCheck) std::abort();
    if (!scrambled) {
        CLineReader beside(bytes);
        beside.ChecksOnThread(0, kTakeAlone[(data[1] >> 5) & 3]);
        std::uint32_t besideCheck = 0;
        if (ReadAll(beside, besideCheck) != expected || besideCheck != memoryCheck) std::abort();
    }
    return 0;
}
