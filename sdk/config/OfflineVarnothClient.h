#pragma once
#include "sdk/config/IVarnothClient.h"

namespace TirvelSdk {

// Stands in while no studio service is reachable from this build: nothing is fetched and nothing is
// activated, so the game runs on its defaults. Playing offline is normal, so this is no error.
class OfflineVarnothClient final : public IVarnothClient {
public:
    void Initialize() override {}
    engine::Task<> FetchConfig(int cacheDuration) override;
    engine::Task<std::shared_ptr<const IVarnothConfig>> Activate() override;
};

}  // namespace TirvelSdk
