#include "sdk/studio/Tirvel.h"

#include "engine/core/Log.h"
#include "sdk/studio/TirvelState.h"

namespace TirvelSdk {
namespace {

std::weak_ptr<TirvelState>& Current() {
    static std::weak_ptr<TirvelState> current;
    return current;
}

}  // namespace

std::shared_ptr<TirvelState> Tirvel::CurrentState() {
    if (auto state = Current().lock()) return state;
    // Nothing started one (a run without the project context): the SDK works on a store in memory.
    static std::shared_ptr<TirvelState> fallback;
    if (!fallback) fallback = std::make_shared<TirvelState>();
    Current() = fallback;
    return fallback;
}

TirvelState& Tirvel::State() {
    return *CurrentState();
}

void Tirvel::Use(const std::shared_ptr<TirvelState>& state) {
    Current() = state;
}

engine::Task<> Tirvel::Initialize(std::string sdkToken) {
    const std::shared_ptr<TirvelState> state = CurrentState();
    if (state->isInitialized) {
        engine::Log::Warning("SDK already initialized");
        co_return;
    }
    if (state->initializationInProgress) {
        engine::Log::Warning("Initialization already in progress");
        co_return;
    }
    state->initializationInProgress = true;
    state->token = std::move(sdkToken);
    state->userProps.Initialize();
    co_await state->deviceProps.Initialize();
    state->isInitialized = true;
    state->initializationInProgress = false;
}

void Tirvel::SetAttributionIdGetter(std::function<std::string()> getter) {
    State().deviceProps.SetAttributionIdGetter(std::move(getter));
}

bool Tirvel::IsInitialized() {
    return State().isInitialized;
}

const std::string& Tirvel::Token() {
    return State().token;
}

TirvelSdk::DeviceProps& Tirvel::DeviceProps() {
    return State().deviceProps;
}

TirvelSdk::UserProps& Tirvel::UserProps() {
    return State().userProps;
}

}  // namespace TirvelSdk
