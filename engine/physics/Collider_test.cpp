/*
 * Casts rays at single colliders and compares the point, normal and distance of the hit with
 * literal expected values. The convex shapes go through a shared table driver, while meshes have a
 * table of their own because they also report a triangle index and depend on the back-face
 * setting. Further tests change a collider between casts, by replacing triangles, deforming a
 * shared mesh or switching it off and on, and expect the next query to follow. The last two cover
 * bounds and bad shape values. A TestApp has to exist before a collider is made, because enabling
 * one registers it with the current app's PhysicsWorld.
 */
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// Compares component by component within 1e-4, so a failure shows which axis is off; the label in
// what tells which table row it came from.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// One row of a convex-shape table. The collider is given as a factory rather than a pointer
// because it has to be created inside the app that RunCases starts for that row. Point, normal and
// distance are read only when hits is true, so rows that miss leave them empty.
struct RayCase {
    std::string name;
    std::function<Collider*()> make;
    Ray ray;
    float maxDistance;
    bool hits;
    Vector3 point;
    Vector3 normal;
    float distance;
};

void RunCases(const std::vector<RayCase>& cases) {
    for (const auto& c : cases) {
        // A new app per row keeps the colliders of earlier rows out of this one; it is declared
        // before make runs because the collider needs a current app.
        testing::TestApp app;
        Collider* collider = c.make();
        RaycastHit hit;
        const bool hit1 = collider->Raycast(c.ray, hit, c.maxDistance);
        // A wrong hit or miss ends the whole table here, since the values below would mean
        // nothing; the later checks only record a failure and go on.
        ASSERT_EQ(hit1, c.hits) << c.name;
        if (!c.hits) continue;
        ExpectNear(hit.point, c.point, c.name + ": point");
        ExpectNear(hit.normal, c.normal, c.name + ": normal");
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
        EXPECT_EQ(hit.collider, collider) << c.name;
        // Convex shapes have no triangles, and -1 marks that.
        EXPECT_EQ(hit.triangleIndex, -1) << c.name;
    }
}

// Creates an object with one collider of type T. The pose and scale are set before the component
// is added, so the collider is enabled at its final place.
template <class T>
T* Make(Vector3 position = {}, Quaternion rotation = {}, Vector3 scale = Vector3::One()) {
    GameObject* go = GameObject::Create("shape");
    go->GetTransform()->SetPosition(position);
    go->GetTransform()->SetRotation(rotation);
    go->GetTransform()->SetLocalScale(scale);
    return go->AddComponent<T>();
}

