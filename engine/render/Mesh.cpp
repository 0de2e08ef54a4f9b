/*
 * Holds the vertex data, sub-mesh index lists, skinning data and blend shapes of a mesh, and
 * derives normals, tangents and bounds from them. Setters replace whole arrays and call Touch
 * after the change. Vertices come first: triangle indices and blend shape deltas are checked
 * against the vertex count. Normals and tangents are recomputed only on request, and tangents need
 * normals and uv in place beforehand, while SetVertices refreshes the bounds itself.
 */
#include "engine/render/Mesh.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/ResourceId.h"

namespace engine {

// A new mesh already has one empty sub-mesh, so SetTriangles can fill sub-mesh 0 straight away.
Mesh::Mesh() : subMeshes_(1), id_(NextResourceId()), alive_(std::make_shared<int>(0)) {}

Mesh::Mesh(std::string name) : Mesh() {
    name_ = std::move(name);
}

// Copies the mesh data but takes a new id and its own alive_ token, so the two meshes do not share
// an identity.
Mesh::Mesh(const Mesh& o)
    : name_(o.name_),
      vertices_(o.vertices_),
      normals_(o.normals_),
      tangents_(o.tangents_),
      uv_(o.uv_),
      uv2_(o.uv2_),
      colors_(o.colors_),
      subMeshes_(o.subMeshes_),
      boneWeights_(o.boneWeights_),
      bindPoses_(o.bindPoses_),
      blendShapes_(o.blendShapes_),
      bounds_(o.bounds_),
      dynamic_(o.dynamic_),
      id_(NextResourceId()),
      alive_(std::make_shared<int>(0)) {}

// The target keeps its id_ and alive_ token; Touch records that the contents under that id have
// changed.
Mesh& Mesh::operator=(const Mesh& o) {
    if (this == &o) return *this;
    name_ = o.name_;
    vertices_ = o.vertices_;
    normals_ = o.normals_;
    tangents_ = o.tangents_;
    uv_ = o.uv_;
    uv2_ = o.uv2_;
    colors_ = o.colors_;
    subMeshes_ = o.subMeshes_;
    boneWeights_ = o.boneWeights_;
    bindPoses_ = o.bindPoses_;
    blendShapes_ = o.blendShapes_;
    bounds_ = o.bounds_;
    dynamic_ = o.dynamic_;
    Touch();
    return *this;
}

Mesh::~Mesh() = default;

// The name and the dynamic flag survive, so a mesh that is refilled often need not set them again.
// One empty sub-mesh remains, as after construction.
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    uv_.clear();
    uv2_.clear();
    colors_.clear();
    subMeshes_.assign(1, {});
    boneWeights_.clear();
    bindPoses_.clear();
    blendShapes_.clear();
    bounds_ = Bounds();
    Touch();
}

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    RecalculateBounds();
    Touch();
}
void Mesh::SetNormals(std::vector<Vector3> n) {
    normals_ = std::move(n);
    Touch();
}
void Mesh::SetTangents(std::vector<Vector4> t) {
    tangents_ = std::move(t);
    Touch();
}
void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Touch();
}
void Mesh::SetUV2(std::vector<Vector2> uv) {
    uv2_ = std::move(uv);
    Touch();
}
void Mesh::SetColors(std::vector<Color> c) {
    colors_ = std::move(c);
    Touch();
}

// Sub-meshes that stay within the count keep their triangles, added ones start empty, and those
// beyond it are dropped.
void Mesh::SetSubMeshCount(int count) {
    if (count < 1) count = 1;
    subMeshes_.resize(static_cast<size_t>(count));
    Touch();
}

// All checks run before anything is stored, so a rejected list leaves the old triangles in place.
// With 4 vertices, valid indices are 0 to 3.
bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        Log::Error("Mesh '{}': sub-mesh {} does not exist ({} sub-meshes)", name_, subMesh, SubMeshCount());
        return false;
    }
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh '{}': {} triangle indices is not a multiple of 3", name_, triangles.size());
        return false;
    }
    for (int i : triangles)
        if (i < 0 || i >= VertexCount()) {
            Log::Error("Mesh '{}': triangle index {} is out of range (vertex count {})", name_, i,
                       VertexCount());
            return false;
        }
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(triangles);
    Touch();
    return true;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    static const std::vector<int> empty;
    if (subMesh < 0 || subMesh >= SubMeshCount()) return empty;
    return subMeshes_[static_cast<size_t>(subMesh)];
}

