#pragma once
// One pot of the garden. Its plant runs through the stages on the wall clock, also while the game is
// closed (a restore fast-forwards it); the player plants, fertilises once per cycle, harvests the ripe
// plant and clears a dead one. Dates are kept in UTC so that a change of the local offset moves nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "minigames/garden/State/PlantState.h"
#include "contracts/minigames/garden/memento/DefaultPlantMemento.h"

namespace Services::Analytics {
class IAnalyticsService;
}

namespace Game::MiniGames::Garden {

class GardenAudioManager;
class GardenPlantTimer;
class GardenRewardManager;
class PlantAnimator;

class GardenPlantBehaviour final : public engine::Component {
public:
    static constexpr int DefaultGrowTime = 24;
    static constexpr int DefaultFertilizeCoef = 4;
    static constexpr int DefaultLiveTime = 28;
    static constexpr const char* BadgePlacement = "gardenGetBadge";

    struct Parts {
        std::string plantId;
        PlantAnimator* animator = nullptr;
        GardenPlantTimer* timer = nullptr;
        engine::GameObject* readyIcon = nullptr;
        engine::GameObject* adsBadge = nullptr;
        engine::Collider* collider = nullptr;
    };
    void Setup(Parts parts);

    // Reads the three timings; a fertiliser coefficient below 1 falls back to 4.
    void Inject(engine::Injector& in) override;
    void Awake() override;
    // The per-frame check, after the frame's updates.
    void LateUpdate() override;
    void OnDestroy() override;

    // The press: isActive when the player has energy. True when it did something.
    bool HandlePlantSelection(bool isActive);
    Memento::DefaultPlantMemento Save() const;
    void Restore(const Memento::IPlantMemento& memento);

    int GetOrderState() const;
    bool IsFertilizer() const { return _isFertilizerApplied; }
    bool IsStartedGrowth() const { return _isStartedGrowth; }
    bool IsAdsBadge() const { return _isAdsBadges; }
    bool IsBadgeAdPending() const { return _isBadgeAdPending; }
    PlantAnimator* GetPlantAnimator() const;
    GardenPlantTimer* GetPlantTimer() const;
    engine::GameObject* ReadyIcon() const { return _readyIcon.Get(); }
    engine::Collider* ColliderComponent() const { return _collider.Get(); }
    int PlantGrowTime() const { return _plantGrowTime; }
    int PlantFertilizeCoef() const { return _plantFertilizeCoef; }
    int PlantLiveTime() const { return _plantLiveTime; }
    engine::DateTime StateStartDate() const { return _stateStartDate; }
    engine::DateTime StateEndDate() const { return _stateEndDate; }
    const std::string& PlantId() const { return _plantID; }
    // Fired with the pot's last record when it is destroyed, so its keeper can still store it.
    Utils::Events::Event<const GardenPlantBehaviour*>& OnDestroyed() { return _onDestroyed; }

    // Used by the states.
    void TransitionTo(std::unique_ptr<State::PlantState> state);
    void StartGrowPlant();
    void ApplyFertilizer();
    void UpdateTimer();
    void SetReadyToHarvest();
    void SetReadyIconStatus(bool status);
    void SetAdsBadge(bool status);
    void GetHarvest();
    void CleanPlant();
    void GetAdsBadge();
    void SetStartedStage();
    void PlayFertiliseParticles();
    void ShowBadgeAndParticles();
    State::PlantState* CurrentState() const { return _plantState.get(); }

    static engine::DateTime Now();

private:
    static engine::Task<> RunBadgeAd(engine::Ref<GardenPlantBehaviour> self, std::uint64_t cycle);
    void Report(const char* action) const;
    void PlayPoof();
    void PlaySound(int clip);

    std::string _plantID;
    engine::Ref<PlantAnimator> _plantAnimator;
    engine::Ref<GardenPlantTimer> _plantTimer;
    engine::Ref<engine::GameObject> _readyIcon;
    engine::Ref<engine::GameObject> _adsBadge;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<GardenAudioManager> _audio;
    std::shared_ptr<GardenRewardManager> _rewardManager;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _ads;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analytics;

    std::unique_ptr<State::PlantState> _plantState;
    // The state just left, kept until the next switch: it may still be running the call that switched.
    std::unique_ptr<State::PlantState> _previousState;
    engine::DateTime _stateStartDate;
    engine::DateTime _stateEndDate;
    bool _isFertilizerApplied = false;
    bool _isStartedGrowth = false;
    bool _isAdsBadges = false;
    bool _isBadgeAdPending = false;
    // Counts fertiliser cycles, so a badge video can tell whether its cycle is still the pot's.
    std::uint64_t _fertiliseCycle = 0;
    int _plantGrowTime = DefaultGrowTime;
    int _plantFertilizeCoef = DefaultFertilizeCoef;
    int _plantLiveTime = DefaultLiveTime;
    Utils::Events::InvokableEvent<const GardenPlantBehaviour*> _onDestroyed;
};

// The scene's pots in scene order; their index is their stored key.
struct GardenPlants {
    std::vector<engine::Ref<GardenPlantBehaviour>> pots;
};

}  // namespace Game::MiniGames::Garden
