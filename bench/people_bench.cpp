// Adding the master people one by one, as the master data file reader does.
// The file is normally in name order; random order shows the cost when it is not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/people.h"
#include "platform/format.h"

namespace {

constexpr int kMasterPeople = 100000;

std::vector<std::string> NamesInOrder() {
    std::vector<std::string> names;
    names.reserve(kMasterPeople);
    for (int i = 0; i < kMasterPeople; ++i) names.push_back(Format("Name%06d, First", i));
    return names;
}

void AddAll(benchmark::State& state, const std::vector<std::string>& names) {
    for (auto _ : state) {
        CPeople people;
        std::int32_t id = 0;
        for (const std::string& name : names) {
            CPersonFields fields;
            fields.name = name;
            fields.id = ++id;
            people.Add(CPerson::AsRead(fields));
        }
        // The first read puts people added out of order into place.
        benchmark::DoNotOptimize(&people.At(0));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}

void BM_AddPeopleInNameOrder(benchmark::State& state) { AddAll(state, NamesInOrder()); }

void BM_AddPeopleInRandomOrder(benchmark::State& state) {
    std::vector<std::string> names = NamesInOrder();
    std::shuffle(names.begin(), names.end(), std::mt19937(7));
    AddAll(state, names);
}

void BM_FindPeopleById(benchmark::State& state) {
    CPeople people;
    for (const std::string& name : NamesInOrder()) {
        CPersonFields fields;
        fields.name = name;
        people.Add(CPerson::AsRead(fields));
    }
    std::int32_t id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(people.FindById(id % kMasterPeople + 1));
        id += 7919;
    }
}

}  // namespace

BENCHMARK(BM_AddPeopleInNameOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddPeopleInRandomOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindPeopleById);
