// A burst into the event queue: 5,000 events with a few parameters each, five to a millisecond, pushed,
// then the queue written once as the focus-loss flush would.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/data/KeyValueStore.h"
#include "engine/testing/TestApp.h"
#include "sdk/analytics/orbalex/OrbalexStorage.h"
#include "sdk/studio/TirvelState.h"

namespace {

using Json = nlohmann::ordered_json;
using TirvelSdk::OrbalexStorage;

void BM_OrbalexPushAndWrite(benchmark::State& state) {
    engine::testing::TestApp app;
    auto sdk = TirvelSdk::TirvelState::Start();
    const Json params = {{"item_type", "soap"}, {"amount", 25}, {"session_number", "3"}, {"retention_day", "1"}};
    std::int64_t t = 1767225600000;
    for (auto _ : state) {
        OrbalexStorage::Initialize();
        for (int i = 0; i < 5000; ++i) {
            const std::int64_t at = t + i / 5;
            OrbalexStorage::PushEvent(std::to_string(at), TirvelSdk::EventData{"hygiene_washing_opened", params, at});
        }
        OrbalexStorage::GetState()._eventsUpdatesDispatcher.Flush();
        state.PauseTiming();
        sdk->Store().SetString("@TIRVEL_SDK/ORBALEX/ED", "");
        t += 5000;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OrbalexPushAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace
