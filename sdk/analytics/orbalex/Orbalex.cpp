#include "sdk/analytics/orbalex/Orbalex.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/async/WhenAll.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "sdk/analytics/orbalex/OrbalexStorage.h"
#include "sdk/studio/ServiceAddress.h"
#include "sdk/studio/Tirvel.h"
#include "sdk/studio/TirvelState.h"

namespace TirvelSdk {
namespace {

// A collector takes what it sends by value: the queues may change while the request is out.
template <class T>
engine::Task<bool> Collect(std::shared_ptr<OrbalexApi> api, std::vector<std::string> keys, std::vector<T> records) {
    constexpr bool events = std::is_same_v<T, EventData>;
    try {
        if constexpr (events)
            co_await api->TryCollectEvents(std::move(records));
        else
            co_await api->TryCollectUserProps(std::move(records));
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        engine::Log::Info("Sending the queued {} failed: {}", events ? "analytics events" : "user properties", e.what());
        co_return false;
    }
    if constexpr (events)
        OrbalexStorage::RemoveEvents(keys);
    else
        OrbalexStorage::RemoveUserProps(keys);
    co_return true;
}

// The oldest batch of the queue, if any, as a collector.
template <class T>
void Prepare(const OrbalexQueue<T>& queue, const std::shared_ptr<OrbalexApi>& api,
             std::vector<engine::Task<bool>>& collectors) {
    const auto batch = queue.Oldest(Orbalex::kBatchSize);
    if (batch.empty()) return;
    std::vector<std::string> keys;
    std::vector<T> records;
    keys.reserve(batch.size());
    records.reserve(batch.size());
    for (const auto& [key, record] : batch) {
        keys.push_back(key);
        records.push_back(record);
    }
    collectors.push_back(Collect<T>(api, std::move(keys), std::move(records)));
}

engine::Task<> RunCycles() {
    for (;;) {
        co_await Orbalex::CollectData();
        co_await engine::DelayMs(Orbalex::CycleWaitMs(Orbalex::GetState()._collectingErrorsCounter));
    }
}

bool Queuing() {
    return OrbalexStorage::IsLoaded() && Orbalex::GetState()._api != nullptr;
}

}  // namespace

Orbalex::State& Orbalex::GetState() {
    return Tirvel::State().Module<State>();
}

int Orbalex::CycleWaitMs(std::int32_t errors) {
    return kCycleStepMs * (std::clamp<std::int32_t>(errors, 0, kMaxCountedFailures) + 1);
}

std::int64_t Orbalex::GetTimestamp() {
    return engine::App::CurrentClock()->UtcNowUnixMs();
}

void Orbalex::Initialize() {
    if (!Tirvel::IsInitialized()) {
        engine::Log::Error("Orbalex require TirvelSdk initialization");
        return;
    }
    const auto address =
        ServiceAddress::FromSetting(TirvelState::kOrbalexAddressSetting, Tirvel::State().GetOptions().orbalexAddress);
    if (!address) return;
    OrbalexStorage::Initialize();
    State& state = GetState();
    state._api = std::make_shared<OrbalexApi>(*address, Tirvel::Token(), state.requestTimeoutSeconds);
    SetUserProperty("__last_session__", GetTimestamp());
    RunDataCollecting();
}

void Orbalex::TrackEvent(std::string eventName, nlohmann::ordered_json eventParams) {
    if (Queuing()) {
        const std::int64_t t = GetTimestamp();
        OrbalexStorage::PushEvent(std::to_string(t), EventData{eventName, std::move(eventParams), t});
    }
    Tirvel::UserProps().TrackEvent(eventName);
}

void Orbalex::SetUserProperty(std::string propName, nlohmann::ordered_json propValue) {
    if (Queuing()) {
        const std::int64_t t = GetTimestamp();
        OrbalexStorage::PushUserProp(std::to_string(t), UserPropData{propName, propValue});
    }
    Tirvel::UserProps().SetUserProperty(propName, std::move(propValue));
}

engine::Task<> Orbalex::CollectData() {
    const std::shared_ptr<OrbalexApi> api = GetState()._api;
    if (!api) co_return;
    std::vector<engine::Task<bool>> collectors;
    Prepare(OrbalexStorage::Events(), api, collectors);
    Prepare(OrbalexStorage::UserProps(), api, collectors);
    bool success = true;
    if (!collectors.empty()) {
        const std::vector<bool> results = co_await engine::WhenAll(std::move(collectors));
        success = std::all_of(results.begin(), results.end(), [](bool ok) { return ok; });
    }
    State& state = GetState();
    if (success)
        state._collectingErrorsCounter = 0;
    else if (state._collectingErrorsCounter < std::numeric_limits<std::int32_t>::max())
        ++state._collectingErrorsCounter;
}

void Orbalex::RunDataCollecting() {
    State& state = GetState();
    if (state._collectingRunning) return;
    state._collectingRunning = true;
    engine::Routines::Start(state.lifetime.Token(), [] { return RunCycles(); }).Forget();
}

}  // namespace TirvelSdk
