#pragma once
// Turning a touch into body vertices, for every mechanic that grabs the pet.
#include <vector>

#include "engine/core/Vector3.h"

namespace Game::Care {

class UpdateableMesh;

class UpdatableMeshExtensions {
public:
    static bool IsVertexStatic(const UpdateableMesh& mesh, int vertexIndex);
    // The corner of triangle t nearest to a world-space hit point (taken into the mesh's space first);
    // the earlier corner wins a tie; -1 for a triangle the mesh does not have.
    static int GetClosestTriangleVertex(const UpdateableMesh& mesh, int triangleIndex, engine::Vector3 worldPoint);
    // The hit vertex, then ring by ring its connected neighbours, size rings deep, in discovery order.
    static std::vector<int> GetVerticesGroup(const UpdateableMesh& mesh, int hitVertexIndex, int size);
};

}  // namespace Game::Care
