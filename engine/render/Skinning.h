#pragma once
// CPU deformation of a mesh: blend shapes first (weights 0..100, frames interpolated), then linear
// blend skinning with up to four bones per vertex.
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/Mesh.h"

namespace engine {

class Skinning {
public:
    // boneMatrices[i] maps a bind-pose vertex to the output space (bone-to-output times bind pose).
    // Empty bone matrices or bone weights skip skinning. Writes positions and normals (normals only if
    // the source has them) and returns their box.
    static Bounds Apply(const Mesh& source, const std::vector<float>& blendWeights,
                        const std::vector<Matrix4x4>& boneMatrices, std::vector<Vector3>& positions,
                        std::vector<Vector3>& normals);
};

}  // namespace engine
