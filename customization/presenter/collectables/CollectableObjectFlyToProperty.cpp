/*
 * Plays the collect animation of a card whose picture flies into a target marker.
 * PlayCollectAnimation runs in strict order: the marker rises, the trail and sound start, the
 * picture flies while shrinking, the marker pulses, and a short pause closes it. Awake prepares
 * what the flight needs, a sound source and a hidden trail, and OnDestroy hands the source back.
 * The marker is held through a Ref that is checked again after waits, because it can be destroyed
 * while the coroutine is suspended.
 */
#include "customization/presenter/collectables/CollectableObjectFlyToProperty.h"

#include "engine/audio/AudioSource.h"
#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/engine/audio/IAudioService.h"
#include "ui/kit/style/Metrics.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

void CollectableObjectFlyToProperty::Inject(engine::Injector& in) {
    CollectableObject::Inject(in);
    in.TryResolve(_audioService);
}

void CollectableObjectFlyToProperty::Awake() {
    CollectableObject::Awake();
    // The service is asked for a source only when none is set on the card yet.
    if (_audioService && !_starAudioSource) _starAudioSource = _audioService->GetSource(FLIGHT_SOURCE_TYPE);
    if (engine::GameObject* trail = _trailParticle.Get()) trail->SetActive(false);
}

void CollectableObjectFlyToProperty::OnDestroy() {
    if (_audioService && _starAudioSource) _audioService->ReleaseSource(_starAudioSource);
    CollectableObject::OnDestroy();
}

void CollectableObjectFlyToProperty::SetTargetShown(bool shown) {
    if (engine::Transform* target = _targetTransform.Get()) target->GetGameObject()->SetActive(shown);
}

engine::Task<> CollectableObjectFlyToProperty::PlayCollectAnimation() {
    SetCollectButtonShown(false);
    engine::Transform* target = _targetTransform.Get();
    engine::Image* image = _collectableImage.Get();
    // With no marker or no picture there is nothing to fly, so the animation ends here with just
    // the button hidden.
    if (!target || !image) co_return;
    engine::Ref<engine::Transform> marker(target);
    SetTargetShown(true);
    engine::Tweens::Kill(target);
    // The resting place is read after the kill, so no running tween moves the marker between this
    // read and the drop below it.
    const engine::Vector3 rest = target->GetLocalPosition();
    target->SetLocalPosition(rest - engine::Vector3(0, Kit::Style::Metrics::WorldUnit, 0));
    co_await engine::Tweens::LocalMove(target, rest, MarkerRiseSeconds).AwaitCompletion();

    if (engine::GameObject* trail = _trailParticle.Get()) trail->SetActive(true);
    if (engine::AudioSource* sound = _starAudioSource.Get()) sound->Play();
    engine::Transform* picture = image->GetTransform();
    // The endless rocking and bobbing would fight the flight.
    engine::Tweens::Kill(picture);
    if (!marker) co_return;
    const engine::Vector3 from = picture->GetPosition();
    const engine::Vector3 to = marker->GetPosition();
    engine::TweenHandle shrink = engine::Tweens::Scale(picture, 0.0f, FlightSeconds).SetEase(engine::Ease::InQuad);
    engine::TweenHandle flight =
        engine::Tweens::Path(picture, {{to.x, from.y, from.z}, to, to}, FlightSeconds, engine::PathType::CubicBezier,
                             FlightPathResolution)
            .SetEase(engine::Ease::InQuad);
    // Both tweens are already running with the same length and ease, so the two waits take 0.5
    // seconds together, not one, and the picture reaches zero size as it arrives.
    co_await shrink.AwaitCompletion();
    co_await flight.AwaitCompletion();
    if (!marker) co_return;
    co_await engine::Tweens::Scale(marker.Get(), MarkerPulseScale, MarkerPulseSeconds).AwaitCompletion();
    if (!marker) co_return;
    co_await engine::Tweens::Scale(marker.Get(), 1.0f, MarkerPulseSeconds).AwaitCompletion();
    co_await engine::DelayMs(LandedPauseMs);
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
