/*
 * Plays a timed distortion on a camera image in three phases: rise, roll and calming. Play starts
 * Run as a routine, and Run enables the component, drives two material values with tweens and
 * disables it at the end. Play and Stop raise a shared number, and a Run whose number is out of
 * date leaves at its next check.
 */
#include "ui/effects/VHSPostRenderer.h"

#include <utility>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/async/WhenAll.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"
#include "ui/effects/EffectShaders.h"

namespace UI::Effects {
namespace {

// Wraps the delay in the same task type as the tweens, so both can be awaited together.
engine::Task<> WaitMs(int milliseconds) { co_await engine::DelayMs(milliseconds); }

}  // namespace

int VHSPostRenderer::OffsetPosY() {
    static const int id = engine::Shader::PropertyToID("_OffsetPosY");
    return id;
}

int VHSPostRenderer::OffsetDistortion() {
    static const int id = engine::Shader::PropertyToID("_OffsetDistortion");
    return id;
}

engine::Material& VHSPostRenderer::EnsureMaterial() {
    EffectShaders::EnsureRegistered();
    if (!_material) _material = std::make_shared<engine::Material>(EffectShaders::VHS);
    return *_material;
}

void VHSPostRenderer::Awake() { EnsureMaterial(); }

void VHSPostRenderer::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (!material) return;
    _material = std::move(material);
    // The pass on the camera holds the previous material and must be replaced.
    if (IsActiveAndEnabled()) _pass.Attach(GetComponent<engine::Camera>(), _material);
}

void VHSPostRenderer::OnEnable() { _pass.Attach(GetComponent<engine::Camera>(), _material); }

void VHSPostRenderer::OnDisable() { _pass.Detach(); }

engine::Task<> VHSPostRenderer::Play(float inDuration, float duration, float outDuration) {
    const int play = ++_play;
    EnsureMaterial();
    // The replaced play's tweens end now; it sees it is stale when it resumes.
    engine::Tweens::Kill(this);
    return engine::Routines::Start(
        this, [this, play, inDuration, duration, outDuration] { return Run(play, inDuration, duration, outDuration); });
}

void VHSPostRenderer::Stop() {
    // Raised before the tweens are killed, so a play that resumes because of it finds itself stale
    // and does not start its next phase.
    ++_play;
    engine::Tweens::Kill(this);
    EnsureMaterial();
    _material->SetFloat(OffsetPosY(), 0);
    _material->SetFloat(OffsetDistortion(), 300);
    SetEnabled(false);
}

// Starts from the value the material holds now, so callers set the starting point beforehand.
engine::Task<> VHSPostRenderer::TweenValue(int property, float end, float duration, engine::Ease ease) {
    auto tween = engine::Tweens::Property(
        this, [property](VHSPostRenderer& r) { return r._material->GetFloat(property); },
        [property](VHSPostRenderer& r, float v) { r._material->SetFloat(property, v); }, end, duration);
    tween.SetEase(ease);
    return tween.AwaitCompletion();
}

engine::Task<> VHSPostRenderer::Run(int play, float inDuration, float duration, float outDuration) {
    SetEnabled(true);
    _material->SetFloat(OffsetPosY(), 0);
    _material->SetFloat(OffsetDistortion(), 300);
    co_await engine::WhenAll(TweenValue(OffsetPosY(), 3, inDuration, engine::Ease::InQuint),
                             TweenValue(OffsetDistortion(), 1, inDuration, engine::Ease::InQuint));
    // Checked after each wait, because a newer play or Stop may own the material by then.
    if (play != _play) co_return;
    // The rise left the position at 3; the roll runs from 0 to 1.
    _material->SetFloat(OffsetPosY(), 0);
    // The timer, 1000 ms for a duration of 1, holds the phase to its length even if the tween is
    // killed, so a play replaced during the roll completes when the timer does.
    co_await engine::WhenAll(TweenValue(OffsetPosY(), 1, duration, engine::Ease::Linear),
                             WaitMs(static_cast<int>(duration * 1000)));
    if (play != _play) co_return;
    co_await TweenValue(OffsetDistortion(), 300, outDuration, engine::Ease::InSine);
    if (play != _play) co_return;
    _material->SetFloat(OffsetPosY(), 0);
    SetEnabled(false);
}

}  // namespace UI::Effects
