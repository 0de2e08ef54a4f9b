/*
 * Stores a triangle mesh and finds the nearest triangle along a ray, by testing them one after
 * another or through a tree of boxes. Set replaces the data through Clear, which also drops the
 * tree and restarts the cast count that Raycast uses to decide when building one pays off. Both
 * searches share TestTriangle and its tie rule, so they can agree on the triangle they report. The
 * tree never moves triangles: it permutes order_, whose ranges the leaves refer to, so a reported
 * index is always one into the caller's list.
 */
#include "engine/physics/TriangleMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Also the mesh size up to which Raycast does not build a tree, since the root would be a single
// leaf.
constexpr int kLeafSize = 4;
// Sizes the traversal stack; from half this depth on, BuildNode splits by count alone.
constexpr int kMaxDepth = 64;

// Slab test of the ray against a node's box, with precomputed reciprocal directions.
bool HitsBox(const float lo[3], const float hi[3], const float o[3], const float inv[3], float maxT,
             float& tNear) {
    // The ray's interval starts as [0, maxT] and each axis narrows it. Starting at 0 drops boxes
    // behind the origin and gives tNear = 0 when the origin is inside. On one axis, a slab from 1
    // to 3 seen from 0 with direction 2 (inv 0.5) is crossed from t = 0.5 to 1.5.
    float t0 = 0.0f, t1 = maxT;
    for (int i = 0; i < 3; ++i) {
        float a = (lo[i] - o[i]) * inv[i];
        float b = (hi[i] - o[i]) * inv[i];
        // A negative direction meets the high side first.
        if (a > b) std::swap(a, b);
        // NaN from 0 * inf (origin on a slab plane of a parallel ray) must not reject the box.
        if (!(a <= t1) && !std::isnan(a)) return false;
        if (a > t0) t0 = a;
        if (b < t1) t1 = b;
        if (t0 > t1) return false;
    }
    tNear = t0;
    return true;
}

}  // namespace

