#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshGenerator.h"

namespace engine {
namespace {

TEST(MeshGeneratorTest, ShapesAreClosedOutwardFacingAndSized) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Mesh>()> make;
        Vector3 size;
        bool flat;  // every face normal equals its vertex normals
    };
    const std::vector<Case> cases = {
        {"sphere", [] { return MeshGenerator::Sphere(0.5f, 24, 12); }, {1, 1, 1}, false},
        {"icosphere", [] { return MeshGenerator::Icosphere(2.0f, 2); }, {4, 4, 4}, false},
        {"box",
         [] {
             return MeshGenerator::Box({1, 2, 3});
         },
         {1, 2, 3},
         true},
        {"quad", [] { return MeshGenerator::Quad(2, 1); }, {2, 1, 0}, true},
        {"plane", [] { return MeshGenerator::Plane(4, 6, 3); }, {4, 0, 6}, true},
        {"cylinder", [] { return MeshGenerator::Cylinder(0.5f, 2, 16); }, {1, 2, 1}, false},
    };
    for (const auto& c : cases) {
        auto m = c.make();
        const auto& v = m->GetVertices();
        const auto& n = m->GetNormals();
        ASSERT_EQ(n.size(), v.size()) << c.name;
        ASSERT_EQ(m->GetUV().size(), v.size()) << c.name;
        ASSERT_EQ(m->GetTangents().size(), v.size()) << c.name;
        ASSERT_GT(m->TriangleCount(), 0) << c.name;
        const Vector3 size = m->GetBounds().Size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f) << c.name;
        EXPECT_NEAR(size.y, c.size.y, 1e-3f) << c.name;
        EXPECT_NEAR(size.z, c.size.z, 1e-3f) << c.name;
        // Clockwise from the front: the winding's normal agrees with the vertex normals.
        const auto& t = m->GetTriangles(0);
        for (size_t i = 0; i < t.size(); i += 3) {
            const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).Normalized();
            const Vector3 avg = (n[t[i]] + n[t[i + 1]] + n[t[i + 2]]).Normalized();
            ASSERT_GT(Vector3::Dot(face, avg), c.flat ? 0.999f : 0.5f) << c.name << " triangle " << i / 3;
        }
        for (size_t i = 0; i < v.size(); ++i)
            ASSERT_NEAR(Vector3::Dot(Vector3(m->GetTangents()[i]), n[i]), 0.0f, 1e-3f)
                << c.name << " tangent " << i;
    }
    EXPECT_EQ(MeshGenerator::Icosphere(1, 3)->VertexCount(), 642);
}

TEST(MeshTest, RecalculatedNormalsAndTangentsMatchTheGeometry) {
    auto ico = MeshGenerator::Icosphere(1.0f, 3);
    ico->SetNormals({});
    ico->RecalculateNormals();
    for (size_t i = 0; i < ico->GetVertices().size(); ++i)
        ASSERT_GT(Vector3::Dot(ico->GetNormals()[i], ico->GetVertices()[i].Normalized()), 0.995f) << i;

    auto quad = MeshGenerator::Quad(1, 1);
    quad->RecalculateNormals();
    quad->RecalculateTangents();
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(quad->GetNormals()[i].z, -1.0f, 1e-5f);
        EXPECT_NEAR(quad->GetTangents()[i].x, 1.0f, 1e-5f) << "tangent follows +u";
        // Bitangent (cross(normal, tangent) * w) follows +v, which is +y.
        const Vector4 t = quad->GetTangents()[i];
        EXPECT_NEAR((Vector3::Cross(quad->GetNormals()[i], Vector3(t)) * t.w).y, 1.0f, 1e-5f);
    }

    Log::Capture log;
    Mesh noUv;
    noUv.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    noUv.SetTriangles({0, 1, 2});
    noUv.RecalculateNormals();
    noUv.RecalculateTangents();
    EXPECT_TRUE(noUv.GetTangents().empty());
    EXPECT_EQ(log.Count("warning"), 1);
}

TEST(MeshTest, BadTrianglesAndBlendShapesAreRejectedKeepingTheOldData) {
    Log::Capture log;
    Mesh m("tri");
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    ASSERT_TRUE(m.SetTriangles({0, 1, 2}));
    const auto version = m.Version();
    EXPECT_FALSE(m.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(m.SetTriangles({0, 1}));
    EXPECT_FALSE(m.SetTriangles({0, 1, 2}, 4));
    EXPECT_FALSE(m.AddBlendShapeFrame("short", 100, {{0, 0, 0}}));
    ASSERT_TRUE(m.AddBlendShapeFrame("s", 50, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
    EXPECT_FALSE(m.AddBlendShapeFrame("s", 50, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}})) << "weights must increase";
    EXPECT_EQ(log.Count("error"), 5);
    EXPECT_EQ(m.GetTriangles(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m.BlendShapeCount(), 1);
    EXPECT_EQ(m.GetBlendShapeIndex("s"), 0);
    EXPECT_EQ(m.GetBlendShapeIndex("nope"), -1);
    EXPECT_GT(m.Version(), version);
}

TEST(MeshTest, CopiesAreIndependentAndSubMeshesConcatenate) {
    Mesh m;
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
    m.SetSubMeshCount(2);
    m.SetTriangles({0, 1, 2}, 0);
    m.SetTriangles({2, 1, 3}, 1);
    EXPECT_EQ(m.GetTriangles(), (std::vector<int>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(m.TriangleCount(), 2);

    auto copy = std::make_shared<Mesh>(m);
    EXPECT_NE(copy->Id(), m.Id());
    copy->SetVertices({{5, 5, 5}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
    EXPECT_EQ(m.GetVertices()[0], Vector3(0, 0, 0));
    EXPECT_EQ(copy->GetBounds().Max(), Vector3(5, 5, 5)) << "setting vertices refreshes the bounds";
    auto token = copy->AliveToken();
    copy.reset();
    EXPECT_TRUE(token.expired()) << "GPU caches learn the mesh is gone";
}

}  // namespace
}  // namespace engine
