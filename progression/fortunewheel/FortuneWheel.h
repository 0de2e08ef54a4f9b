#pragma once
// The wheel of twenty slots filled from "fortuneWheelSlots" and its pointer. A spin lands on a slot drawn
// evenly among the filled ones (the jackpot has no better odds; an empty slot is never drawn, so a spin
// always gives something when any slot does), turning forward from where the wheel stands to the slot's
// angle plus two turns, with the pointer swinging out and back twenty times and ticking at each return.
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/di/Injector.h"
#include "engine/tween/TweenHandle.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "sdk/config/data/FortuneWheelSlotConfig.h"

namespace engine {
class AudioSource;
class RectTransform;
}  // namespace engine
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Audio {
class IAudioService;
}

namespace Game::Progression::FortuneWheel {

class FortuneWheelSlot;

class FortuneWheel final : public engine::Component {
public:
    static constexpr const char* RC_SLOTS = "fortuneWheelSlots";
    static constexpr const char* TICK_SOUND = "clickCommon";
    static constexpr int SLOTS_COUNT = 20;
    static constexpr int CURSOR_TICKS_COUNT = 20;
    static constexpr float TOTAL_ROTATION_TIME = 5;
    static constexpr float SLOT_ANGLE = 360.0f / SLOTS_COUNT;
    static constexpr float CURSOR_SWING = 30;

    // The parsed slots, logged and empty when unreadable.
    static std::vector<Configs::RemoteConfig::Data::LevelsRewards::FortuneWheelSlotConfig> ReadSlots(
        const ::Services::RemoteConfig::IRemoteConfigService& remoteConfig);
    // Whether a spin could give anything.
    static bool HasFilledSlots(const ::Services::RemoteConfig::IRemoteConfigService& remoteConfig);
    // The angle a spin to slot i ends at.
    static float TargetAngle(int index) { return index * SLOT_ANGLE + 720 - SLOT_ANGLE / 2; }
    // An even draw among the indices whose flag is set; none when no flag is.
    static std::optional<int> ChooseSlot(const std::vector<bool>& filled, engine::Random& random);
    // The pointer's depth (1 at rest, 0 at the deepest) at normalised spin time t.
    static float CursorDepth(float t);

    // Set by the layout.
    engine::Ref<engine::RectTransform> _wheelRectTransform, _cursorRectTransform;
    std::vector<engine::Ref<FortuneWheelSlot>> _slots;

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    // Spins to an evenly drawn filled slot and yields its rewards; nothing to spin to yields none.
    engine::Task<LevelRewards::LevelRewards> Spin();
    engine::Task<LevelRewards::LevelRewards> SpinTo(int index);
    // The wheel's turn in degrees as the last spin left it, whole turns included.
    float Angle() const { return _wheelAngle; }
    int Ticks() const { return _ticks; }

private:
    void SetupSlots();
    void CursorStep(float elapsed);

    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    std::shared_ptr<::Services::Audio::IAudioService> _audioService;
    engine::Ref<engine::AudioSource> _wheelTickAudioSource;
    std::vector<Configs::RemoteConfig::Data::LevelsRewards::FortuneWheelSlotConfig> _fortuneWheelSlots;
    engine::TweenHandle _wheelTween;
    // Seeded at the first draw, so that making it takes nothing from a seeded run's shared sequence.
    std::optional<engine::Random> _random;
    engine::Random& Rng() {
        if (!_random) _random.emplace(engine::Random::FreshSeed());
        return *_random;
    }
    float _angle = 0;
    float _wheelAngle = 0;
    float _prevAngle = 0;
    bool _shouldTick = false;
    bool _slotsReady = false;
    int _ticks = 0;
};

}  // namespace Game::Progression::FortuneWheel
