#pragma once
// The studio SDK's client of the event-collection service. Every event and user-property change is
// queued in the SDK storage (so nothing is lost to a closed app or a dead network) and sent by a cycle
// that runs at once after Initialize and then every 4 s, 4 s longer for each consecutive failed cycle up
// to 24 s. A cycle sends the oldest 500 records of each queue, both requests in flight together, and
// removes exactly the records a successful request carried. Without a collection address the queues
// and the sending stop; the SDK's event counters and user properties are still kept.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "sdk/analytics/orbalex/OrbalexApi.h"
#include "sdk/studio/JsonWebRequestWrapper.h"

namespace TirvelSdk {

class Orbalex {
public:
    Orbalex() = delete;

    static constexpr std::size_t kBatchSize = 500;
    static constexpr int kCycleStepMs = 4000;
    static constexpr int kMaxCountedFailures = 5;

    // The run's part of the SDK state; the sending cycle ends with it.
    struct State {
        std::int32_t _collectingErrorsCounter = 0;
        bool _collectingRunning = false;
        std::shared_ptr<OrbalexApi> _api;
        double requestTimeoutSeconds = JsonWebRequestWrapper::kDefaultTimeoutSeconds;
        engine::CancellationSource lifetime;
        ~State() { lifetime.Cancel(); }
    };

    // Without an initialized SDK, logs "Orbalex require TirvelSdk initialization" and loads nothing.
    static void Initialize();
    static void TrackEvent(std::string eventName, nlohmann::ordered_json eventParams);
    static void SetUserProperty(std::string propName, nlohmann::ordered_json propValue);
    static std::int64_t GetTimestamp();
    static engine::Task<> CollectData();
    static void RunDataCollecting();
    // The wait after a cycle, given the consecutive failures so far.
    static int CycleWaitMs(std::int32_t errors);

    static State& GetState();
};

}  // namespace TirvelSdk
