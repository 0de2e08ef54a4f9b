/*
 * Holds the food and soap shop lists in memory for code that reads them through
 * IRewardsConfigProvider. Inject must run before Initialize, which fills both lists; until then
 * the getters return empty ones.
 */
#pragma once
// A list that is missing or not valid JSON is logged and read as empty.
#include <memory>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "progression/levelmap/IRewardsConfigProvider.h"

namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Game::LevelMap {

class RewardsRewardsConfigProvider final : public IRewardsConfigProvider, public engine::IInitializable {
public:
    static constexpr const char* SubstancesShopKey = "substancesShop";
    static constexpr const char* SoapsShopKey = "soapsShop";

    void Inject(engine::Injector& in) { in.TryResolve(_remoteConfig); }
    void Initialize() override;

    // Returns a reference to the member, so it is valid only while the provider lives, and a
    // further Initialize replaces the contents behind it.
    const std::vector<Configs::RemoteConfig::Data::Shops::SubstanceShopItem>& FoodShopItems() const override {
        return _foodShopItems;
    }
    const std::vector<Configs::RemoteConfig::Data::Shops::SoapShopItem>& SoapShopItems() const override {
        return _soapShopItems;
    }

private:
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    std::vector<Configs::RemoteConfig::Data::Shops::SubstanceShopItem> _foodShopItems;
    std::vector<Configs::RemoteConfig::Data::Shops::SoapShopItem> _soapShopItems;
};

}  // namespace Game::LevelMap
