/*
 * Start saves the material's queue and sets the chosen one; OnDestroy puts the saved one back on
 * the same material.
 */
#include "foundation/engine/rendering/ParticleSystemRenderQueueOverrider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace Services::Rendering {

void ParticleSystemRenderQueueOverrider::Start() {
    auto* renderer = GetComponent<engine::ParticleSystemRenderer>();
    if (!renderer) {
        engine::Log::Warning("ParticleSystemRenderQueueOverrider on {} has no particle renderer",
                             GetGameObject()->GetName());
        return;
    }
    _material = renderer->GetMaterial();
    if (!_material) return;
    // Must be read before the next line overwrites it.
    _initialRenderQueue = _material->GetRenderQueue();
    _material->SetRenderQueue(_renderQueue);
}

void ParticleSystemRenderQueueOverrider::OnDestroy() {
    // Null when Start has not run or found no renderer or material; then there is nothing to
    // restore.
    if (_material) _material->SetRenderQueue(_initialRenderQueue);
}

}  // namespace Services::Rendering
