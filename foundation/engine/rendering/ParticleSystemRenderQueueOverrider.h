#pragma once
// Draws the particle system of its object in a chosen render queue, on the renderer's own copy of the
// material so that other users of the shared material keep theirs; the queue comes back when it goes.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Services::Rendering {

class ParticleSystemRenderQueueOverrider final : public engine::Component {
public:
    explicit ParticleSystemRenderQueueOverrider(int renderQueue = 3000) : _renderQueue(renderQueue) {}

    void Start() override;
    void OnDestroy() override;

private:
    int _renderQueue;
    std::shared_ptr<engine::Material> _material;
    int _initialRenderQueue = 0;
};

}  // namespace Services::Rendering
