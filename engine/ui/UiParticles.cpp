/*
 * Rebuilds a quad for each live particle every frame and hands the quads to the canvas as ordinary
 * graphic geometry. Awake finds the particle system, Start turns its own renderer off, LateUpdate
 * marks the mesh as stale, and PopulateMesh then reads the current particles.
 */
#include "engine/ui/UiParticles.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

void UiParticles::Awake() {
    Graphic::Awake();
    SetRaycastTarget(false);
    system_ = GetComponent<ParticleSystem>();
    // Particle positions are used below as rect-local coordinates, which holds only for local
    // simulation. Without a system the component simply draws nothing.
    if (ParticleSystem* system = system_.Get())
        system->Main().simulationSpace = ParticleSystemSimulationSpace::Local;
}

void UiParticles::Start() {
    // The system adds its world renderer when it wakes; the canvas draws these particles instead.
    if (auto* renderer = GetComponent<ParticleSystemRenderer>()) renderer->SetEnabled(false);
}

void UiParticles::LateUpdate() {
    SetVerticesDirty();  // particles move every frame
}

void UiParticles::PopulateMesh(UiGeometry& out, const Rect&, float) {
    ParticleSystem* system = system_.Get();
    // Returns before asking for a segment, so an idle system adds none.
    if (!system || system->ParticleCount() == 0) return;
    std::shared_ptr<Texture> texture =
        sprite_ ? std::static_pointer_cast<Texture>(sprite_->GetTexture()) : nullptr;
    // Without a sprite the quads have no texture and span the full 0..1 uv range.
    const Rect uv = sprite_ ? sprite_->UVRect() : Rect(0, 0, 1, 1);
    UiGeometry::Segment& s = out.For(texture);
    for (const Particle& p : system->Particles()) {
        const Vector3 size = system->CurrentSize(p);
        const float hx = size.x * 0.5f, hy = size.y * 0.5f;
        const float angle = p.rotation3D.z * Mathf::Deg2Rad;
        const float c = std::cos(angle), sn = std::sin(angle);
        const Color color = system->CurrentColor(p);
        const Vector2 centre(p.position.x, p.position.y);
        const Vector2 corners[4] = {{-hx, -hy}, {-hx, hy}, {hx, hy}, {hx, -hy}};
        // Same order as the corners, lower-left first and clockwise, so the image turns with its
        // quad.
        const Vector2 uvs[4] = {uv.Min(), {uv.XMin(), uv.YMax()}, uv.Max(), {uv.XMax(), uv.YMin()}};
        const int first = static_cast<int>(s.vertices.size());
        for (int i = 0; i < 4; ++i) {
            const Vector2 k = corners[i];
            // Rotates the corner about the particle's centre: at 90 degrees (-hx, -hy) becomes
            // (hy, -hx).
            s.vertices.push_back({centre + Vector2(k.x * c - k.y * sn, k.x * sn + k.y * c), uvs[i], color});
        }
        for (int i : {0, 1, 2, 0, 2, 3}) s.indices.push_back(first + i);
    }
}

}  // namespace engine
