#pragma once
// The stair game's scoring: stair and star landings into score, the star streak and the combo, the stair
// counter, the pace that quickens every fifth stair, the colours that change at set counts and the record a
// continue carries into the reloaded scene. StairEffectManager switches the combo look.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "minigames/stair/StairTypes.h"

namespace engine {
class Injector;
class Material;
class SignalBus;
class Text;
}  // namespace engine
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Game::Services::MiniGames {
class IMiniGameProgressManager;
}
namespace UI::Effects {
class FogFilter;
class SpeedLineFilter;
}  // namespace UI::Effects
namespace UI::MiniGames::Stair {
class DuzevIdaravCounterEffect;
}

namespace Game::MiniGames::DuzevIdarav {

class StairEffectManager {
public:
    void Inject(engine::Injector& in);
    void ActiveComboEffect();
    void DeactivateComboEffect();
    void SetColor(engine::Color color);

private:
    engine::Ref<UI::Effects::SpeedLineFilter> _speedLineFilter;
    engine::Ref<UI::MiniGames::Stair::DuzevIdaravCounterEffect> _counterEffect;
};

// The environment palette, bound for the score manager.
struct EnvironmentPalette {
    std::vector<ColorData> colors;
};

class DuzevIdaravProgressManager final : public engine::IInitializable {
public:
    static constexpr float kDurationChangeColor = 1.0f;
    static constexpr float kShortestLoop = 0.1f;

    void Inject(engine::Injector& in);
    void Initialize() override;

    void CountStairs(CollideObjects scoreObjects, int countBarries, int& scoreDelta, bool& isCombo);
    StairProgressData GetProgressData() const;
    void SetLoopTime(float looptime);
    void SetEnvironmentColor(const ColorData& colorData, bool isLerping);
    void ActivateCombo();
    void DeactivateCombo();
    void ProgressUP();

    int StairCounter() const { return _stairCounter; }
    int CounterBarrier() const { return _countBarrier; }
    float LoopTime() const { return _loopTime; }
    bool IsCombo() const { return _isCombo; }
    int StarStreak() const { return _starStreak; }

private:
    void SetupData();
    void ShowScore(std::int32_t score);

    std::shared_ptr<Services::MiniGames::IMiniGameProgressManager> _score;
    std::shared_ptr<engine::SignalBus> _signalBus;
    engine::Ref<engine::Text> _scoreLabel;
    std::shared_ptr<EnvironmentPalette> _palette;
    std::shared_ptr<engine::Material> _stairMaterial;
    std::shared_ptr<engine::Material> _peaksMaterial;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    std::shared_ptr<StairEffectManager> _effects;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analytics;
    engine::Ref<UI::Effects::FogFilter> _fogFilter;
    StairProgressData _progressData;

    float _maxLoopSpeed = 0.4f;
    float _deltaLoopSpeed = 0.03f;
    int _stairCounter = 0;
    int _starStreak = 0;
    bool _isCombo = false;
    bool _usePeaks = false;
    int _countBarrier = 1;
    float _loopTime = 1;
    ColorData _colorData;
    int _respawnCount = 1;
    int _stairsHorizontalLimitsIterationsCount = 0;
};

}  // namespace Game::MiniGames::DuzevIdarav