// Lists are joined in sub-mesh order without offsets, since all sub-meshes index the same vertex
// array.
std::vector<int> Mesh::GetTriangles() const {
    if (subMeshes_.size() == 1) return subMeshes_[0];
    std::vector<int> all;
    for (auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

int Mesh::TriangleCount() const {
    size_t n = 0;
    for (auto& s : subMeshes_) n += s.size() / 3;
    return static_cast<int>(n);
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> w) {
    boneWeights_ = std::move(w);
    Touch();
}
void Mesh::SetBindPoses(std::vector<Matrix4x4> p) {
    bindPoses_ = std::move(p);
    Touch();
}

// Adds a frame to the named shape, creating the shape on first use. Normal and tangent deltas may
// be empty, but otherwise need one entry per vertex, as the vertex deltas do.
bool Mesh::AddBlendShapeFrame(const std::string& shapeName, float frameWeight,
                              std::vector<Vector3> deltaVertices, std::vector<Vector3> deltaNormals,
                              std::vector<Vector3> deltaTangents) {
    const size_t n = vertices_.size();
    if (deltaVertices.size() != n || (!deltaNormals.empty() && deltaNormals.size() != n) ||
        (!deltaTangents.empty() && deltaTangents.size() != n)) {
        Log::Error("Mesh '{}': blend shape '{}' needs one delta per vertex ({})", name_, shapeName, n);
        return false;
    }
    int index = GetBlendShapeIndex(shapeName);
    if (index < 0) {
        blendShapes_.push_back({shapeName, {}});
        index = BlendShapeCount() - 1;
    }
    auto& frames = blendShapes_[static_cast<size_t>(index)].frames;
    // Weights must strictly increase: after 50, a frame at 100 is accepted, but a second one at
    // 100 is refused. A newly created shape has no frames, so this check cannot fail and leave it
    // empty.
    if (!frames.empty() && frameWeight <= frames.back().weight) {
        Log::Error("Mesh '{}': blend shape '{}' frames must have increasing weights", name_, shapeName);
        return false;
    }
    frames.push_back(
        {frameWeight, std::move(deltaVertices), std::move(deltaNormals), std::move(deltaTangents)});
    Touch();
    return true;
}

int Mesh::GetBlendShapeIndex(const std::string& name) const {
    for (size_t i = 0; i < blendShapes_.size(); ++i)
        if (blendShapes_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string Mesh::GetBlendShapeName(int index) const {
    if (index < 0 || index >= BlendShapeCount()) return {};
    return blendShapes_[static_cast<size_t>(index)].name;
}

void Mesh::ClearBlendShapes() {
    blendShapes_.clear();
    Touch();
}

void Mesh::RecalculateNormals() {
    // In place: a mesh recalculated every step (a soft body) keeps its storage.
    auto& n = normals_;
    n.assign(vertices_.size(), Vector3::Zero());
    for (auto& tris : subMeshes_)
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            const int a = tris[i], b = tris[i + 1], c = tris[i + 2];
            // Clockwise from the front in a left-handed frame: Cross(b - a, c - a) points to the front.
            const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            // The cross product is left unnormalised: its length is twice the triangle's area, so
            // larger faces pull harder on a shared vertex's normal.
            n[a] += face;
            n[b] += face;
            n[c] += face;
        }
    for (auto& v : n) v = v.Normalized();
    Touch();
}

// Sums each triangle's uv directions at its corners, then makes each tangent perpendicular to the
// vertex normal. If normals or uv do not match the vertex count, the old tangents are cleared
// rather than left stale.
void Mesh::RecalculateTangents() {
    const size_t count = vertices_.size();
    if (normals_.size() != count || uv_.size() != count) {
        Log::Warning("Mesh '{}': tangents need normals and uv for every vertex", name_);
        tangents_.clear();
        Touch();
        return;
    }
    // One buffer serves both sums: the first half collects tangents, the second bitangents.
    tangentScratch_.assign(2 * count, Vector3::Zero());
    Vector3* tan = tangentScratch_.data();
    Vector3* bit = tan + count;
    for (auto& tris : subMeshes_)
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            const int a = tris[i], b = tris[i + 1], c = tris[i + 2];
            const Vector3 e1 = vertices_[b] - vertices_[a], e2 = vertices_[c] - vertices_[a];
            const Vector2 d1 = uv_[b] - uv_[a], d2 = uv_[c] - uv_[a];
            const float det = d1.x * d2.y - d2.x * d1.y;
            // A determinant near zero means the triangle has almost no area in uv space, so
            // dividing by it would give huge or infinite values.
            if (std::abs(det) < 1e-12f) continue;
            const float r = 1.0f / det;
            // Solves for the directions in which u and v grow. With uv (0, 0), (1, 0) and (0, 1),
            // det is 1, so t is e1 and bt is e2.
            const Vector3 t = (e1 * d2.y - e2 * d1.y) * r;
            const Vector3 bt = (e2 * d1.x - e1 * d2.x) * r;
            for (int v : {a, b, c}) {
                tan[v] += t;
                bit[v] += bt;
            }
        }
    tangents_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Vector3 n = normals_[i];
        // Removes the part of the summed tangent that lies along the normal, leaving it in the
        // surface plane.
        Vector3 t = (tan[i] - n * Vector3::Dot(n, tan[i])).Normalized();
        // The fallback crosses the normal with Up, or with Right when the normal is nearly
        // parallel to Up and that product would shrink towards zero.
        if (t == Vector3::Zero()) {
            // No uv gradient: any direction perpendicular to the normal will do.
            t = Vector3::Cross(n, std::abs(n.y) < 0.99f ? Vector3::Up() : Vector3::Right()).Normalized();
        }
        // The sign in w tells whether Cross(n, t) agrees with the summed bitangent; it is -1 where
        // the uv mapping is mirrored.
        const float w = Vector3::Dot(Vector3::Cross(n, t), bit[i]) < 0.0f ? -1.0f : 1.0f;
        tangents_[i] = Vector4(t, w);
    }
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from the first vertex rather than the origin keeps the box tight for a mesh that
    // lies away from zero.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const auto& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

}  // namespace engine
