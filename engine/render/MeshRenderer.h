#pragma once
// Draws the mesh of the MeshFilter on the same object, one sub-mesh per material.
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
protected:
    void CollectDraws(const Camera& camera, std::vector<DrawCall>& out) override;
    Bounds GetLocalBounds() const override;
};

}  // namespace engine