bool TriangleMesh::Set(std::vector<Vector3> vertices, std::vector<int> indices, std::vector<Vector2> uvs) {
    // Clearing before the checks means a rejected call leaves the mesh empty, not with its former
    // triangles, and the version changes even then.
    Clear();
    if (indices.size() % 3 != 0) {
        Log::Error("mesh collider: {} indices is not a whole number of triangles; the mesh is left empty",
                   indices.size());
        return false;
    }
    const int n = static_cast<int>(vertices.size());
    // The searches index vertices_ without a range check, so they depend on this loop.
    for (int index : indices)
        if (index < 0 || index >= n) {
            Log::Error("mesh collider: index {} is outside the {} vertices; the mesh is left empty", index,
                       n);
            return false;
        }
    // Mismatched uvs cost only the uvs: the triangles are still accepted and the call returns
    // true.
    if (!uvs.empty() && uvs.size() != vertices.size()) {
        Log::Warning("mesh collider: {} uvs for {} vertices; texture coordinates are ignored", uvs.size(), n);
        uvs.clear();
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    uvs_ = std::move(uvs);
    if (!vertices_.empty()) {
        // Seeded with a vertex because growing the default box could take in a point the mesh does
        // not touch. Vertices that no triangle uses count as well.
        bounds_ = Bounds(vertices_[0], Vector3::Zero());
        for (const Vector3& v : vertices_) bounds_.Encapsulate(v);
    }
    return true;
}

void TriangleMesh::Clear() {
    vertices_.clear();
    indices_.clear();
    uvs_.clear();
    bounds_ = Bounds();
    // An empty nodes_ is what marks the tree as not built, so stale boxes cannot outlive the
    // triangles they enclose.
    nodes_.clear();
    order_.clear();
    castsSinceChange_ = 0;
    ++version_;
}

Vector2 TriangleMesh::Uv(int triangle, float u, float v) const {
    // The range check also covers the -1 of a Hit that was never filled in.
    if (uvs_.empty() || triangle < 0 || triangle >= TriangleCount()) return Vector2::Zero();
    const int* idx = &indices_[static_cast<size_t>(triangle) * 3];
    // The first vertex gets the remaining weight: u = 0.25 and v = 0.5 leave it 0.25.
    return uvs_[idx[0]] * (1.0f - u - v) + uvs_[idx[1]] * u + uvs_[idx[2]] * v;
}

// Forced inline: as a call it costs several times the test itself.
[[gnu::always_inline]] inline bool TriangleMesh::TestTriangle(int tri, const Vector3& o, const Vector3& d,
                                                              bool hitBackfaces, float& bestT,
                                                              Hit& hit) const {
    // Moller-Trumbore. The geometric normal Cross(b - a, c - a) faces the side from which the
    // triangle is seen clockwise; a ray travelling along it sees the back.
    const int* idx = &indices_[static_cast<size_t>(tri) * 3];
    // Example: a = (-1, -1, 0), b = (-1, 1, 0), c = (1, 1, 0), with a ray from (-0.5, 0.5, -1)
    // along (0, 0, 1). det is 4, u is 0.5, v is 0.25 and t is 1, and the weights 0.25, 0.5, 0.25
    // lead back to (-0.5, 0.5, 0).
    const Vector3 a = vertices_[idx[0]], b = vertices_[idx[1]], c = vertices_[idx[2]];
    const Vector3 e1 = b - a, e2 = c - a;
    const Vector3 p = Vector3::Cross(d, e2);
    const float det = Vector3::Dot(e1, p);
    // det = -Dot(d, normal): positive when the ray meets the front face.
    if (hitBackfaces ? std::abs(det) < 1e-12f : det < 1e-12f) return false;
    // A ray parallel to the plane, or a triangle without area, has det near 0 and has been
    // rejected before this division.
    const float invDet = 1.0f / det;
    const Vector3 s = o - a;
    const float u = Vector3::Dot(s, p) * invDet;
    if (u < 0.0f || u > 1.0f) return false;
    const Vector3 q = Vector3::Cross(s, e1);
    const float v = Vector3::Dot(d, q) * invDet;
    if (v < 0.0f || u + v > 1.0f) return false;
    const float t = Vector3::Dot(e2, q) * invDet;
    // t equal to bestT passes, so a hit exactly at maxT counts and the tie rule below gets to see
    // equal distances.
    if (t < 0.0f || t > bestT) return false;
    // The tree visits triangles in leaf order, not index order; without this rule its answer for
    // coincident triangles would depend on how the tree was split.
    if (t == bestT && hit.triangle >= 0 && tri > hit.triangle) return false;  // ties go to the lower index
    bestT = t;
    hit.t = t;
    hit.triangle = tri;
    hit.u = u;
    hit.v = v;
    const Vector3 n = Vector3::Cross(e1, e2);
    // Turned towards the ray's origin when a back face was hit.
    hit.normal = det > 0.0f ? n : -n;
    return true;
}

bool TriangleMesh::Raycast(Vector3 origin, Vector3 direction, float maxT, bool hitBackfaces, Hit& hit) const {
    if (indices_.empty()) return false;
    // The count rises only while there is no tree, and the eighth cast after a change builds the
    // tree and already uses it. This works in a const method because the tree and the count are
    // mutable.
    if (nodes_.empty() && ++castsSinceChange_ >= kCastsBeforeTree && TriangleCount() > kLeafSize) BuildTree();
    return nodes_.empty() ? RaycastBruteForce(origin, direction, maxT, hitBackfaces, hit)
                          : RaycastTree(origin, direction, maxT, hitBackfaces, hit);
}

bool TriangleMesh::RaycastBruteForce(Vector3 origin, Vector3 direction, float maxT, bool hitBackfaces,
                                     Hit& hit) const {
    // Rejects NaN as well as negative limits.
    if (!(maxT >= 0.0f)) return false;
    float best = maxT;
    // A local result keeps the caller's `hit` unchanged on a miss, and keeps an old triangle index
    // in it from entering the tie rule.
    Hit found;
    bool any = false;
    const int n = TriangleCount();
    for (int i = 0; i < n; ++i) any |= TestTriangle(i, origin, direction, hitBackfaces, best, found);
    if (any) hit = found;
    return any;
}

bool TriangleMesh::RaycastTree(Vector3 origin, Vector3 direction, float maxT, bool hitBackfaces,
                               Hit& hit) const {
    if (indices_.empty() || !(maxT >= 0.0f)) return false;
    // A direct call builds the tree at once, whatever the cast count or mesh size.
    if (nodes_.empty()) BuildTree();
    const float o[3] = {origin.x, origin.y, origin.z};
    const float inv[3] = {1.0f / direction.x, 1.0f / direction.y, 1.0f / direction.z};
    float best = maxT;
    Hit found;
    bool any = false;
    struct Entry {
        int node;
        float tNear;
    };
    // Each step down leaves at most one sibling waiting, so the depth of the tree bounds the
    // number of entries.
    Entry stack[kMaxDepth * 2 + 2];
    int top = 0;
    float t0;
    if (!HitsBox(nodes_[0].lo, nodes_[0].hi, o, inv, best, t0)) return false;
    stack[top++] = {0, t0};
    while (top > 0) {
        const Entry e = stack[--top];
        // `best` may have shrunk since this entry was pushed. Equal distances are still searched,
        // as the box may hold a lower index at the same t.
        if (e.tNear > best) continue;
        const Node& node = nodes_[e.node];
        if (node.count > 0) {
            for (int i = 0; i < node.count; ++i)
                any |= TestTriangle(order_[node.first + i], origin, direction, hitBackfaces, best, found);
            continue;
        }
        float tl, tr;
        const bool hl = HitsBox(nodes_[node.first].lo, nodes_[node.first].hi, o, inv, best, tl);
        const bool hr = HitsBox(nodes_[node.first + 1].lo, nodes_[node.first + 1].hi, o, inv, best, tr);
        // Nearer child on top, so it is searched first and shrinks `best` for the other.
        if (hl && hr) {
            if (tl <= tr) {
                stack[top++] = {node.first + 1, tr};
                stack[top++] = {node.first, tl};
            } else {
                stack[top++] = {node.first, tl};
                stack[top++] = {node.first + 1, tr};
            }
        } else if (hl) {
            stack[top++] = {node.first, tl};
        } else if (hr) {
            stack[top++] = {node.first + 1, tr};
        }
    }
    if (any) hit = found;
    return any;
}

void TriangleMesh::BuildTree() const {
    const int n = TriangleCount();
    order_.resize(static_cast<size_t>(n));
    // Per triangle: its box (lo xyz, hi xyz) and centroid, so each level of the build reads 9 floats.
    std::vector<float> boxes(static_cast<size_t>(n) * 9);
    // boxes stays indexed by triangle number throughout the build; only order_ is rearranged.
    for (int i = 0; i < n; ++i) {
        order_[static_cast<size_t>(i)] = i;
        const int* idx = &indices_[static_cast<size_t>(i) * 3];
        const Vector3 &a = vertices_[idx[0]], &b = vertices_[idx[1]], &c = vertices_[idx[2]];
        float* box = &boxes[static_cast<size_t>(i) * 9];
        const Vector3 lo = Vector3::Min(a, Vector3::Min(b, c)), hi = Vector3::Max(a, Vector3::Max(b, c));
        const Vector3 mid = (a + b + c) / 3.0f;
        const float values[9] = {lo.x, lo.y, lo.z, hi.x, hi.y, hi.z, mid.x, mid.y, mid.z};
        std::copy(values, values + 9, box);
    }
    nodes_.clear();
    nodes_.reserve(static_cast<size_t>(4 * (n / kLeafSize + 1)));
    nodes_.push_back({});
    BuildNode(0, 0, n, 0, boxes);
}

void TriangleMesh::BuildNode(int self, int first, int count, int depth,
                             const std::vector<float>& boxes) const {
    constexpr float big = std::numeric_limits<float>::max();
    float lx = big, ly = big, lz = big, hx = -big, hy = -big, hz = -big;
    float cx0 = big, cy0 = big, cz0 = big, cx1 = -big, cy1 = -big, cz1 = -big;
    for (int i = first; i < first + count; ++i) {
        // The node's box comes from whole triangles, so it encloses them, while the split below
        // looks only at the spread of centroids.
        const float* b = &boxes[static_cast<size_t>(order_[static_cast<size_t>(i)]) * 9];
        lx = std::min(lx, b[0]), ly = std::min(ly, b[1]), lz = std::min(lz, b[2]);
        hx = std::max(hx, b[3]), hy = std::max(hy, b[4]), hz = std::max(hz, b[5]);
        cx0 = std::min(cx0, b[6]), cy0 = std::min(cy0, b[7]), cz0 = std::min(cz0, b[8]);
        cx1 = std::max(cx1, b[6]), cy1 = std::max(cy1, b[7]), cz1 = std::max(cz1, b[8]);
    }
    {
        // The reference is confined to this block, before push_back can move the nodes.
        Node& node = nodes_[static_cast<size_t>(self)];
        node.lo[0] = lx, node.lo[1] = ly, node.lo[2] = lz;
        node.hi[0] = hx, node.hi[1] = hy, node.hi[2] = hz;
        if (count <= kLeafSize) {
            node.first = first;
            node.count = count;
            return;
        }
    }
    const float extent[3] = {cx1 - cx0, cy1 - cy0, cz1 - cz0};
    const float start[3] = {cx0, cy0, cz0};
    int axis = 0;
    for (int a = 1; a < 3; ++a)
        if (extent[a] > extent[axis]) axis = a;
    // Centroids sit at offsets 6 to 8 of each group of nine, so key(2) on axis 1 reads boxes[2 * 9
    // + 7], element 25.
    const float* centroid = boxes.data() + 6 + axis;
    auto key = [centroid](int tri) { return centroid[static_cast<size_t>(tri) * 9]; };
    // Split at the middle of the centroids, which is one pass; fall back to the median (balanced, so
    // the depth stays within the traversal stack) when that leaves a side empty or the tree is deep.
    auto begin = order_.begin() + first, end = begin + count;
    // Centroids from 0 to 10 split at 5. If they all coincide, none is below the middle, half is 0
    // and the median takes over.
    const float middle = start[axis] + extent[axis] * 0.5f;
    int half =
        static_cast<int>(std::partition(begin, end, [&](int tri) { return key(tri) < middle; }) - begin);
    if (half == 0 || half == count || depth >= kMaxDepth / 2) {
        // count is above kLeafSize here, so both halves are non-empty and the recursion ends.
        half = count / 2;
        std::nth_element(begin, begin + half, end, [&](int x, int y) { return key(x) < key(y); });
    }
    // Children are allocated as a pair; nodes_ may grow below, so it is only ever indexed.
    const int left = static_cast<int>(nodes_.size());
    nodes_[static_cast<size_t>(self)].first = left;
    nodes_[static_cast<size_t>(self)].count = 0;
    nodes_.push_back({});
    nodes_.push_back({});
    // The children own adjacent ranges of order_, so partitioning one never disturbs the other.
    BuildNode(left, first, half, depth + 1, boxes);
    BuildNode(left + 1, first + half, count - half, depth + 1, boxes);
}

}  // namespace engine
