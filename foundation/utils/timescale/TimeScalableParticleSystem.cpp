/*
 * Advances a particle system by hand so that it follows the time scale manager. Awake takes
 * playback away from the system, and the play and stop calls then only set flags. Update acts on
 * those flags, so a request shows at the next update and several before it count as one.
 */
#include "foundation/utils/timescale/TimeScalableParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/Injector.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/utils/timescale/TimeScaleManager.h"

namespace Utils::TimeScale {

void TimeScalableParticleSystem::Inject(engine::Injector& in) {
    in.Resolve(_timeScaleManager);
}

engine::ParticleSystem* TimeScalableParticleSystem::ParticleEmitter() {
    // Looked up on first use and kept; while none is found, each call looks again.
    if (!_particleSystem) _particleSystem = GetComponent<engine::ParticleSystem>();
    return _particleSystem;
}

void TimeScalableParticleSystem::Awake() {
    engine::ParticleSystem* system = ParticleEmitter();
    if (!system) {
        engine::Log::Error("\"{}\" has no particle system to drive by its time scale",
                           GetGameObject()->GetName());
        return;
    }
    // Read before it is switched off, since PlayIfOnAwake depends on the original setting.
    _playOnAwake = system->Main().playOnAwake;
    system->Main().playOnAwake = false;
    // The system may have woken first and started playing by itself.
    if (system->IsPlaying()) system->Pause();
}

void TimeScalableParticleSystem::OnEnable() {
    // Enabling the object again also comes through here and starts the effect over.
    PlayIfOnAwake();
}

void TimeScalableParticleSystem::Start() {
    PlayIfOnAwake();
}

void TimeScalableParticleSystem::PlayIfOnAwake() {
    if (!_playOnAwake) return;
    _isPlaying = true;
    _needToRestart = true;
}

void TimeScalableParticleSystem::Play() {
    _isPlaying = true;
    _needToRestart = true;
}

void TimeScalableParticleSystem::Stop() {
    _isPlaying = false;
    _needToRestart = true;
}

void TimeScalableParticleSystem::Update() {
    engine::ParticleSystem* system = ParticleEmitter();
    if (!_isPlaying || !system) return;
    const float scale = _timeScaleManager ? _timeScaleManager->TimeScale() : 1.0f;
    system->Simulate(engine::Time::DeltaTime() * scale, true, _needToRestart, false);
    // Cleared after one step, or every frame would restart the effect from zero.
    _needToRestart = false;
}

}  // namespace Utils::TimeScale
