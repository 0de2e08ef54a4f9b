#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshRenderer::CollectDraws(const Camera&, std::vector<DrawCall>& out) {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->GetSharedMesh()) return;
    AddMeshDraws(*filter->GetSharedMesh(), GetTransform()->LocalToWorldMatrix(), out);
}

Bounds MeshRenderer::GetLocalBounds() const {
    auto* filter = GetComponent<MeshFilter>();
    return filter && filter->GetSharedMesh() ? filter->GetSharedMesh()->GetBounds() : Bounds();
}

}  // namespace engine
