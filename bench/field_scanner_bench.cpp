// The field scanner over the entry lines of make_large's show: its quick
// reading of a line as the program writes it (ScanList) against the
// step-by-step reading it leaves anything else to (ScanListByStep), with
// the entry reader's three formats and targets.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/field_scanner.h"

namespace {

// Three parallel lists: index k in each belongs to the same entry, because a line is added to all
// three together.
struct CEntryLines {
    std::vector<std::string> first, second, third;
};

// The number of conversions in each format, 17, 6 and 12, has to agree with the target lists and
// the counts passed in ScanEntryLines; a change to one means changing all.
const CFieldFormat kLine1("%hd|%[^|]|%[^|]|%hd/%hd/%hd|%[^|]|%hd|%hd|%ld|%hd|%hd|%hd|$%f|$%f|%[^|]|%X");
const CFieldFormat kLine2("|%hd|%[^|]|%[^|]|%[^|]|%[^|]|%X");
const CFieldFormat kLine3("|%[^|]|%[^|]|%[^|]|%hd|%[^|]|%[^|]|%[^|]|%[^|]|%[^|]|%[^|]|%[^|]|%X");

// An entry's three lines: a line that reads in full as an entry's first,
// and the two after it.
const CEntryLines& LargeShowEntryLines() {
    static const CEntryLines lines = [] {
        CEntryLines found;
        std::ifstream in(std::string(SHOWRITE_BENCH_DATA) + "/large.rsk", std::ios::binary);
        std::vector<std::string> all;
        for (std::string line; std::getline(in, line);) {
            // The file is read in binary and getline drops only the line feed, so a carriage
            // return would otherwise stay on the end of the line, behind the last field.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            all.push_back(line);
        }
        // Throwaway targets: several fields share one variable, since only the count of fields
        // stored matters here.
        std::int16_t n = 0;
        std::uint16_t code = 0;
        std::int32_t owner = 0;
        float amount = 0;
        std::uint32_t check = 0;
        std::string_view v;
        // Written as i + 2 < size because size - 2 would wrap round for a file of fewer than two
        // lines.
        for (std::size_t i = 0; i + 2 < all.size(); ++i) {
            // Only a line that fills all 17 fields starts an entry. The step-by-step reader
            // decides this, so the choice of lines does not depend on the quick reading being
            // measured.
            if (kLine1.ScanByStep(all[i], n, v, v, n, n, n, v, n, code, owner, n, n, n, amount, amount, v, check) != 17)
                continue;
            found.first.push_back(all[i]);
            found.second.push_back(all[i + 1]);
            found.third.push_back(all[i + 2]);
            // With the loop's own ++i this moves on three lines: a match at 10 takes 10, 11 and
            // 12, and the next line tried is 13.
            i += 2;
        }
        return found;
    }();
    return lines;
}

void ScanEntryLines(benchmark::State& state, bool byStep) {
    const CEntryLines& lines = LargeShowEntryLines();
    // No return is needed: after SkipWithError the timed loop runs no iterations, and the sums
    // below come to 0.
    if (lines.first.empty()) state.SkipWithError("no entry lines in bench-data/large.rsk");
    std::int16_t n[9] = {};
    std::uint16_t code = 0;
    std::int32_t owner = 0;
    float paid = 0, due = 0;
    std::uint32_t check = 0;
    std::string_view v[12];
    std::int64_t bytes = 0;
    for (auto _ : state) {
        int stored = 0;
        for (const std::string& line : lines.first) {
            // The targets are built anew for each line in both modes, so that cost is in both
            // figures.
            const CScanTarget targets[] = {n[0],  v[0], v[1], n[1], n[2], n[3], v[2], n[4], code,
                                           owner, n[5], n[6], n[7], paid, due,  v[3], check};
            stored += byStep ? kLine1.ScanListByStep(line, targets, 17) : kLine1.ScanList(line, targets, 17);
        }
        for (const std::string& line : lines.second) {
            const CScanTarget targets[] = {n[0], v[0], v[1], v[2], v[3], check};
            stored += byStep ? kLine2.ScanListByStep(line, targets, 6) : kLine2.ScanList(line, targets, 6);
        }
        for (const std::string& line : lines.third) {
            const CScanTarget targets[] = {v[0], v[1], v[2], n[0], v[3], v[4], v[5], v[6], v[7], v[8], v[9], check};
            stored += byStep ? kLine3.ScanListByStep(line, targets, 12) : kLine3.ScanList(line, targets, 12);
        }
        // Keeps the scans from being optimized away. Entries read in full add 17 + 6 + 12 = 35
        // each, but the total is not checked.
        benchmark::DoNotOptimize(stored);
    }
    // Counted after the timed loop, for one pass over the three lists; line ends are not included.
    for (const auto* list : {&lines.first, &lines.second, &lines.third})
        for (const std::string& line : *list) bytes += static_cast<std::int64_t>(line.size());
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["entries"] = static_cast<double>(lines.first.size());
}

void BM_ScanEntryLines(benchmark::State& state) { ScanEntryLines(state, false); }
void BM_ScanEntryLinesByStep(benchmark::State& state) { ScanEntryLines(state, true); }
BENCHMARK(BM_ScanEntryLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanEntryLinesByStep)->Unit(benchmark::kMillisecond);

}  // namespace
