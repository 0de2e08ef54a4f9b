// Start-up cost of the remote configuration: one activation of a large document, 300 parameters with
// values under 50 conditions (segments on device and user properties, performed events) and 20 experiments
// whose users are already assigned, so that every parameter walks the conditions and no report is sent.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/data/KeyValueStore.h"
#include "engine/testing/TestApp.h"
#include "sdk/config/varnoth/Varnoth.h"
#include "sdk/studio/Storage.h"
#include "sdk/studio/Tirvel.h"
#include "sdk/studio/TirvelState.h"

namespace {

using Json = nlohmann::ordered_json;
using TirvelSdk::Tirvel;

// Builds the document in memory from loop counters alone, so each run measures the same input. In
// nlohmann JSON a braced list of pairs that start with a string becomes an object; the explicit
// Json::array calls keep the outer lists arrays.
Json Document() {
    Json conditions = Json::array();
    // Condition ids start at 1 and end at 50; the parameter values below refer to them by these
    // ids, so both loops must keep the same bounds.
    for (int c = 1; c <= 50; ++c) {
        const Json segments = Json::array(
            {{{"id", c}, {"type", "numeric"}, {"value", {c % 10}}, {"option", "level"}, {"condition", ">="}},
             {{"id", 100 + c}, {"type", "version"}, {"value", {"1." + std::to_string(c)}}, {"option", "app_version"},
              {"condition", c % 2 ? ">=" : "<"}},
             {{"id", 200 + c}, {"type", "string"}, {"value", {"de", "at", "ch"}}, {"option", "device_country"},
              {"condition", "!="}}});
        const Json events = Json::array({{{"id", c}, {"name", "feed"}, {"count", c}, {"condition", "<="}}});
        // Priorities run from 0 to 6 and repeat: conditions 1, 8 and 15 all get 1, so neither the
        // order of ids nor the priority alone ranks the conditions.
        conditions.push_back(
            {{"id", c}, {"name", "c"}, {"priority", c % 7}, {"segments", segments}, {"performed_events", events}});
    }
    Json parameters = Json::array();
    for (int p = 0; p < 300; ++p) {
        Json values = Json::array();
        // Each parameter gets ten values, five ids apart. For p = 7 the start is 1 + 2 = 3, which
        // gives conditions 3, 8, up to 48 with the values 30, 80, up to 480.
        for (int c = 1 + p % 5; c <= 50; c += 5) values.push_back({{"condition_id", c}, {"value", c * 10}});
        parameters.push_back({{"id", p}, {"key", "key" + std::to_string(p)}, {"description", ""}, {"value", p},
                              {"conditions", values}});
    }
    Json experiments = Json::array();
    // Variant ids are e * 10 + v, so experiment 2 has 21, 22 and 23. The overridden keys reuse
    // these numbers and end at key203, within the 300 parameters above.
    for (int e = 1; e <= 20; ++e) {
        Json variants = Json::array();
        for (int v = 1; v <= 3; ++v)
            variants.push_back({{"id", e * 10 + v}, {"name", "v"}, {"percentage", 0},
                                {"parameters", {{{"key", "key" + std::to_string(e * 10 + v)}, {"value", v},
                                                 {"use_default_value", v == 3}}}}});
        experiments.push_back({{"id", e}, {"name", "e"}, {"description", ""}, {"status", "running"},
                               {"new_users_only", false}, {"percentage", 100}, {"variants", variants},
                               {"segments", Json::array({{{"id", 1}, {"type", "string"}, {"value", {"android"}},
                                                          {"option", "os"}, {"condition", "="}}})},
                               {"performed_events", Json::array()}});
    }
    return {{"remote_config", {{"parameters", parameters}, {"conditions", conditions}}}, {"experiments", experiments}};
}

void BM_VarnothActivate(benchmark::State& state) {
    engine::testing::TestApp app;
    auto sdk = TirvelSdk::TirvelState::Start();
    Json saved = Json::object();
    // The assigned variant must be one that Document() creates: e % 3 adds 0 to 2, so experiment 1
    // gets 12, experiment 2 gets 23 and experiment 3 gets 31.
    for (int e = 1; e <= 20; ++e) saved[std::to_string(e)] = e * 10 + 1 + e % 3;
    sdk->Store().SetString(TirvelSdk::Storage::GetKey("VARNOTH/SV"), saved.dump());
    sdk->Store().SetString(TirvelSdk::Storage::GetKey("VARNOTH/FC"), Document().dump());
    auto init = Tirvel::Initialize("bench-token");
    Tirvel::UserProps().SetUserProperty("level", 6);
    // Twenty events fall inside the limits 1 to 50 of the event conditions, so the count is above
    // some limits and below others.
    for (int i = 0; i < 20; ++i) Tirvel::UserProps().TrackEvent("feed");
    TirvelSdk::Varnoth::Initialize();
    // Only the loop is timed; building the document and filling the store stay outside the
    // measurement.
    for (auto _ : state) {
        // The task is not awaited: an activation that suspends would be timed only up to its first
        // wait, so an incomplete task marks the run as failed.
        auto task = TirvelSdk::Varnoth::Activate();
        if (!task.IsCompleted()) state.SkipWithError("the activation waited for something");
        benchmark::DoNotOptimize(task);
    }
}
BENCHMARK(BM_VarnothActivate)->Unit(benchmark::kMillisecond);

}  // namespace
