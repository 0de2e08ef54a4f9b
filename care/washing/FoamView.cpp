/*
 * Draws the foam by copying the state of each bubble into particle buffers once per frame. Start
 * hides the systems and allocates one buffer per system, each with a slot per bubble. LateUpdate
 * then refills the buffers, wakes the systems that are needed, uploads the particles and finally
 * follows the key point. The bubbles and systems must be set before Start, because the buffer
 * sizes are taken there.
 */
#include "care/washing/FoamView.h"

#include "engine/core/GameObject.h"

namespace Game::Care::Washing {

float FoamView::SizeFactorOf(SoapType type) {
    switch (type) {
        case SoapType::Snowflake:
        case SoapType::Potion: return 0.45f;
        case SoapType::Turtle: return 0.4f;
        default: return 0.5f;
    }
}

bool FoamView::IsTurned(SoapType type) {
    return type == SoapType::Snowflake || type == SoapType::Potion || type == SoapType::Turtle;
}

void FoamView::SetRroundness() {
    for (const auto& ref : _bubbleViews) {
        auto* bubble = ref.Get();
        if (!bubble) continue;
        auto* t = bubble->GetTransform();
        engine::Vector3 p = t->GetLocalPosition();
        // With the default roundness of 0.01 both ways and offset 1, a bubble at x 3, y 2 gets z =
        // 1 - 0.04 - 0.09 = 0.87.
        p.z = _offsetZ - _roundnessY * p.y * p.y - _roundnessX * p.x * p.x;
        t->SetLocalPosition(p);
    }
}

void FoamView::Start() {
    for (auto& entry : _bubbleParticleSystems)
        if (auto* system = entry.particleSystem.Get()) system->GetGameObject()->SetActive(false);
    _particles.assign(_bubbleParticleSystems.size(), std::vector<engine::Particle>(_bubbleViews.size()));
}

void FoamView::FillParticles() {
    auto* self = GetTransform();
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        auto& buffer = _particles[i];
        for (std::size_t j = 0; j < buffer.size(); ++j) {
            engine::Particle& particle = buffer[j];
            auto* bubble = _bubbleViews[j].Get();
            if (!bubble) {
                // Size zero hides the slot of a destroyed bubble; its other fields keep their old
                // values.
                particle.startSize3D = engine::Vector3::Zero();
                continue;
            }
            auto* t = bubble->GetTransform();
            const SoapType type = bubble->Type();
            particle.position = self->InverseTransformPoint(t->GetPosition());
            // Lifetime is reset to full on each fill, so particles do not age out while their
            // bubble exists.
            particle.startLifetime = 1;
            particle.remainingLifetime = 1;
            particle.startColor = engine::Color32(bubble->BubbleColor());
            particle.rotation3D =
                IsTurned(type) ? engine::Vector3{t->GetEulerAngles().z + 90.0f, 90.0f, 90.0f} : engine::Vector3::Zero();
            // A bubble shows only in the buffer whose index equals its soap value, so the order of
            // the system list matters.
            particle.startSize3D = static_cast<std::size_t>(type) == i
                                       ? t->GetLocalScale() * SizeFactorOf(type)
                                       : engine::Vector3::Zero();
        }
    }
}

void FoamView::LateUpdate() {
    FillParticles();
    for (std::size_t i = 0; i < _bubbleParticleSystems.size(); ++i) {
        auto* system = _bubbleParticleSystems[i].particleSystem.Get();
        if (!system) continue;
        const SoapType type = _bubbleParticleSystems[i].type;
        // A system is woken by the first bubble of its soap and is not switched off again here;
        // later its particles merely shrink to zero.
        if (!system->GetGameObject()->ActiveSelf()) {
            for (const auto& ref : _bubbleViews) {
                const auto* bubble = ref.Get();
                if (bubble && bubble->Type() == type) {
                    system->GetGameObject()->SetActive(true);
                    break;
                }
            }
        }
        system->SetParticles(_particles[i]);
    }
    // Following comes last, so this frame's particle positions were computed against the foam's
    // place before the move.
    if (auto* keypoint = _keypointTransform.Get()) GetTransform()->SetPosition(keypoint->GetPosition());
}

}  // namespace Game::Care::Washing
