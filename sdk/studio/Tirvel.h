#pragma once
// The studio SDK's entry: initialized once per run with the SDK token, then serving the device and user
// properties to the SDK's clients. The entries are static, as the clients call them; what they keep lives
// in the run's TirvelState (a store in memory when no state was started). Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "sdk/studio/DeviceProps.h"
#include "sdk/studio/UserProps.h"

namespace TirvelSdk {

class DeviceProps;
class UserProps;
class TirvelState;

class Tirvel {
public:
    Tirvel() = delete;

    // A second call while one runs, or after success, logs a warning and changes nothing.
    static engine::Task<> Initialize(std::string sdkToken);
    static void SetAttributionIdGetter(std::function<std::string()> getter);

    static bool IsInitialized();
    static const std::string& Token();
    static TirvelSdk::DeviceProps& DeviceProps();
    static TirvelSdk::UserProps& UserProps();

    // The state the entries use: the one last given to Use while it lives, else a fallback in memory.
    static TirvelState& State();
    static std::shared_ptr<TirvelState> CurrentState();
    static void Use(const std::shared_ptr<TirvelState>& state);
};

}  // namespace TirvelSdk
