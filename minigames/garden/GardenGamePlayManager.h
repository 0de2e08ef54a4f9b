#pragma once
// The garden's own energy: at most 20, one spent for each press on a pot that does something, 20 back
// over 24 hours of wall-clock time (a unit every 72 minutes from the last activity), 5 for a video when
// it has run out, one from some harvests. Also the way home.
#include <memory>
#include <optional>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "engine/async/Task.h"
#include "engine/core/DateTime.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injector.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace engine {
class Container;
class KeyValueStore;
}  // namespace engine

namespace Game::MiniGames::Garden {

class GardenPlantBehaviour;
class GardenPlantSelector;
class GardenRewardManager;

struct EnergyReport {
    int current = 0;
    int maximum = 0;
};

class GardenGamePlayManager final : public engine::IInitializable,
                                    public engine::ITickable,
                                    public engine::ILateDisposable {
public:
    static constexpr int USER_ENERGY_PER_DAY = 20;
    static constexpr const char* LAST_USER_ACTIVITIES_DATE = "LAST_USER_ACTIVITIES_DATE";
    static constexpr const char* USER_ENERGY = "USER_ENERGY";
    static constexpr float UnitsPerHour = 0.8333333f;
    static constexpr const char* ClosePlacement = "gardenClose";

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Tick() override;
    void LateDispose() override;

    void HandlePlantClick(GardenPlantBehaviour* pot);
    void AddEnergy(int count);
    // Once: a second press while it runs does nothing.
    engine::Task<> Quit();

    // The stored moment in UTC; none when absent or unreadable.
    std::optional<engine::DateTime> GetLastUserActivitiesDate() const;
    void SetUserActivitiesDate(engine::DateTime utc);
    int CurrentUserEnergy() const { return _currentUserEnergy; }

    void AddOnEnergyUpdateListener(Utils::Events::Listener<EnergyReport> l) { _onEnergyUpdate.AddListener(std::move(l)); }
    void RemoveOnEnergyUpdateListener(const Utils::Events::Listener<EnergyReport>& l) { _onEnergyUpdate.RemoveListener(l); }
    void AddOnUserInteractedActionListener(Utils::Events::Listener<> l) { _onUserInteracted.AddListener(std::move(l)); }
    void RemoveOnUserInteractedActionListener(const Utils::Events::Listener<>& l) { _onUserInteracted.RemoveListener(l); }
    void AddOnUserInteractedWithNoActionListener(Utils::Events::Listener<> l) {
        _onUserInteractedWithNoAction.AddListener(std::move(l));
    }
    void RemoveOnUserInteractedWithNoActionListener(const Utils::Events::Listener<>& l) {
        _onUserInteractedWithNoAction.RemoveListener(l);
    }

private:
    void SetUserEnergy();
    void HandlePlantSelect(GardenPlantBehaviour* const& pot) { HandlePlantClick(pot); }
    void HandleActionReward(const int& count) { AddEnergy(count); }

    engine::Container* _container = nullptr;
    std::shared_ptr<engine::KeyValueStore> _store;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _ads;
    std::shared_ptr<GardenPlantSelector> _selector;
    std::shared_ptr<GardenRewardManager> _rewardManager;
    int _currentUserEnergy = USER_ENERGY_PER_DAY;
    bool _isQuitting = false;
    Utils::Events::InvokableEvent<> _onUserInteracted;
    Utils::Events::InvokableEvent<> _onUserInteractedWithNoAction;
    Utils::Events::InvokableEvent<EnergyReport> _onEnergyUpdate;
};

}  // namespace Game::MiniGames::Garden
