#pragma once
// Small props made in code until real art exists: surfaces of revolution, tubes along a path and
// ellipsoids, merged into one mesh with a sub-mesh per material. The same calls give the same mesh.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"

namespace Game::Art {

// Where a part sits in the prop: scaled, then rotated, then moved.
struct PropPose {
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::Identity();
    engine::Vector3 scale = engine::Vector3::One();

    engine::Vector3 Apply(engine::Vector3 p) const { return position + rotation * engine::Vector3::Scale(scale, p); }
};

inline PropPose At(engine::Vector3 position, engine::Quaternion rotation = engine::Quaternion::Identity(),
                   engine::Vector3 scale = engine::Vector3::One()) {
    return PropPose{position, rotation, scale};
}

// Turns a shape lathed about +y to face the player (+z), as discs, coins and snouts do.
inline engine::Quaternion FacingPlayer() {
    return engine::Quaternion::FromToRotation(engine::Vector3::Up(), engine::Vector3::Forward());
}

class PropMeshBuilder {
public:
    // About +y: profile points are (radius, height), from the bottom up; a radius of 0 closes that end.
    PropMeshBuilder& Lathe(const std::vector<engine::Vector2>& profile, int segments, int subMesh,
                           const PropPose& pose = {});
    // A closed ellipsoid of the given radii.
    PropMeshBuilder& Ellipsoid(engine::Vector3 radii, int subMesh, const PropPose& pose = {}, int rings = 10,
                               int segments = 16);
    // A round tube through the points, its ends closed by half spheres.
    PropMeshBuilder& Tube(const std::vector<engine::Vector3>& path, float radius, int subMesh, int segments = 12,
                          const PropPose& pose = {});
    // A ring about +y: the tube's centre circle has radius `ringRadius`.
    PropMeshBuilder& Torus(float ringRadius, float tubeRadius, int subMesh, const PropPose& pose = {},
                           int ringSegments = 24, int tubeSegments = 12);
    // Pushes every vertex added since `fromVertex` along its direction from `center` by up to `amount`,
    // a seeded bump per vertex: crumpled paper, lumpy gum.
    PropMeshBuilder& Crumple(int fromVertex, engine::Vector3 center, float amount, unsigned seed);

    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    const std::vector<engine::Vector3>& Vertices() const { return _vertices; }
    // Sub-meshes 0..subMeshCount-1, smooth normals within each part, bounds.
    std::shared_ptr<engine::Mesh> Build(const std::string& name, int subMeshCount) const;

private:
    // Adds the triangle facing away from `inside` (a point the surface wraps).
    void Triangle(int subMesh, int a, int b, int c, engine::Vector3 inside);
    int Add(engine::Vector3 p);

    std::vector<engine::Vector3> _vertices;
    std::vector<std::vector<int>> _triangles;
};

}  // namespace Game::Art
