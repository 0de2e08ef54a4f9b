/*
 * Ties a tap flag to a routine that `Activate` starts and publishes as a shared task, so a caller
 * activates the box first and then awaits its end.
 */
#pragma once
// A box to tap open: once activated it rocks until tapped, then shakes, bursts with a sound and is gone.
// ClickAwaiter completes when it has burst.
#include <memory>

#include "engine/async/SharedTask.h"
#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class ParticleSystem;
}  // namespace engine
namespace Services::Audio {
class IAudioService;
}

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

class ExplodableButton final : public engine::Component {
public:
    static constexpr const char* SHAKE_SOURCE_TYPE = "rewardRattle";
    static constexpr const char* EXPLOSION_SOURCE_TYPE = "rewardBurst";
    // The tilt to each side of upright, so the whole swing is 6 degrees.
    static constexpr float RockDegrees = 3;
    // The time of one sweep from side to side; there and back takes a second.
    static constexpr float RockSeconds = 0.5f;
    static constexpr float ShakeSeconds = 0.6f;
    static constexpr float ShakeStrength = 8;
    static constexpr int ShakeVibrato = 12;
    static constexpr float ShakeRandomness = 90;

    engine::Ref<engine::ParticleSystem> _explosionFX;
    engine::Ref<engine::AudioSource> _explosionSound;
    engine::Ref<engine::AudioSource> _shakeAudioSource;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> ButtonVisual;
    // Assigned by `Activate`, so it stands for no run before that call.
    engine::SharedTask<> ClickAwaiter;

    void Activate();
    // The flag is never cleared, so further taps change nothing, and a tap made before `Activate`
    // opens the box as soon as the routine checks for it.
    void OnClick() { _isChestPressed = true; }
    bool IsPressed() const { return _isChestPressed; }

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<> PlayIdle();

    std::shared_ptr<::Services::Audio::IAudioService> _audioService;
    // Kept from adding the listener, as removal needs it.
    engine::Callbacks<>::Id _clickListener = 0;
    bool _isChestPressed = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
