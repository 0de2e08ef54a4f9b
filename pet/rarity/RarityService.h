#pragma once
// Rarity classes looked up in the three remote tables. A table keeps its classes in the order of the JSON
// text, since the first class listing an item wins. Only found classes are remembered, so an item added
// to a table later is still found.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/di/Injector.h"
#include "pet/rarity/IRarityService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Services::Rarity {

class RarityService final : public IRarityService {
public:
    using FoodType = Configs::RemoteConfig::Data::Foods::FoodType;
    using SoapType = Configs::RemoteConfig::Data::Soaps::SoapType;
    template <class Id>
    using Table = std::vector<std::pair<RarityType, std::vector<Id>>>;

    void Inject(engine::Injector& in);

    // Reads customization, food and soap in that order and stops at the first table that fails; the
    // tables from there on stay unset and answer Common.
    void Bootstrap() override;
    RarityType GetCustomizationRarity(const std::string& id) override;
    RarityType GetFoodRarity(FoodType id) override;
    RarityType GetSoapRarity(SoapType id) override;

    // Answers remembered over the three kinds.
    std::size_t CachedCount() const {
        return _customizationRarityCache.size() + _foodRarityCache.size() + _soapRarityCache.size();
    }

private:
    template <class Id, class Cache>
    static RarityType Lookup(const std::optional<Table<Id>>& table, Cache& cache, const Id& id);

    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::unordered_map<std::string, RarityType> _customizationRarityCache;
    std::unordered_map<FoodType, RarityType> _foodRarityCache;
    std::unordered_map<SoapType, RarityType> _soapRarityCache;
    std::optional<Table<std::string>> _customizationRarityData;
    std::optional<Table<FoodType>> _foodRarityData;
    std::optional<Table<SoapType>> _soapRarityData;
};

}  // namespace Game::Services::Rarity
