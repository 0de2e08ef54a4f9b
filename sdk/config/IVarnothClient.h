#pragma once
// The studio's remote-configuration client as the remote-config service drives it: Initialize, then
// FetchConfig, then Activate, each once per run. A failure is thrown; the service logs it and runs on its
// defaults.
#include <memory>

#include "engine/async/Task.h"
#include "sdk/config/IVarnothConfig.h"

namespace TirvelSdk {

class IVarnothClient {
public:
    virtual ~IVarnothClient() = default;

    virtual void Initialize() = 0;
    // A stored document younger than cacheDuration seconds is used without a request.
    virtual engine::Task<> FetchConfig(int cacheDuration) = 0;
    // nullptr when there is no configuration to activate and that is expected (no studio service is
    // configured), rather than a failure.
    virtual engine::Task<std::shared_ptr<const IVarnothConfig>> Activate() = 0;
};

}  // namespace TirvelSdk
