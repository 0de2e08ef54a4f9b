#include "sdk/config/OfflineVarnothClient.h"

namespace TirvelSdk {

engine::Task<> OfflineVarnothClient::FetchConfig(int) {
    return engine::Task<>::CompletedTask();
}

engine::Task<std::shared_ptr<const IVarnothConfig>> OfflineVarnothClient::Activate() {
    return engine::Task<std::shared_ptr<const IVarnothConfig>>::FromResult(nullptr);
}

}  // namespace TirvelSdk
