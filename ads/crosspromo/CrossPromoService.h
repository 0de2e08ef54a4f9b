#pragma once
// Reads the games tab's promotions from the remote "crossPromoMiniGameDataSet" at bootstrap.
#include <memory>
#include <string>
#include <vector>

#include "contracts/ads/crosspromo/ICrossPromoService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/di/Injector.h"

namespace Game::Services::CrossPromo {

class CrossPromoService final : public ICrossPromoService {
public:
    static constexpr const char* kMiniGamesDataSetKey = "crossPromoMiniGameDataSet";

    void Inject(engine::Injector& in) { in.TryResolve(_remoteConfigService); }
    void Bootstrap() override;
    const std::vector<CrossPromoMiniGamesData>& MiniGamesDataSet() const override { return _miniGamesDataSet; }

    // The list in `text`; throws on text that is not a list of such entries. null reads as no list.
    static std::vector<CrossPromoMiniGamesData> Parse(const std::string& text);

private:
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::vector<CrossPromoMiniGamesData> _miniGamesDataSet;
};

}  // namespace Game::Services::CrossPromo
