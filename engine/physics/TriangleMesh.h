#pragma once
// The triangles of a mesh collider in its local space, with a bounding-volume tree for ray casts.
// The tree is built lazily: a mesh that is replaced every step and cast a few times is searched
// triangle by triangle, and only a mesh cast many times since its last change pays for a tree.
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class TriangleMesh {
public:
    struct Hit {
        float t = 0;         // ray parameter: origin + t * direction
        int triangle = -1;   // index into the triangle list (indices / 3)
        float u = 0, v = 0;  // weights of the second and third vertex
        Vector3 normal;      // face normal, not normalised, on the side the ray came from when two-sided
    };

    // Three indices per triangle, each into vertices; uvs are optional (empty, or one per vertex).
    // Bad data (a count that is not a multiple of 3, an index out of range, a uv count mismatch) is
    // logged and leaves the mesh empty (or without uvs).
    bool Set(std::vector<Vector3> vertices, std::vector<int> indices, std::vector<Vector2> uvs = {});
    void Clear();

    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    bool HasUvs() const { return !uvs_.empty(); }
    Vector2 Uv(int triangle, float u, float v) const;
    const Bounds& GetBounds() const { return bounds_; }
    // Changes whenever the triangles are replaced.
    unsigned Version() const { return version_; }

    // Nearest hit with 0 <= t <= maxT; the direction need not be unit length. Back faces (seen from
    // the side opposite to the clockwise winding's normal) are skipped unless hitBackfaces is set.
    bool Raycast(Vector3 origin, Vector3 direction, float maxT, bool hitBackfaces, Hit& hit) const;
    bool RaycastBruteForce(Vector3 origin, Vector3 direction, float maxT, bool hitBackfaces, Hit& hit) const;
    bool RaycastTree(Vector3 origin, Vector3 direction, float maxT, bool hitBackfaces, Hit& hit) const;
    bool HasTree() const { return !nodes_.empty(); }

    // Casts since the last change after which the tree is built.
    static constexpr int kCastsBeforeTree = 8;

private:
    struct Node {
        float lo[3], hi[3];
        int first;  // leaf: first entry of order_; inner: index of the left child (right is left + 1)
        int count;  // leaf: number of triangles; inner: 0
    };

    void BuildTree() const;
    void BuildNode(int self, int first, int count, int depth, const std::vector<float>& boxes) const;
    bool TestTriangle(int tri, const Vector3& o, const Vector3& d, bool hitBackfaces, float& bestT,
                      Hit& hit) const;

    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    std::vector<Vector2> uvs_;
    Bounds bounds_;
    unsigned version_ = 0;
    mutable std::vector<Node> nodes_;
    mutable std::vector<int> order_;
    mutable int castsSinceChange_ = 0;
};

}  // namespace engine