TEST(ColliderRaycast, Box) {
    const float inf = Mathf::Infinity;
    // The sine and cosine of 45 degrees, for the turned box below.
    const float s = 0.70710678f;
    auto unit = [] { return Make<BoxCollider>(); };
    // The default box has faces 0.5 from its centre, so a ray from z = -5 meets the front at 5 -
    // 0.5 = 4.5. The two max distance rows bracket that value: 4.4 misses, while exactly 4.5 still
    // hits because the limit is inclusive.
    RunCases({
        {"front face", unit, Ray({0, 0, -5}, {0, 0, 1}), inf, true, {0, 0, -0.5f}, {0, 0, -1}, 4.5f},
        {"side face, off centre",
         unit,
         Ray({3, 0.25f, 0}, {-1, 0, 0}),
         inf,
         true,
         {0.5f, 0.25f, 0},
         {1, 0, 0},
         2.5f},
        {"pointing away", unit, Ray({0, 0, -5}, {0, 0, -1}), inf, false, {}, {}, 0},
        {"passing beside", unit, Ray({2, 0, -5}, {0, 0, 1}), inf, false, {}, {}, 0},
        {"starting inside", unit, Ray({0.1f, 0, 0}, {0, 0, 1}), inf, false, {}, {}, 0},
        {"beyond max distance", unit, Ray({0, 0, -5}, {0, 0, 1}), 4.4f, false, {}, {}, 0},
        {"at max distance", unit, Ray({0, 0, -5}, {0, 0, 1}), 4.5f, true, {0, 0, -0.5f}, {0, 0, -1}, 4.5f},
        {"centre and size",
         [] {
             // The local centre lifts the box to (1, 1, 0) and the size gives half extents of 1,
             // so its top is at y = 2 and a ray from y = 5 travels 3.
             auto* b = Make<BoxCollider>({1, 0, 0});
             b->SetCenter({0, 1, 0});
             b->SetSize({2, 2, 2});
             return b;
         },
         Ray({1, 5, 0}, {0, -1, 0}),
         inf,
         true,
         {1, 2, 0},
         {0, 1, 0},
         3.0f},
        // Stretched 2x along its own x, then turned 45 degrees about y: the ray meets the -z face.
        {"turned and scaled",
         [] {
             // The turned -z face has the normal (-s, 0, -s) and lies 0.5 from the centre. Along
             // the x axis that plane is met at x = -0.5 / s = -s, hence the distance 5 - s.
             return Make<BoxCollider>({}, Quaternion::Euler(0, 45, 0), {2, 1, 1});
         },
         Ray({-5, 0, 0}, {1, 0, 0}),
         inf,
         true,
         {-s, 0, 0},
         {-s, 0, -s},
         5.0f - s},
        {"scaled by a parent",
         [] {
             // The child has no scale of its own; the parent's factor of 2 in y raises the top
             // face from 0.5 to 1, so the ray travels 5 - 1 = 4.
             GameObject* parent = GameObject::Create("parent");
             parent->GetTransform()->SetLocalScale({1, 2, 1});
             return GameObject::Create("child", parent->GetTransform())->AddComponent<BoxCollider>();
         },
         Ray({0, 5, 0}, {0, -1, 0}),
         inf,
         true,
         {0, 1, 0},
         {0, 1, 0},
         4.0f},
    });
}

// Covers how scale acts on a sphere's radius and on its centre offset, along with rays that miss,
// start inside or meet the surface at a slant.
TEST(ColliderRaycast, Sphere) {
    const float inf = Mathf::Infinity;
    // Non-uniform scale keeps a sphere, sized by the largest axis: radius 0.5 * 3.
    auto stretched = [] { return Make<SphereCollider>({}, {}, {1, 3, 2}); };
    // With a radius of 1.5, the ray at x = 1.6 passes 0.1 outside, and the origin (0, 1, 0) counts
    // as inside although it would be outside an unscaled sphere. In the last row the radius is 0.5
    // and the ray runs 0.3 above the centre, so it enters at x = -sqrt(0.25 - 0.09) = -0.4, and
    // dividing the offset by the radius gives the normal (-0.8, 0.6, 0).
    RunCases({
        {"largest scale axis sets the radius",
         stretched,
         Ray({0, 0, -5}, {0, 0, 1}),
         inf,
         true,
         {0, 0, -1.5f},
         {0, 0, -1},
         3.5f},
        {"tangent ray misses", stretched, Ray({1.6f, 0, -5}, {0, 0, 1}), inf, false, {}, {}, 0},
        {"starting inside", stretched, Ray({0, 1, 0}, {0, 0, 1}), inf, false, {}, {}, 0},
        {"sphere behind the ray", stretched, Ray({0, 0, 5}, {0, 0, 1}), inf, false, {}, {}, 0},
        {"offset centre is scaled too",
         [] {
             // Scale 2 moves the local centre (0, 1, 0) to 2 above the object, at (1, 2, 0), and
             // makes the radius 1, so the ray from z = -5 stops at z = -1 after 4.
             auto* s = Make<SphereCollider>({1, 0, 0}, {}, {2, 2, 2});
             s->SetCenter({0, 1, 0});
             return s;
         },
         Ray({1, 2, -5}, {0, 0, 1}),
         inf,
         true,
         {1, 2, -1},
         {0, 0, -1},
         4.0f},
        {"glancing off the top",
         [] { return Make<SphereCollider>(); },
         Ray({-5, 0.3f, 0}, {1, 0, 0}),
         inf,
         true,
         {-0.4f, 0.3f, 0},
         {-0.8f, 0.6f, 0},
         4.6f},
    });
}

