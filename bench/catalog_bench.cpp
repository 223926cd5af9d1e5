// Numbering the catalog of a large show: every live entry placed in its
// section and class and sorted, as before every report in catalog order.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "model/breeds.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/catalog_order.h"

namespace {

// A show with the entries spread over the color class table, the classes
// and a few years of birth dates, so that many of them tie on a key.
void FillShow(CCatList& entries, int count) {
    std::mt19937 random(20010510);
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto rows = Breeds().ClassRows();
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_unique<CCat>();
        std::uint16_t code = rows[static_cast<std::size_t>(pick(0, static_cast<int>(rows.size()) - 1))].code;
        if (pick(0, 1)) code &= ~1u;
        entry->SetClassCode(code);
        entry->SetCompetitiveClass(static_cast<EClass>(pick(1, 15)));
        entry->SetSex(static_cast<ESex>(pick(0, 3)));
        entry->SetBirthYear(pick(1995, 2001));
        entry->SetBirthMonth(pick(1, 12));
        entry->SetBirthDay(pick(1, 28));
        entry->SetDeleted(pick(0, 49) == 0);
        entries.Append(std::move(entry));
    }
}

void NumberCatalog(benchmark::State& state) {
    CCatList entries;
    FillShow(entries, static_cast<int>(state.range(0)));
    const CShowDate showDate{5, 10, 2001};
    for (auto _ : state) {
        CCatList catalog(EOwnership::Referring);
        entries.NumberCatalog(catalog, showDate);
        benchmark::DoNotOptimize(catalog.Last());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(NumberCatalog)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
