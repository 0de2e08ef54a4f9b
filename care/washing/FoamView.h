#pragma once
// The foam in front of the pet's face: a fixed set of bubbles that rides the nose key point, drawn as
// particles rebuilt every frame from the bubbles. Each soap has its own particle system (list index i
// draws soap value i), and every system gets a buffer of all bubbles, sized zero where another soap
// lathered the bubble, so the buffers are allocated once and never resized.
#include <utility>
#include <vector>

#include "care/washing/BubbleView.h"
#include "care/washing/SoapTypeToParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Particle.h"

namespace Game::Care::Washing {

class FoamView final : public engine::Component {
public:
    void SetBubbleViews(std::vector<engine::Ref<BubbleView>> bubbles) { _bubbleViews = std::move(bubbles); }
    void SetParticleSystems(std::vector<SoapTypeToParticleSystem> systems) {
        _bubbleParticleSystems = std::move(systems);
    }
    void SetKeypointTransform(engine::Transform* transform) { _keypointTransform = transform; }
    // Lays the bubbles on a dome (z from the apex falling off with x² and y²), keeping x and y; a layout
    // step for scene content, not called while playing.
    void SetRroundness();
    void SetRoundness(float roundnessX, float roundnessY, float offsetZ) {
        _roundnessX = roundnessX;
        _roundnessY = roundnessY;
        _offsetZ = offsetZ;
    }

    const std::vector<engine::Ref<BubbleView>>& BubbleViews() const { return _bubbleViews; }
    const std::vector<SoapTypeToParticleSystem>& ParticleSystems() const { return _bubbleParticleSystems; }
    const std::vector<std::vector<engine::Particle>>& Particles() const { return _particles; }

    void Start() override;
    void LateUpdate() override;

    static float SizeFactorOf(SoapType type);
    // Bars shaped as flakes, shells or flasks draw their bubbles turned to face the camera edge-on.
    static bool IsTurned(SoapType type);

private:
    void FillParticles();

    std::vector<engine::Ref<BubbleView>> _bubbleViews;
    std::vector<SoapTypeToParticleSystem> _bubbleParticleSystems;
    float _roundnessY = 0.01f;
    float _roundnessX = 0.01f;
    float _offsetZ = 1.0f;
    std::vector<std::vector<engine::Particle>> _particles;
    engine::Ref<engine::Transform> _keypointTransform;
};

}  // namespace Game::Care::Washing
