#pragma once
// Procedural meshes with normals, uv and tangents, wound clockwise from outside, centred on the origin.
// Same arguments give the same mesh.
#include <memory>

#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshGenerator {
public:
    // Latitude-longitude sphere: a seam of duplicated vertices carries the uv wrap. Poles at +-y.
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int longitudeSegments = 32,
                                        int latitudeSegments = 16);
    // Subdivided icosahedron: evenly spread, shared vertices (no seam), so neighbours are mesh edges.
    // subdivisions 0..6; 3 gives 642 vertices.
    static std::shared_ptr<Mesh> Icosphere(float radius = 0.5f, int subdivisions = 3);
    static std::shared_ptr<Mesh> Box(Vector3 size = Vector3::One());
    // In the xy plane, facing -z (towards a camera that looks down +z).
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
    // In the xz plane, facing +y, split into segments along each side.
    static std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f, int segments = 10);
    // Along y, with caps.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
};

}  // namespace engine
