#pragma once
// Drives the particle system of its object by the container's time scale instead of the engine's own
// playback: the system's automatic play is switched off and it is advanced by hand every frame by the
// frame time times the manager's scale, child systems included. A stop freezes the particles as they are;
// the next play starts over.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

namespace Utils::TimeScale {

class TimeScaleManager;

class TimeScalableParticleSystem final : public engine::Component {
public:
    void Inject(engine::Injector& in) override;

    engine::ParticleSystem* ParticleEmitter();
    bool IsPlaying() const { return _isPlaying; }

    void Play();
    void Stop();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void PlayIfOnAwake();

    std::shared_ptr<TimeScaleManager> _timeScaleManager;
    engine::ParticleSystem* _particleSystem = nullptr;  // on this object: lives as long as this component
    bool _playOnAwake = false;
    bool _isPlaying = false;
    bool _needToRestart = true;
};

}  // namespace Utils::TimeScale
