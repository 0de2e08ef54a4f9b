#pragma once
// The cut item: its parts (halves or shell pieces) and entrails (seeds, bits) as time-scalable bodies. On
// activation it takes the whole view's pose, turns so that its cut runs along the swipe, pushes the parts
// apart across the cut, flings the entrails along it, and plays its juice and sound. Every activation
// starts from the rest poses recorded when the item was made.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "minigames/slicing/IStuffItemView.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "foundation/utils/timescale/TimeScalableParticleSystem.h"
#include "foundation/utils/timescale/TimeScalableRigidbody.h"


namespace Game::MiniGames::ZuvurOvezu {

class SlicedStuffItemView final : public engine::Component, public IStuffItemView {
public:
    struct Pieces {
        std::vector<Utils::TimeScale::TimeScalableRigidbody*> parts;
        std::vector<Utils::TimeScale::TimeScalableRigidbody*> entrails;
        std::vector<engine::Transform*> forcePoints;
        engine::Transform* billboardParticlesContainer = nullptr;
        engine::Transform* bySlicingParticlesContainer = nullptr;
        std::vector<Utils::TimeScale::TimeScalableParticleSystem*> particleSystems;
        engine::AudioSource* audioSource = nullptr;
        float splashForce = 150;
        float audioRandomPitch = 0.2f;
    };
    void Setup(const Pieces& pieces);

    void Initialize();
    void Activate(engine::Transform* adjustingTransform, engine::Vector3 viewDirection, engine::Vector3 sliceDirection);
    bool IsAboveDeactivationHeight(float deactivationHeight) override;
    void Deactivate() override;

    void Reset();
    void AdjustToSlicingPlane(engine::Vector3 viewDirection, engine::Vector3 sliceDirection);
    void ApplyForces(engine::Vector3 viewDirection, engine::Vector3 sliceDirection);
    void PlayParticles(engine::Vector3 viewDirection, engine::Vector3 sliceDirection);
    void PlayAudio();

    std::size_t PartsCount() const { return _parts.size(); }
    Utils::TimeScale::TimeScalableRigidbody* Part(std::size_t i) const { return _parts[i].Get(); }
    std::size_t EntrailsCount() const { return _entrails.size(); }
    Utils::TimeScale::TimeScalableRigidbody* Entrail(std::size_t i) const { return _entrails[i].Get(); }
    float LastPitch() const { return _lastPitch; }

private:
    using Body = engine::Ref<Utils::TimeScale::TimeScalableRigidbody>;
    static void Record(const std::vector<Body>& bodies, std::vector<engine::Vector3>& positions,
                       std::vector<engine::Quaternion>& rotations);
    static void Restore(const std::vector<Body>& bodies, const std::vector<engine::Vector3>& positions,
                        const std::vector<engine::Quaternion>& rotations);

    std::vector<Body> _parts;
    std::vector<Body> _entrails;
    std::vector<engine::Ref<engine::Transform>> _forcePoints;
    engine::Ref<engine::Transform> _billboardParticlesContainer;
    engine::Ref<engine::Transform> _bySlicingParticlesContainer;
    std::vector<engine::Ref<Utils::TimeScale::TimeScalableParticleSystem>> _particleSystems;
    engine::Ref<engine::AudioSource> _audioSource;
    float _splashForce = 150;
    float _audioRandomPitch = 0.2f;
    float _lastPitch = 1;
    std::vector<engine::Vector3> _partsInitialPositions;
    std::vector<engine::Quaternion> _partsInitialRotations;
    std::vector<engine::Vector3> _entrailsInitialPositions;
    std::vector<engine::Quaternion> _entrailsInitialRotations;
};

}  // namespace Game::MiniGames::ZuvurOvezu
