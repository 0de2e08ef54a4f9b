#pragma once
// The single door through which the game reads its tunable values: the fetched value when the activated
// configuration holds the key, otherwise the built-in default.
#include <string_view>

#include "engine/async/SharedTask.h"
#include "engine/async/Task.h"
#include "contracts/sdk/config/ParameterVariant.h"

namespace Services::RemoteConfig {

class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    // Completes at the first frame update at which the service is ready; services that read keys
    // outside the bootstrap order await it first.
    virtual engine::SharedTask<> InitializationAwaiter() = 0;
    // Never fails: without a configuration every key reads its default.
    virtual engine::Task<> Bootstrap() = 0;
    // Throws std::logic_error before Bootstrap has finished. Lookup is case-sensitive.
    virtual TirvelSdk::ParameterVariant GetValue(std::string_view key) const = 0;
    // Whether the activated configuration holds the key; defaults are not consulted.
    virtual bool HasValue(std::string_view key) const = 0;
};

}  // namespace Services::RemoteConfig
