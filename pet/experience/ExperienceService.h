#pragma once
// The player's level and the experience inside it, written through to the store. Level 0 takes no
// experience until the game-flow tutorial lifts the player to level 1; levels stop at 25.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/data/KeyValueStore.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/tutorial/GameFlowTutorialCompleted.h"
#include "pet/experience/IExperienceService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Services::Experience {

class ExperienceService final : public IExperienceService {
public:
    static constexpr int MAX_XP_PER_LEVEL = 800;
    static constexpr int MAX_LEVEL = 25;
    static constexpr std::string_view LEVEL_KEY = "EXPERIENCE/LEVEL";
    static constexpr std::string_view CURRENTXP_KEY = "EXPERIENCE/XP";

    ExperienceService() = default;
    ~ExperienceService() override;
    ExperienceService(const ExperienceService&) = delete;
    ExperienceService& operator=(const ExperienceService&) = delete;

    void Inject(engine::Injector& in);

    float CurrentXP() const override { return _currentXP; }
    float TargetXP() const override { return _targetXP; }
    int Level() const override { return _level; }
    void Bootstrap() override;
    // Fires one XPGainedSignal per level it fills, then one for the rest, and a single LevelUpSignal.
    // A bar filled exactly levels up only at the next positive gain. Throws std::out_of_range for a
    // negative or non-finite gain (outside level 0 and the cap, where every gain is ignored).
    void AddExperience(float xp) override;

    // Entry L of the table, or its last entry beyond its end, clamped to 0..800.
    float GetLevelTarget(int level) const;

private:
    void HandleGameFlowTutorialCompleted(const ::Services::Tutorial::GameFlowTutorialCompleted&);
    void ReadLevelsTable();

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    std::shared_ptr<engine::KeyValueStore> _store;
    int _level = 0;
    float _currentXP = 0;
    float _targetXP = 0;
    std::vector<float> _levelsExperience;
    bool _isSubscribed = false;
};

}  // namespace Game::Services::Experience
