/*
 * Checks the mesh's two ray searches against each other, then the moment the tree appears and the
 * handling of bad input. The brute-force search serves as the reference, since it involves neither
 * boxes nor traversal order. RaycastTree is called directly where the tree itself is under test,
 * and Raycast where the choice between the two matters.
 */
#include "engine/physics/TriangleMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A bumpy closed sphere, wound clockwise seen from outside, so rays from outside meet front faces.
TriangleMesh BumpySphere(int rings, int segments) {
    // Each ring has segments + 1 vertices: the last repeats the position of the first, so the
    // index arithmetic needs no wrap-around at the seam.
    std::vector<Vector3> v;
    std::vector<int> idx;
    for (int r = 0; r <= rings; ++r) {
        const float theta = Mathf::PI * r / rings;
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2 * Mathf::PI * s / segments;
            const float radius = 1.0f + 0.1f * std::sin(5 * phi) * std::sin(3 * theta);
            v.push_back({radius * std::sin(theta) * std::cos(phi), radius * std::cos(theta),
                         radius * std::sin(theta) * std::sin(phi)});
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // a and b are neighbours on adjacent rings. With 8 segments, r = 1 and s = 2 give a =
            // 11 and b = 20, hence triangles (11, 12, 20) and (12, 21, 20). On the top ring a and
            // a + 1 coincide, so the first triangle has no area and is never hit.
            const int a = r * (segments + 1) + s, b = a + segments + 1;
            idx.insert(idx.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    TriangleMesh m;
    m.Set(std::move(v), std::move(idx));
    return m;
}

TEST(TriangleMesh, TreeAgreesWithTriangleByTriangleSearch) {
    const TriangleMesh mesh = BumpySphere(24, 40);
    // The fixed seed repeats the same sequence of numbers on each run.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        const Vector3 origin = Vector3(u(rng), u(rng), u(rng)).Normalized() * 3.0f;
        const Vector3 target(u(rng) * 0.8f, u(rng) * 0.8f, u(rng) * 0.8f);
        // The factor lies between 0.5 and 2.5, so t is not a distance; both searches must measure
        // it in units of this direction.
        const Vector3 dir = (target - origin) * (0.5f + (u(rng) + 1.0f));  // not unit length
        for (bool backfaces : {false, true}) {
            TriangleMesh::Hit a, b;
            const bool ha = mesh.RaycastBruteForce(origin, dir, Mathf::Infinity, backfaces, a);
            const bool hb = mesh.RaycastTree(origin, dir, Mathf::Infinity, backfaces, b);
            ASSERT_EQ(ha, hb) << "ray " << i;
            if (!ha) continue;
            ++hits;
            EXPECT_EQ(a.triangle, b.triangle) << "ray " << i;
            EXPECT_NEAR(a.t, b.t, 1e-6f) << "ray " << i;
        }
    }
    // 300 rays, each cast with and without back faces, make 600 casts. The bound also stops the
    // test from passing on misses alone.
    EXPECT_GT(hits, 500);  // nearly every ray aims inside the sphere
}

TEST(TriangleMesh, CoincidentTrianglesGiveTheLowestIndexEitherWay) {
    // Identical centroids leave nothing to split on; ties must still resolve the same way.
    std::vector<Vector3> v;
    std::vector<int> idx;
    // 100 copies exceed the leaf size, so the build has to go through the median split.
    for (int i = 0; i < 100; ++i) {
        v.insert(v.end(), {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}});
        idx.insert(idx.end(), {3 * i, 3 * i + 1, 3 * i + 2});
    }
    TriangleMesh mesh;
    mesh.Set(v, idx);
    TriangleMesh::Hit a, b;
    ASSERT_TRUE(mesh.RaycastBruteForce({-0.5f, 0.5f, -1}, {0, 0, 1}, 10, false, a));
    ASSERT_TRUE(mesh.RaycastTree({-0.5f, 0.5f, -1}, {0, 0, 1}, 10, false, b));
    EXPECT_EQ(a.triangle, 0);
    EXPECT_EQ(b.triangle, 0);
    // The triangles lie at t = 1, past the limit of 0.5.
    EXPECT_FALSE(mesh.RaycastTree({-0.5f, 0.5f, -1}, {0, 0, 1}, 0.5f, false, b));  // beyond maxT
}

TEST(TriangleMesh, TreeIsBuiltOnlyAfterRepeatedCastsOfTheSameTriangles) {
    TriangleMesh mesh = BumpySphere(8, 8);
    TriangleMesh::Hit hit;
    // Seven casts, one short of the threshold; the next one builds the tree.
    for (int i = 1; i < TriangleMesh::kCastsBeforeTree; ++i)
        mesh.Raycast({0, 0, -5}, {0, 0, 1}, 100, false, hit);
    EXPECT_FALSE(mesh.HasTree());
    EXPECT_TRUE(mesh.Raycast({0, 0, -5}, {0, 0, 1}, 100, false, hit));
    EXPECT_TRUE(mesh.HasTree());
    const TriangleMesh fresh = BumpySphere(8, 8);
    // The same triangles again: replacing them drops the tree even though the data is equal.
    mesh.Set(fresh.Vertices(), fresh.Indices());
    EXPECT_FALSE(mesh.HasTree());
}

TEST(TriangleMesh, BadDataIsLoggedAndLeavesAnEmptyMesh) {
    struct Case {
        const char* name;
        std::vector<int> indices;
        std::vector<Vector2> uvs;
        bool accepted;
        int triangles;
        bool uvsKept;
        bool logs;
    };
    // The mesh below has three vertices, so 3 is the first index out of range. Only the uv
    // mismatch is both accepted and logged.
    const std::vector<Case> cases = {
        {"good", {0, 1, 2}, {{0, 0}, {0, 1}, {1, 1}}, true, 1, true, false},
        {"index out of range", {0, 1, 3}, {}, false, 0, false, true},
        {"negative index", {0, -1, 2}, {}, false, 0, false, true},
        {"not whole triangles", {0, 1, 2, 0}, {}, false, 0, false, true},
        {"uv count mismatch", {0, 1, 2}, {{0, 0}}, true, 1, false, true},
    };
    for (const auto& c : cases) {
        Log::Capture log;
        TriangleMesh m;
        EXPECT_EQ(m.Set({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}, c.indices, c.uvs), c.accepted) << c.name;
        EXPECT_EQ(m.TriangleCount(), c.triangles) << c.name;
        EXPECT_EQ(m.HasUvs(), c.uvsKept) << c.name;
        EXPECT_EQ(log.Count("error") + log.Count("warning") > 0, c.logs) << c.name;
    }
}

}  // namespace
}  // namespace engine
