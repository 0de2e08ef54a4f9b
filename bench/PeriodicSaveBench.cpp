// Cost of one periodic save while the pet sits in its home scene: the needs and their drains move every
// frame, so each save rewrites both needs packages and the quit time, then flushes them to a file in one
// transaction (synchronous, as a save must be).
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "engine/data/KeyValueStore.h"
#include "pet/needs/testing/PropertiesTestRun.h"

namespace {

void BM_PeriodicSaveOfTheNeeds(benchmark::State& state) {
    const auto path =
        std::filesystem::temp_directory_path() / ("pet-periodic-bench-" + std::to_string(getpid()) + ".db");
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
    {
        auto store = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::Open(path));
        Game::Properties::Testing::PropertiesTestRun run(store,
                                                         Game::Properties::Testing::PropertiesTestRun::kFirstStart);
        run.service->Bootstrap();
        run.Focus(false);  // the packages exist, as after the first focus loss
        auto& app = run.testApp.app();
        for (auto _ : state) {
            state.PauseTiming();
            run.testApp.Frames(30);  // half a second of play between two saves changes every need
            state.ResumeTiming();
            // As the store's auto-save does it; the app session service's time is one more entry.
            app.OnPeriodicSave.Invoke();
            store->SetString("APP_SESSION/TIME_ON_QUIT", std::to_string(run.UtcNowUnixMs()));
            if (!store->Save()) state.SkipWithError("Save failed");
        }
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
}
BENCHMARK(BM_PeriodicSaveOfTheNeeds)->Unit(benchmark::kMicrosecond);

}  // namespace
