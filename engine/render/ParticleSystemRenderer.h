#pragma once
// Draws the particles of the ParticleSystem on the same object as quads facing the camera. Without a
// material it uses a shared "Particles" material with a soft round texture.
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer();
    Bounds GetBounds() const override;
    // The material renderers without one use.
    static const std::shared_ptr<Material>& SharedDefaultMaterial();

protected:
    const std::shared_ptr<Material>& DefaultMaterial() const override;
    void CollectDraws(const Camera& camera, std::vector<DrawCall>& out) override;

private:
    Mesh mesh_;
};

}  // namespace engine
