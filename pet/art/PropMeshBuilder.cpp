/*
 * Builds one mesh out of several shapes by appending to two shared stores: posed vertices, and a
 * list of vertex indices per sub-mesh. Each shape notes the vertex count first, adds its rings,
 * then joins neighbouring rings through Triangle, which settles the winding. An ellipsoid is a
 * scaled lathe, and a tube ends in two ellipsoids. To crumple one part, take VertexCount before
 * adding it and call Crumple after it and before Build, which copies the stores into a mesh.
 */
#include "pet/art/PropMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Mathf.h"

namespace Game::Art {

using engine::Vector2;
using engine::Vector3;

int PropMeshBuilder::Add(Vector3 p) {
    _vertices.push_back(p);
    return static_cast<int>(_vertices.size()) - 1;
}

// Corners may come in either order, since the winding is tested on posed positions; this also
// covers a pose that mirrors the shape. With a (1,0,0), b (0,1,0), c (0,0,1) and `inside` at the
// origin, the cross product is (1,1,1) and its dot with the centroid is 1, so a, b, c stays. With
// b and c exchanged the dot is -1 and they are swapped back.
void PropMeshBuilder::Triangle(int subMesh, int a, int b, int c, Vector3 inside) {
    // Lists grow on demand: a first triangle for sub-mesh 2 also makes empty lists for 0 and 1.
    if (static_cast<int>(_triangles.size()) <= subMesh) _triangles.resize(static_cast<size_t>(subMesh) + 1);
    const Vector3 pa = _vertices[static_cast<size_t>(a)];
    const Vector3 face = Vector3::Cross(_vertices[static_cast<size_t>(b)] - pa, _vertices[static_cast<size_t>(c)] - pa);
    const Vector3 centroid = (pa + _vertices[static_cast<size_t>(b)] + _vertices[static_cast<size_t>(c)]) / 3.0f;
    auto& t = _triangles[static_cast<size_t>(subMesh)];
    // The engine draws clockwise triangles from the front, whose cross product points out.
    if (Vector3::Dot(face, centroid - inside) >= 0)
        t.insert(t.end(), {a, b, c});
    else
        t.insert(t.end(), {a, c, b});
}

PropMeshBuilder& PropMeshBuilder::Lathe(const std::vector<Vector2>& profile, int segments, int subMesh,
                                        const PropPose& pose) {
    if (profile.size() < 2) return *this;
    segments = std::max(3, segments);
    float low = profile.front().y, high = profile.front().y;
    for (const auto& p : profile) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    // The point on the axis at mid-height, (0, 2, 0) for heights 0 to 4, posed like the vertices
    // it is compared with. Triangle turns every face away from it, so the profile's walls must all
    // face away from that one point.
    const Vector3 inside = pose.Apply({0, (low + high) * 0.5f, 0});
    const int base = VertexCount();
    for (const auto& p : profile)
        for (int i = 0; i < segments; ++i) {
            const float phi = 2.0f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
            Add(pose.Apply({std::cos(phi) * p.x, p.y, std::sin(phi) * p.x}));
        }
    for (size_t k = 0; k + 1 < profile.size(); ++k)
        for (int i = 0; i < segments; ++i) {
            // The last column joins back to the first: with 16 segments, i = 15 gives j = 0. The
            // seam therefore shares its vertices and needs no second copy of them.
            const int j = (i + 1) % segments;
            const int bl = base + static_cast<int>(k) * segments + i, br = base + static_cast<int>(k) * segments + j;
            const int tl = bl + segments, tr = br + segments;
            // On a ring of radius 0 all vertices coincide, so the triangle with an edge along that
            // ring would have no area. Each of the two triangles is skipped when its own ring is
            // such a point, which leaves a fan at a closed end.
            if (profile[k].x > 0) Triangle(subMesh, bl, tl, br, inside);
            if (profile[k + 1].x > 0) Triangle(subMesh, br, tl, tr, inside);
        }
    return *this;
}

PropMeshBuilder& PropMeshBuilder::Ellipsoid(Vector3 radii, int subMesh, const PropPose& pose, int rings,
                                            int segments) {
    std::vector<Vector2> profile;
    rings = std::max(2, rings);
    for (int r = 0; r <= rings; ++r) {
        const float theta = engine::Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        // A unit half circle from the bottom up, as Lathe expects: with 10 rings, r = 0 gives (0,
        // -1), r = 5 gives (1, 0) and r = 10 ends at height 1.
        profile.push_back({std::sin(theta), -std::cos(theta)});
    }
    PropPose scaled = pose;
    // The radii go into the scale, which Apply uses before the rotation, so they stretch the shape
    // along its own axes. A scale of (2, 2, 2) with radii (1, 0.5, 1) becomes (2, 1, 2).
    scaled.scale = Vector3::Scale(pose.scale, radii);
    return Lathe(profile, segments, subMesh, scaled);
}

PropMeshBuilder& PropMeshBuilder::Tube(const std::vector<Vector3>& path, float radius, int subMesh, int segments,
                                       const PropPose& pose) {
    if (path.size() < 2) return *this;
    segments = std::max(3, segments);
    const int base = VertexCount();
    Vector3 normal;
    for (size_t k = 0; k < path.size(); ++k) {
        // The direction between both neighbours, or along the single segment at either end. For
        // (0,0,0), (1,0,0), (1,1,0) the middle ring faces along (1,1,0), halfway through the bend.
        const Vector3 tangent =
            (path[std::min(k + 1, path.size() - 1)] - path[k == 0 ? 0 : k - 1]).Normalized();
        // Carries the ring's frame along the path so that it does not twist.
        if (k == 0) {
            // The cross product shrinks to nothing when the tangent is parallel to Up, so a steep
            // first segment is crossed with Right instead.
            normal = Vector3::Cross(tangent, std::abs(tangent.y) < 0.9f ? Vector3::Up() : Vector3::Right()).Normalized();
        } else {
            // Removing the part along the new tangent leaves the previous normal perpendicular to
            // it.
            normal = (normal - tangent * Vector3::Dot(normal, tangent)).Normalized();
        }
        const Vector3 binormal = Vector3::Cross(tangent, normal);
        for (int i = 0; i < segments; ++i) {
            const float phi = 2.0f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
            Add(pose.Apply(path[k] + (normal * std::cos(phi) + binormal * std::sin(phi)) * radius));
        }
    }
    for (size_t k = 0; k + 1 < path.size(); ++k) {
        // Each segment is tested against the middle of its own axis, because a single centre for a
        // bent tube could lie outside it and turn faces inward.
        const Vector3 inside = pose.Apply((path[k] + path[k + 1]) * 0.5f);
        for (int i = 0; i < segments; ++i) {
            const int j = (i + 1) % segments;
            const int bl = base + static_cast<int>(k) * segments + i, br = base + static_cast<int>(k) * segments + j;
            Triangle(subMesh, bl, bl + segments, br, inside);
            Triangle(subMesh, br, bl + segments, br + segments, inside);
        }
    }
    PropPose cap = pose;
    // The caps are whole unit ellipsoids sized through the scale, with one half lying inside the
    // tube. They use the tube's segment count.
    cap.scale = pose.scale * radius;
    for (const Vector3& end : {path.front(), path.back()}) {
        // Apply scales and rotates a point but only adds the position, so the path's end must be
        // posed before it becomes one.
        cap.position = pose.Apply(end);
        Ellipsoid(Vector3::One(), subMesh, cap, 6, segments);
    }
    return *this;
}

PropMeshBuilder& PropMeshBuilder::Torus(float ringRadius, float tubeRadius, int subMesh, const PropPose& pose,
                                        int ringSegments, int tubeSegments) {
    ringSegments = std::max(3, ringSegments);
    tubeSegments = std::max(3, tubeSegments);
    const int base = VertexCount();
    for (int r = 0; r < ringSegments; ++r) {
        const float a = 2.0f * engine::Mathf::PI * static_cast<float>(r) / static_cast<float>(ringSegments);
        const Vector3 out{std::cos(a), 0, std::sin(a)};
        for (int i = 0; i < tubeSegments; ++i) {
            const float b = 2.0f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(tubeSegments);
            Add(pose.Apply(out * (ringRadius + std::cos(b) * tubeRadius) + Vector3::Up() * (std::sin(b) * tubeRadius)));
        }
    }
    for (int r = 0; r < ringSegments; ++r) {
        const int rn = (r + 1) % ringSegments;
        // Half a step on, between the two rings being joined: 7.5 degrees for r = 0 of 24. The
        // point lies on the tube's centre circle, since the torus's own centre would turn the
        // faces around the hole the wrong way.
        const float a = 2.0f * engine::Mathf::PI * (static_cast<float>(r) + 0.5f) / static_cast<float>(ringSegments);
        const Vector3 inside = pose.Apply(Vector3{std::cos(a), 0, std::sin(a)} * ringRadius);
        for (int i = 0; i < tubeSegments; ++i) {
            const int j = (i + 1) % tubeSegments;
            const int a0 = base + r * tubeSegments + i, a1 = base + r * tubeSegments + j;
            const int b0 = base + rn * tubeSegments + i, b1 = base + rn * tubeSegments + j;
            Triangle(subMesh, a0, b0, a1, inside);
            Triangle(subMesh, a1, b0, b1, inside);
        }
    }
    return *this;
}

PropMeshBuilder& PropMeshBuilder::Crumple(int fromVertex, Vector3 center, float amount, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> bump(-1.0f, 1.0f);
    // Bumps are drawn in vertex order, so adding parts in another order changes the result for the
    // same seed. A negative bump pulls a vertex towards `center`, which is compared with vertices
    // that are already posed.
    for (size_t i = static_cast<size_t>(std::max(0, fromVertex)); i < _vertices.size(); ++i) {
        const Vector3 out = (_vertices[i] - center).Normalized();
        _vertices[i] = _vertices[i] + out * (bump(random) * amount);
    }
    return *this;
}

std::shared_ptr<engine::Mesh> PropMeshBuilder::Build(const std::string& name, int subMeshCount) const {
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->SetVertices(_vertices);
    // At least one sub-mesh is always made. The count must exceed the highest sub-mesh used, as
    // lists beyond it are not copied; those without triangles are set to an empty list.
    mesh->SetSubMeshCount(std::max(1, subMeshCount));
    for (int s = 0; s < std::max(1, subMeshCount); ++s)
        mesh->SetTriangles(s < static_cast<int>(_triangles.size()) ? _triangles[static_cast<size_t>(s)] : std::vector<int>{},
                           s);
    // Normals and bounds are derived from the vertices and triangles, so they come last.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace Game::Art