TEST(ColliderRaycast, Capsule) {
    const float inf = Mathf::Infinity;
    auto upright = [] { return Make<CapsuleCollider>(); };  // radius 0.5, height 2, along y
    // Direction 0 lays the capsule along x; 1 is y, the default, and 2 is z.
    auto alongX = [] {
        auto* c = Make<CapsuleCollider>();
        c->SetDirection(0);
        return c;
    };
    // The height includes the caps: height 2 and radius 0.5 put the cap centres at 0.5 on either
    // side of the middle. The shoulder ray at y = 0.9 is therefore 0.4 above a cap centre and
    // enters at x = -sqrt(0.25 - 0.16) = -0.3, with the normal (-0.3, 0.4) / 0.5 = (-0.6, 0.8).
    // Turning an upright capsule 90 degrees about z puts its end at x = 1, so a ray from x = 5
    // travels 4.
    RunCases({
        {"side of the tube", upright, Ray({-5, 0, 0}, {1, 0, 0}), inf, true, {-0.5f, 0, 0}, {-1, 0, 0}, 4.5f},
        {"top cap", upright, Ray({0, 5, 0}, {0, -1, 0}), inf, true, {0, 1, 0}, {0, 1, 0}, 4.0f},
        {"shoulder of the cap",
         upright,
         Ray({-5, 0.9f, 0}, {1, 0, 0}),
         inf,
         true,
         {-0.3f, 0.9f, 0},
         {-0.6f, 0.8f, 0},
         4.7f},
        {"above the top", upright, Ray({-5, 1.01f, 0}, {1, 0, 0}), inf, false, {}, {}, 0},
        {"starting inside", upright, Ray({0, 0.7f, 0}, {1, 0, 0}), inf, false, {}, {}, 0},
        {"along x: tube from above",
         alongX,
         Ray({0, 5, 0}, {0, -1, 0}),
         inf,
         true,
         {0, 0.5f, 0},
         {0, 1, 0},
         4.5f},
        {"along x: end cap", alongX, Ray({5, 0, 0}, {-1, 0, 0}), inf, true, {1, 0, 0}, {1, 0, 0}, 4.0f},
        // Along z, scaled 2x in x: radius 1, and a height of 2 leaves no straight part.
        {"scaled into a sphere",
         [] {
             auto* c = Make<CapsuleCollider>({}, {}, {2, 1, 1});
             c->SetDirection(2);
             return c;
         },
         Ray({0, 0, -5}, {0, 0, 1}),
         inf,
         true,
         {0, 0, -1},
         {0, 0, -1},
         4.0f},
        {"turned onto its side",
         [] { return Make<CapsuleCollider>({}, Quaternion::Euler(0, 0, 90)); },
         Ray({5, 0, 0}, {-1, 0, 0}),
         inf,
         true,
         {1, 0, 0},
         {1, 0, 0},
         4.0f},
    });
}

