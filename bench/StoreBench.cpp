// Key-value store costs: a burst of writes flushed by one Save, and reads served by the cache.
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "engine/data/KeyValueStore.h"

namespace {

// Both benchmarks use the same list of keys, built before timing starts. The write benchmark works
// on a fresh file each iteration and times the sets together with the save, while the read
// benchmark fills one in-memory store and times lookups only.
constexpr int kEntries = 10000;

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    keys.reserve(kEntries);
    for (int i = 0; i < kEntries; ++i) keys.push_back("MiniGamesBestScore/game" + std::to_string(i));
    return keys;
}

void BM_StoreTenThousandWritesThenSave(benchmark::State& state) {
    const auto keys = Keys();
    // The process id in the name keeps two runs at the same time from sharing a file.
    const auto path =
        std::filesystem::temp_directory_path() / ("pet-store-bench-" + std::to_string(getpid()) + ".db");
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The two suffixes are SQLite's write-ahead side files, which must go with the database so
        // that no old entries return. Removing a file that does not exist is not an error, so the
        // first round passes too.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
        auto store = engine::KeyValueStore::Open(path);
        ++round;
        state.ResumeTiming();

        // The round shifts each value: key 0 gets 1 in the first round and 2 in the second.
        for (int i = 0; i < kEntries; ++i) store.SetInt(keys[static_cast<std::size_t>(i)], i + round);
        if (!store.Save()) state.SkipWithError("Save failed");

        state.PauseTiming();
        store = engine::KeyValueStore::OpenInMemory();  // closes the file outside the measured part
        state.ResumeTiming();
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_StoreTenThousandWritesThenSave)->Unit(benchmark::kMillisecond);

void BM_StoreTenThousandCachedReads(benchmark::State& state) {
    const auto keys = Keys();
    auto store = engine::KeyValueStore::OpenInMemory();
    for (int i = 0; i < kEntries; ++i) store.SetInt(keys[static_cast<std::size_t>(i)], i);
    store.Save();
    for (auto _ : state) {
        std::int64_t sum = 0;
        // Each key was written above, so the default of -1 is not used and a pass sums 0 to 9999,
        // which is 49,995,000.
        for (const auto& key : keys) sum += store.GetInt(key, -1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_StoreTenThousandCachedReads)->Unit(benchmark::kMicrosecond);

}  // namespace
