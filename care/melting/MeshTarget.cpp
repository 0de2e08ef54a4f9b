/*
 * Computes the per-vertex offsets that MorpherJob later scales, pairing the two meshes by vertex
 * index.
 */
#include "care/melting/MeshTarget.h"

#include "engine/core/Log.h"

namespace Game::Melting {

void MeshTarget::Initialize(const std::vector<engine::Vector3>& vertBase) {
    difVertices.assign(vertBase.size(), engine::Vector3{});
    const std::vector<engine::Vector3> empty;
    // A missing mesh counts as one without vertices: every offset stays zero, and the error is
    // logged unless the base is empty too.
    const std::vector<engine::Vector3>& target = mesh ? mesh->GetVertices() : empty;
    if (target.size() < vertBase.size())
        engine::Log::Error("melting: the target mesh has {} vertices for {} base vertices; the rest stay put",
                           target.size(), vertBase.size());
    for (std::size_t i = 0; i < vertBase.size() && i < target.size(); ++i) difVertices[i] = target[i] - vertBase[i];
}

}  // namespace Game::Melting
