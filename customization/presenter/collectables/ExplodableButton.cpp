/*
 * Runs the box's life as one coroutine: it rocks, waits for the pressed flag, shakes, then bursts
 * and hides its picture. The button's listener does nothing but set that flag, so input and
 * animation meet only there.
 */
#include "customization/presenter/collectables/ExplodableButton.h"

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/engine/audio/IAudioService.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

void ExplodableButton::Inject(engine::Injector& in) {
    // Audio is optional: without the service the box plays only sources already set on it.
    in.TryResolve(_audioService);
}

void ExplodableButton::Awake() {
    if (engine::Button* button = _button.Get()) _clickListener = button->OnClick().Add([this] { OnClick(); });
    if (_audioService) {
        // A source that is already set is kept, and only an empty one is requested from the
        // service.
        if (!_shakeAudioSource) _shakeAudioSource = _audioService->GetSource(SHAKE_SOURCE_TYPE);
        if (!_explosionSound) _explosionSound = _audioService->GetSource(EXPLOSION_SOURCE_TYPE);
    }
}

void ExplodableButton::OnDestroy() {
    // The listener captures `this`, so it must not outlive the component.
    if (engine::Button* button = _button.Get()) button->OnClick().Remove(_clickListener);
    if (_audioService) {
        if (_shakeAudioSource) _audioService->ReleaseSource(_shakeAudioSource);
        if (_explosionSound) _audioService->ReleaseSource(_explosionSound);
    }
}

void ExplodableButton::Activate() {
    GetGameObject()->SetActive(true);
    ClickAwaiter = engine::Routines::Start(this, [this] { return PlayIdle(); }).Share();
}

engine::Task<> ExplodableButton::PlayIdle() {
    engine::Button* button = _button.Get();
    engine::Transform* box = button ? button->GetTransform() : GetTransform();
    // Starting at one extreme makes the yoyo swing even, from -3 to 3 degrees and back.
    box->SetLocalEulerAngles({0, 0, -RockDegrees});
    engine::TweenHandle rocking = engine::Tweens::LocalRotate(box, engine::Vector3(0, 0, RockDegrees), RockSeconds)
                                      .SetEase(engine::Ease::InOutQuad)
                                      .SetLoops(-1, engine::LoopType::Yoyo);
    const auto pressed = [this] { return _isChestPressed; };
    co_await engine::WaitUntil(pressed);
    // The loop is endless and has to be killed, and the angle is then reset because the tap can
    // come at any point of the swing.
    rocking.Kill();
    box->SetLocalEulerAngles({0, 0, 0});
    if (engine::AudioSource* shake = _shakeAudioSource.Get()) shake->Play();
    co_await engine::Tweens::ShakePosition(box, ShakeSeconds, ShakeStrength, ShakeVibrato, ShakeRandomness, false,
                                           false)
        .AwaitCompletion();
    if (engine::ParticleSystem* fx = _explosionFX.Get()) {
        fx->GetGameObject()->SetActive(true);
        fx->Play();
    }
    if (engine::AudioSource* sound = _explosionSound.Get()) sound->Play();
    // The task ends here without waiting for the particles or the sound to finish.
    if (engine::Image* visual = ButtonVisual.Get()) visual->GetGameObject()->SetActive(false);
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
