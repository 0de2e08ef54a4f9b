/*
 * Initialize reads the two shop lists from remote config through ReadList, each on its own, so a
 * failure in one leaves the other usable.
 */
#include "progression/levelmap/RewardsRewardsConfigProvider.h"

#include <exception>

#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/Log.h"
#include "sdk/config/RemoteConfigJson.h"

namespace Game::LevelMap {

namespace {

template <class T>
std::vector<T> ReadList(const ::Services::RemoteConfig::IRemoteConfigService* config, const char* key) {
    // Without a config service the list is empty and nothing is logged; only a std::exception
    // thrown while reading reaches the log below.
    if (!config) return {};
    try {
        return Configs::RemoteConfig::ReadJsonOr(*config, key, std::vector<T>{});
    } catch (const std::exception& e) {
        engine::Log::Error("RewardsRewardsConfigProvider: \"{}\" cannot be read, taken as empty: {}", key, e.what());
        return {};
    }
}

}  // namespace

void RewardsRewardsConfigProvider::Initialize() {
    _foodShopItems = ReadList<Configs::RemoteConfig::Data::Shops::SubstanceShopItem>(_remoteConfig.get(), SubstancesShopKey);
    _soapShopItems = ReadList<Configs::RemoteConfig::Data::Shops::SoapShopItem>(_remoteConfig.get(), SoapsShopKey);
}

}  // namespace Game::LevelMap