// A 2x2 quad in the local xy plane, seen clockwise (front) from -z: triangle 0 is the upper-left half,
// triangle 1 the lower-right.
MeshCollider* Quad(Vector3 position = {}, Quaternion rotation = {}, Vector3 scale = Vector3::One()) {
    auto* m = Make<MeshCollider>(position, rotation, scale);
    // The texture coordinates run from (0, 0) at the lower left to (1, 1) at the upper right, so u
    // = (x + 1) / 2 and v = (y + 1) / 2 in local space.
    m->SetTriangles({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, {0, 1, 2, 0, 2, 3},
                    {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    return m;
}

TEST(ColliderRaycast, MeshReportsTriangleBarycentricAndUv) {
    // Differs from RayCase by the back-face setting and the expected triangle. The expected values
    // after hits are again read only for rows that hit.
    struct Case {
        std::string name;
        std::function<MeshCollider*()> make;
        Ray ray;
        bool backfaces;
        bool hits;
        int triangle;
        Vector3 point, normal;
        float distance;
    };
    auto quad = [] { return Quad(); };
    const std::vector<Case> cases = {
        {"upper-left triangle",
         quad,
         Ray({-0.5f, 0.5f, -5}, {0, 0, 1}),
         false,
         true,
         0,
         {-0.5f, 0.5f, 0},
         {0, 0, -1},
         5},
        {"lower-right triangle",
         quad,
         Ray({0.5f, -0.5f, -5}, {0, 0, 1}),
         false,
         true,
         1,
         {0.5f, -0.5f, 0},
         {0, 0, -1},
         5},
        {"outside the quad", quad, Ray({1.5f, 0, -5}, {0, 0, 1}), false, false, -1, {}, {}, 0},
        {"back face is skipped", quad, Ray({0.5f, -0.5f, 5}, {0, 0, -1}), false, false, -1, {}, {}, 0},
        {"back face when asked, normal towards the ray",
         quad,
         Ray({0.5f, -0.5f, 5}, {0, 0, -1}),
         true,
         true,
         1,
         {0.5f, -0.5f, 0},
         {0, 0, 1},
         5},
        // Turned round to face +z, moved to z = 10 and scaled 2x: spans -2..2.
        {"moved, turned and scaled",
         [] {
             // Half a turn about y sends local x to -x, so world (1.5, 1.5) is local (-0.75, 0.75)
             // once the scale of 2 is taken out. That lies in the upper-left half, triangle 0, and
             // the front now faces the ray coming from +z.
             return Quad({0, 0, 10}, Quaternion::Euler(0, 180, 0), {2, 2, 2});
         },
         Ray({1.5f, 1.5f, 20}, {0, 0, -1}),
         false,
         true,
         0,
         {1.5f, 1.5f, 10},
         {0, 0, 1},
         10},
        {"moved, turned and scaled: past the edge",
         [] {
             // The same quad reaches x = 2, so a ray at x = 2.5 passes beside it.
             return Quad({0, 0, 10}, Quaternion::Euler(0, 180, 0), {2, 2, 2});
         },
         Ray({2.5f, 0, 20}, {0, 0, -1}),
         false,
         false,
         -1,
         {},
         {},
         0},
        {"sheared by a parent's scale",
         [] {
             // A parent stretched in y over a child turned by 45 degrees gives a shear, which no
             // single position, rotation and scale can express. The row passes only if the
             // vertices are carried through the full chain of transforms.
             GameObject* parent = GameObject::Create("parent");
             parent->GetTransform()->SetLocalScale({1, 3, 1});
             GameObject* child = GameObject::Create("child", parent->GetTransform());
             child->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, 45));
             auto* m = child->AddComponent<MeshCollider>();
             m->SetTriangles({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, {0, 1, 2, 0, 2, 3});
             return m;
         },
         // The quad's corner (1, 1) turns to (0, 1.414) and stretches to (0, 4.243); (-0.2, 3.6) is
         // local (0.707, 0.990), near that corner in triangle 0.
         Ray({-0.2f, 3.6f, -5}, {0, 0, 1}),
         false,
         true,
         0,
         {-0.2f, 3.6f, 0},
         {0, 0, -1},
         5},
    };
    for (const auto& c : cases) {
        testing::TestApp app;
        MeshCollider* m = c.make();
        // Set for every row, so the value of the row before does not carry over.
        Physics::SetQueriesHitBackfaces(c.backfaces);
        RaycastHit hit;
        ASSERT_EQ(m->Raycast(c.ray, hit), c.hits) << c.name;
        if (!c.hits) continue;
        EXPECT_EQ(hit.triangleIndex, c.triangle) << c.name;
        ExpectNear(hit.point, c.point, c.name + ": point");
        ExpectNear(hit.normal, c.normal, c.name + ": normal");
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
        // The barycentric weights of a point in a triangle's plane add up to 1, whichever triangle
        // was hit.
        const Vector3 w = hit.barycentricCoordinate;
        EXPECT_NEAR(w.x + w.y + w.z, 1.0f, 1e-5f) << c.name;
    }

    // Exact weights for one known point, in an app of its own.
    testing::TestApp app;
    RaycastHit hit;
    ASSERT_TRUE(Quad()->Raycast(Ray({-0.5f, 0.5f, -5}, {0, 0, 1}), hit));
    // Triangle 0 has the corners (-1, -1), (-1, 1) and (1, 1). Weighting them by 0.25, 0.5 and
    // 0.25 gives back the hit point (-0.5, 0.5), and the same weights on their texture coordinates
    // give (0.25, 0.75).
    ExpectNear(hit.barycentricCoordinate, {0.25f, 0.5f, 0.25f}, "barycentric");
    EXPECT_NEAR(hit.textureCoord.x, 0.25f, 1e-5f);
    EXPECT_NEAR(hit.textureCoord.y, 0.75f, 1e-5f);
}

// The far quad comes first in the index list, so a search that stopped at the first triangle it
// met would answer 1 instead of 3.
TEST(ColliderRaycast, MeshReportsTheNearestOfSeveralTrianglesAndFollowsReplacements) {
    testing::TestApp app;
    auto* m = Make<MeshCollider>();
    // A quad at z = 2 (triangles 0, 1) listed before a quad at z = 1 (triangles 2, 3).
    std::vector<Vector3> v;
    // Vertices 0 to 3 form the quad at z = 2 and vertices 4 to 7 the one at z = 1.
    for (float z : {2.0f, 1.0f})
        for (Vector3 p : {Vector3{-1, -1, z}, {-1, 1, z}, {1, 1, z}, {1, -1, z}}) v.push_back(p);
    m->SetTriangles(v, {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    RaycastHit hit;
    // Past the tree threshold too, so both search paths answer.
    for (int i = 0; i < TriangleMesh::kCastsBeforeTree + 2; ++i) {
        ASSERT_TRUE(m->Raycast(Ray({0.5f, -0.5f, -5}, {0, 0, 1}), hit));
        // Both quads are hit in their lower-right half. The one at z = 1 is nearer, 6 from the
        // origin against 7, and that half is triangle 3.
        EXPECT_EQ(hit.triangleIndex, 3);
        EXPECT_NEAR(hit.distance, 6.0f, 1e-5f);
    }
    // Next step's triangles: only the far quad is left.
    m->SetTriangles({v.begin(), v.begin() + 4}, {0, 1, 2, 0, 2, 3});
    // The casts above went past the tree threshold, so a tree left over from the old triangles
    // would still report triangle 3 at distance 6.
    ASSERT_TRUE(m->Raycast(Ray({0.5f, -0.5f, -5}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.triangleIndex, 1);
    EXPECT_NEAR(hit.distance, 7.0f, 1e-5f);
    m->ClearTriangles();
    // With its triangles cleared the collider stays enabled but has nothing to hit.
    EXPECT_FALSE(m->Raycast(Ray({0.5f, -0.5f, -5}, {0, 0, 1}), hit));
}

// The test keeps its own pointer to the mesh and edits it without telling the collider, which has
// to notice the change by itself.
TEST(ColliderRaycast, MeshFollowsASharedRenderMeshAsItChanges) {
    testing::TestApp app;
    auto mesh = std::make_shared<Mesh>("quad");
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Two sub-meshes: triangle indices run on across them.
    mesh->SetSubMeshCount(2);
    // One triangle in each sub-mesh, so the first triangle of sub-mesh 1 is reported as index 1
    // and not 0.
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({0, 2, 3}, 1);
    auto* collider = Make<MeshCollider>();
    collider->SetSharedMesh(mesh);
    const Ray ray({0.5f, -0.5f, -5}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(collider->Raycast(ray, hit));
    EXPECT_EQ(hit.triangleIndex, 1);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-5f);
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-5f);

    // The mesh deforms (as a soft body's does each step): the collider sees it on the next query.
    mesh->SetVertices({{-1, -1, 2}, {-1, 1, 2}, {1, 1, 2}, {1, -1, 2}});
    // Goes through the world query this time, so the deformed mesh has to be picked up there too
    // and not just in a cast against the one collider.
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-5f);
    EXPECT_NEAR(collider->GetBounds().center.z, 2.0f, 1e-5f);

    // Giving the collider its own triangles drops the shared mesh. Only the upper-left half is
    // supplied, so the ray at (0.5, -0.5) now passes through the missing lower-right half.
    collider->SetTriangles({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}}, {0, 1, 2});
    EXPECT_EQ(collider->GetSharedMesh(), nullptr);
    EXPECT_FALSE(collider->Raycast(ray, hit));
}

// The body sits on the parent and the box on the child, so the body has to be found by walking up
// the hierarchy.
TEST(ColliderRaycast, DisabledOrInactiveCollidersAreNotHitAndBodiesAreReported) {
    testing::TestApp app;
    GameObject* bodyObject = GameObject::Create("body");
    auto* body = bodyObject->AddComponent<Rigidbody>();
    GameObject* child = GameObject::Create("child", bodyObject->GetTransform());
    auto* box = child->AddComponent<BoxCollider>();
    const Ray ray({0, 0, -5}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(box->Raycast(ray, hit));
    EXPECT_EQ(hit.rigidbody, body);
    // When a body is attached, the hit's transform is the body's and not that of the object
    // holding the collider.
    EXPECT_EQ(hit.GetTransform(), bodyObject->GetTransform());
    EXPECT_EQ(box->GetAttachedRigidbody(), body);

    box->SetEnabled(false);
    EXPECT_FALSE(box->Raycast(ray, hit));
    box->SetEnabled(true);
    // Switching off the parent makes the child inactive as well; the box's own enabled flag stays
    // true, so reactivating the parent is enough to bring it back.
    bodyObject->SetActive(false);
    EXPECT_FALSE(box->Raycast(ray, hit));
    bodyObject->SetActive(true);
    EXPECT_TRUE(box->Raycast(ray, hit));
    // Layer and trigger settings do not matter for a cast against one collider.
    child->SetLayer(LayerMask::IgnoreRaycastLayer);
    box->SetIsTrigger(true);
    Physics::SetQueriesHitTriggers(false);
    EXPECT_TRUE(box->Raycast(ray, hit));
    // Collider::Raycast turns this ray away by its squared direction length, before the shape is
    // looked at.
    EXPECT_FALSE(box->Raycast(Ray({0, 0, 0}, {0, 0, 0}), hit));  // no direction
}

// Bounds are axis-aligned in the world, so a turned shape gets a box that grows to enclose it.
TEST(Collider, BoundsFollowTheWorldPose) {
    testing::TestApp app;
    auto* box = Make<BoxCollider>({1, 2, 3}, Quaternion::Euler(0, 45, 0), {2, 1, 1});
    const Bounds b = box->GetBounds();
    ExpectNear(b.center, {1, 2, 3}, "box centre");
    // Half extents 1 and 0.5 turned 45 degrees: (1 + 0.5) * 0.7071 on x and z.
    ExpectNear(b.extents, {1.5f * 0.70710678f, 0.5f, 1.5f * 0.70710678f}, "box extents");
    auto* capsule = Make<CapsuleCollider>({0, 0, 0}, Quaternion::Euler(0, 0, 90));
    // A quarter turn about z lays the height of 2 along x: half extent 1 there, and the radius of
    // 0.5 on the other two axes.
    ExpectNear(capsule->GetBounds().extents, {1, 0.5f, 0.5f}, "capsule extents");
    // The quad is flat, so its z extent stays 0 while the scale of 3 widens x.
    ExpectNear(Quad({0, 0, 5}, {}, {3, 1, 1})->GetBounds().extents, {3, 1, 0}, "mesh extents");
}

// Bad values are replaced, not refused with an error: a negative size loses its sign, a negative
// radius or height becomes 0, and an unknown direction ends up as 1, the y axis.
TEST(Collider, BadShapeValuesAreLoggedAndMadeSafe) {
    testing::TestApp app;
    Log::Capture log;
    auto* box = Make<BoxCollider>();
    box->SetSize({-2, 1, 1});
    EXPECT_EQ(box->GetSize(), Vector3(2, 1, 1));
    auto* sphere = Make<SphereCollider>();
    sphere->SetRadius(-1);
    EXPECT_EQ(sphere->GetRadius(), 0.0f);
    auto* capsule = Make<CapsuleCollider>();
    capsule->SetDirection(3);
    EXPECT_EQ(capsule->GetDirection(), 1);
    capsule->SetHeight(-1);
    EXPECT_EQ(capsule->GetHeight(), 0.0f);
    // One warning for each of the four bad calls above, and none from creating the shapes.
    EXPECT_EQ(log.Count("warning"), 4);
}

}  // namespace
}  // namespace engine
