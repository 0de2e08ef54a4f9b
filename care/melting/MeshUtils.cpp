/*
 * Bakes a rotation into a copy of a mesh, leaving the source unchanged.
 */
#include "care/melting/MeshUtils.h"

namespace Game::Melting {

std::shared_ptr<engine::Mesh> MeshUtils::RotateMesh(const engine::Mesh& mesh, engine::Quaternion rotation) {
    std::vector<engine::Vector3> vertices = mesh.GetVertices();
    for (engine::Vector3& v : vertices) v = rotation * v;
    auto rotated = std::make_shared<engine::Mesh>(mesh.GetName());
    rotated->SetVertices(std::move(vertices));
    rotated->SetTriangles(mesh.GetTriangles());
    rotated->SetUV(mesh.GetUV());
    rotated->SetUV2(mesh.GetUV2());
    rotated->SetNormals(mesh.GetNormals());
    rotated->SetTangents(mesh.GetTangents());
    rotated->SetBounds(mesh.GetBounds());
    // Has to follow the copying above: the copied bounds and normals describe the unrotated shape,
    // so both are derived again from the rotated vertices.
    rotated->RecalculateBounds();
    rotated->RecalculateNormals();
    return rotated;
}

}  // namespace Game::Melting
