#pragma once
// Lights on the garden tab while a pot is empty or ripe, or a sprout grows; at the first look after start
// also when a plant's time ran out while the game was closed. With no garden energy left it keeps its state.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/data/KeyValueStore.h"
#include "engine/di/Injector.h"
#include "foundation/utils/persistent/PersistentStringDictionary.h"
#include "contracts/minigames/garden/memento/DefaultPlantMemento.h"
#include "ui/main/tabs/badges/BaseTabBadge.h"

namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges {

class GardenTabBadge final : public BaseTabBadge {
public:
    static constexpr const char* GARDEN = "GARDEN";
    static constexpr const char* USER_ENERGY = "USER_ENERGY";
    static constexpr int USER_ENERGY_PER_DAY = 20;
    static constexpr int PlantsCount = 8;

    void Inject(engine::Injector& in) override;
    void Start() override;

    const std::vector<Game::MiniGames::Garden::Memento::DefaultPlantMemento>& Mementoes() const {
        return _defaultPlantMementoes;
    }

private:
    void UpdateNotificationStatus() override;
    void LoadMementos();
    void CheckForBadgeActivity();

    std::shared_ptr<engine::KeyValueStore> _store;
    std::optional<Utils::Persistent::PersistentStringDictionary> _persistantJsons;
    std::vector<Game::MiniGames::Garden::Memento::DefaultPlantMemento> _defaultPlantMementoes;
    std::int64_t _plantLiveTime = 28;
    bool isStartCheck = true;
    std::shared_ptr<Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges
