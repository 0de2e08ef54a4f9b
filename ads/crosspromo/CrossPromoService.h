/*
 * Keeps the promotion data that other code reads through the service's interface. Inject has to
 * come first, then Bootstrap, which fills the records and switches; before that the getters return
 * empty data. The getters hand out references to the service's own members, so a caller must not
 * hold iterators or element pointers across another Bootstrap.
 */
#pragma once
// Reads the cross-promotion switches, lists and modal record at the game bootstrap, and when asked fetches
// their pictures ahead (into the remote pictures' disk cache) without waiting for them.
#include <memory>
#include <string>
#include <vector>

#include "contracts/ads/crosspromo/ICrossPromoService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Task.h"
#include "engine/di/Injector.h"

namespace engine {
class Container;
}
namespace Services::Images {
class RemoteImageLoader;
}

namespace Game::Services::CrossPromo {

class CrossPromoService final : public ICrossPromoService {
public:
    static constexpr const char* kDataSetKey = "crossPromoDataSet";
    static constexpr const char* kMiniGamesDataSetKey = "crossPromoMiniGameDataSet";
    static constexpr const char* kPopupDataKey = "crossPromoPopupData";
    static constexpr const char* kPreloadKey = "preloadPromoImages";
    // The presenter declares the same key for itself, so a renamed key has to change in both
    // places.
    static constexpr const char* kShowInterKey = "showCrossPromoInter";
    static constexpr const char* kShowAtMiniGamesKey = "showPromoAtMiniGamesScreen";

    void Inject(engine::Injector& in);
    void Bootstrap() override;
    const std::vector<CrossPromoData>& GetCrossPromoDataSet() const override { return _crossPromoDataSet; }
    const std::vector<CrossPromoMiniGamesData>& GetCrossPromoMiniGamesDataSet() const override {
        return _crossPromoMiniGameDataSet;
    }
    const CrossPromoPopupData& GetCrossPromoPopupData() const override { return _crossPromoPopupData; }

    // Running prefetches, for tests that wait for them.
    const engine::SharedTask<>& Prefetch() const { return _prefetch; }

private:
    std::vector<std::string> PictureUrls() const;
    static engine::Task<> Preload(std::shared_ptr<::Services::Images::RemoteImageLoader> loader,
                                  std::vector<std::string> urls);

    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    // Weak because the container holds this service as a single instance; a strong pointer back
    // would keep both alive.
    std::weak_ptr<engine::Container> _container;
    std::vector<CrossPromoData> _crossPromoDataSet;
    std::vector<CrossPromoMiniGamesData> _crossPromoMiniGameDataSet;
    CrossPromoPopupData _crossPromoPopupData;
    bool _preloadPromoImages = false;
    // This switch and the next only decide which pictures are fetched ahead; the getters return
    // their data whatever these say.
    bool _showPromoInter = false;
    bool _showPromoAtMiniGamesScreen = false;
    // Starts out completed, so waiting on it ends at once if no prefetch was ever started.
    engine::SharedTask<> _prefetch = engine::Task<>::CompletedTask().Share();
};

}  // namespace Game::Services::CrossPromo
