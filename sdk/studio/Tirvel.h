#pragma once
// The studio SDK's entry: initialized once per run with the SDK token, then serving the device and user
// properties to the SDK's clients. Process-wide, like the SDK it stands for; main thread only.
// Header-only, so that the app bootstrap below this library can start it.
#include <functional>
#include <string>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "sdk/studio/DeviceProps.h"
#include "sdk/studio/UserProps.h"

namespace TirvelSdk {

class Tirvel {
public:
    Tirvel() = delete;

    // A second call while one runs, or after success, logs a warning and changes nothing. If collecting
    // the device properties fails, the failure reaches the caller and every later call only warns.
    static engine::Task<> Initialize(std::string sdkToken) {
        if (isInitialized) {
            engine::Log::Warning("SDK already initialized");
            co_return;
        }
        if (initializationInProgress) {
            engine::Log::Warning("Initialization already in progress");
            co_return;
        }
        initializationInProgress = true;
        token = std::move(sdkToken);
        UserProps().Initialize();
        co_await DeviceProps().Initialize();
        isInitialized = true;
        initializationInProgress = false;
    }
    static void SetAttributionIdGetter(std::function<std::string()> getter) {
        DeviceProps().SetAttributionIdGetter(std::move(getter));
    }

    static bool IsInitialized() { return isInitialized; }
    static const std::string& Token() { return token; }
    static TirvelSdk::DeviceProps& DeviceProps() {
        static TirvelSdk::DeviceProps deviceProps;
        return deviceProps;
    }
    static TirvelSdk::UserProps& UserProps() {
        static TirvelSdk::UserProps userProps;
        return userProps;
    }

private:
    static inline bool initializationInProgress = false;
    static inline bool isInitialized = false;
    static inline std::string token;
};

}  // namespace TirvelSdk
