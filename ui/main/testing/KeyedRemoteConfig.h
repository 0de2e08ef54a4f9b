/*
 * Answers lookups from a map that the test fills directly, and completes its readiness task at the
 * first request for it, so code awaiting initialization is not held up.
 */
#pragma once
// A remote configuration of a few keys for the main screen's tests; every other key reads null.
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/async/CompletionSource.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Testing {

class KeyedRemoteConfig final : public Services::RemoteConfig::IRemoteConfigService {
public:
    // The transparent comparator lets find take a string_view without building a std::string.
    std::map<std::string, nlohmann::ordered_json, std::less<>> values;

    engine::SharedTask<> InitializationAwaiter() override {
        // Repeated calls are fine: the Try form leaves an already completed source alone.
        _ready.TrySetResult();
        return _ready.GetTask();
    }
    engine::Task<> Bootstrap() override { co_return; }
    TirvelSdk::ParameterVariant GetValue(std::string_view key) const override {
        auto it = values.find(key);
        // A key stored with a null value reads the same here as an absent one; HasValue tells them
        // apart.
        return TirvelSdk::ParameterVariant(it == values.end() ? nlohmann::ordered_json() : it->second);
    }
    bool HasValue(std::string_view key) const override { return values.find(key) != values.end(); }

private:
    engine::CompletionSource<> _ready;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Testing
