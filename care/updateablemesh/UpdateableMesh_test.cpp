/*
 * Checks how a body runs its mesh updaters, using a generated sphere and connections baked from
 * that same sphere. The fixture builds the body, and tests add updaters, start or stop the
 * updating, advance frames or seconds through the test app and compare the mesh with its rest
 * shape. Fake updaters isolate scheduling and buffer access, while the squishable updater covers
 * pinning, settling, normals and unusable bakes. The picking helpers are checked against the
 * bake's own slots.
 */
#include "pet/updateablemesh/UpdateableMesh.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "care/mesh/SquishableMeshUpdater.h"
#include "care/mesh/UpdatableMeshExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/jobs/Jobs.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshGenerator.h"
#include "engine/testing/TestApp.h"

namespace Game::Care {
namespace {

using engine::Vector3;

// Connections along the triangle edges, seam duplicates joined, the back half fixed.
std::shared_ptr<UpdateableMeshBakedConnections> BakeFor(const engine::Mesh& mesh) {
    const auto& v = mesh.GetVertices();
    const auto count = v.size();
    // Sets, because an edge shared by two triangles is met twice and must fill one slot only.
    std::vector<std::set<int>> neighbours(count);
    const auto& t = mesh.GetTriangles(0);
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        for (int a = 0; a < 3; ++a) {
            // The modulo closes the triangle: for a = 2 the pair is corner 2 and corner 0.
            const int p = t[i + static_cast<std::size_t>(a)], q = t[i + static_cast<std::size_t>((a + 1) % 3)];
            neighbours[static_cast<std::size_t>(p)].insert(q);
            neighbours[static_cast<std::size_t>(q)].insert(p);
        }
    auto b = std::make_shared<UpdateableMeshBakedConnections>();
    // The vertex with the most neighbours decides how many slots every vertex gets, so this must
    // be known before the data is sized.
    for (const auto& n : neighbours) b->chunkSize = std::max(b->chunkSize, static_cast<int>(n.size()));
    // Fixed-width layout: vertex i owns the slots from i * chunkSize up to the next vertex's
    // first. With a chunkSize of 8, vertex 40 starts at slot 320. Slots beyond a vertex's own
    // neighbours stay default-constructed.
    b->data.resize(count * static_cast<std::size_t>(b->chunkSize));
    b->joinedVertices.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t s = i * static_cast<std::size_t>(b->chunkSize);
        for (int j : neighbours[i]) {
            const Vector3 d = v[static_cast<std::size_t>(j)] - v[i];
            // The leading 1 marks the slot as used; the neighbour's index, the rest length and the
            // rest offset from this vertex follow.
            b->data[s++] = {1, j, d.Magnitude(), d};
        }
        // Compares every pair, which is fine for a small test sphere. The limit is on the squared
        // distance, so 1e-10 joins vertices closer than 1e-5. Both vertices of a pair list each
        // other.
        for (std::size_t j = 0; j < count; ++j)
            if (j != i && (v[j] - v[i]).SqrMagnitude() < 1e-10f) b->joinedVertices[i].vertices.push_back(static_cast<int>(j));
        // 1 holds a vertex in place and 0 leaves it free; a vertex at z = -0.3 is held, one at z =
        // -0.1 is not.
        b->verticesStaticity.push_back(v[i].z < -0.2f ? 1.0f : 0.0f);
    }
    return b;
}

// A fake updater that moves every vertex by a fixed step, counting its calls.
class Drift final : public IMeshUpdater {
public:
    // Does its work before returning and hands back an empty handle, so no job is involved. It
    // writes the cache plus a step, so the offset grows only as far as the cache carries the
    // previous result forward.
    engine::JobHandle GetUpdateJobHandle(const UpdatableMeshData& d) override {
        ++calls;
        for (std::size_t i = 0; i < d.displacedVertices.size(); ++i)
            d.displacedVertices[i] = d.displacedVerticesCache[i] + Vector3{0.01f, 0, 0};
        return {};
    }
    int calls = 0;
};

// A job that holds until released, then reports whether anything changed the buffers meanwhile.
class Gated final : public IMeshUpdater {
public:
    engine::JobHandle GetUpdateJobHandle(const UpdatableMeshData& d) override {
        ++calls;
        // The data is captured by value because the job runs on after this call has returned.
        return engine::Jobs::ParallelFor(1, 1, [this, d](int, int) {
            // The copies must be complete before started is raised: the test begins its calls on
            // seeing that flag, and a change made before the copies would go unnoticed.
            const std::vector<Vector3> cache(d.displacedVerticesCache.begin(), d.displacedVerticesCache.end());
            const std::vector<Vector3> next(d.displacedVertices.begin(), d.displacedVertices.end());
            const std::vector<Vector3> velocity(d.verticesVelocities.begin(), d.verticesVelocities.end());
            started = true;
            // Bounded, so a fault fails the test instead of hanging it.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!released && std::chrono::steady_clock::now() < until) std::this_thread::yield();
            // Compared before the loop below writes its own result, which would otherwise count as
            // a change.
            touched = !std::equal(cache.begin(), cache.end(), d.displacedVerticesCache.begin()) ||
                      !std::equal(next.begin(), next.end(), d.displacedVertices.begin()) ||
                      !std::equal(velocity.begin(), velocity.end(), d.verticesVelocities.begin());
            for (std::size_t i = 0; i < d.displacedVertices.size(); ++i)
                d.displacedVertices[i] = d.displacedVerticesCache[i] + Vector3{0, 0.01f, 0};
        });
    }
    int calls = 0;
    // Atomic because the job and the test's thread share them while both are running.
    std::atomic<bool> started{false}, released{false}, touched{false};
};

// Google Test builds a new fixture for each test, so every test starts with its own app.
class UpdateableMeshTest : public ::testing::Test {
protected:
    // Without a bake, one is made from the same sphere the body gets, so its indices and counts
    // fit.
    UpdateableMesh* MakeBody(std::shared_ptr<const UpdateableMeshBakedConnections> bake = nullptr) {
        auto mesh = engine::MeshGenerator::Sphere(0.5f, 16, 8);
        auto* go = engine::GameObject::Create("Body");
        // The filter needs its mesh before the body wakes, since waking is when the body takes its
        // clone from it.
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        auto* body = go->AddComponent<UpdateableMesh>();
        body->SetBakedConnections(bake ? std::move(bake) : BakeFor(*mesh));
        app.Frame();  // Start
        return body;
    }
    // Largest distance of any vertex from its rest position. It reads the mesh itself, so it shows
    // what would be drawn and not just what the body reports.
    static float MaxOffset(const UpdateableMesh& body) {
        float worst = 0;
        for (std::size_t i = 0; i < body.OriginalVertices().size(); ++i)
            worst = std::max(worst, (body.Mesh()->GetVertices()[i] - body.OriginalVertices()[i]).Magnitude());
        return worst;
    }
    engine::testing::TestApp app;
};

TEST_F(UpdateableMeshTest, OnlyTheLastUpdaterRunsAndRemovingTheLastPutsTheBodyBackAtRest) {
    auto* body = MakeBody();
    auto first = std::make_shared<Drift>(), second = std::make_shared<Drift>();
    body->AddMeshUpdater(first);
    body->AddMeshUpdater(second);
    body->StartUpdateMesh();
    app.Frames(10);
    EXPECT_EQ(first->calls, 0);
    // At least six steps of 0.01 make an offset of about 0.06, which is why the next check can ask
    // for more than 0.05.
    EXPECT_GT(second->calls, 5);
    EXPECT_GT(MaxOffset(*body), 0.05f);
    // The reported shape has to follow the mesh, not stay at rest.
    EXPECT_EQ(body->CurrentVertices()[0].x, body->Mesh()->GetVertices()[0].x);

    body->RemoveMeshUpdater(second);
    app.Frames(3);
    EXPECT_GT(first->calls, 0);  // the remaining one takes over
    body->RemoveMeshUpdater(first);
    app.Frames(3);
    EXPECT_FALSE(body->IsUpdating());
    // Drift only moves vertices one way, so an offset of exactly zero means the rest shape was put
    // back.
    EXPECT_EQ(MaxOffset(*body), 0.0f);
}

TEST_F(UpdateableMeshTest, ADelayedStopLetsTheBodyRunItsDelayAndAStartCancelsIt) {
    auto* body = MakeBody();
    auto drift = std::make_shared<Drift>();
    body->AddMeshUpdater(drift);
    body->StopUpdateMesh(0);  // idle: nothing to stop
    body->StartUpdateMesh();
    body->StopUpdateMesh(3);
    // Still inside the three-second delay.
    app.Seconds(2.5);
    EXPECT_TRUE(body->IsUpdating());
    body->StartUpdateMesh();  // the pending stop is abandoned
    // Now 4.5 seconds after the stop was requested, well past its three, so a body still updating
    // shows that the stop was dropped.
    app.Seconds(2);
    EXPECT_TRUE(body->IsUpdating());
    body->StopUpdateMesh(1);
    app.Seconds(1.2);
    EXPECT_FALSE(body->IsUpdating());
    // Counted after the stop, so that one further step in the next frames would show.
    const int calls = drift->calls;
    app.Frames(5);
    EXPECT_EQ(drift->calls, calls);
}

TEST_F(UpdateableMeshTest, AHardPullSettlesBackToRestWithTheBackHeld) {
    auto* body = MakeBody();
    // Sized by the body's vertex count, so the body must already have its mesh.
    auto squish = std::make_shared<SquishableMeshUpdater>(body->VerticesCount(), 0.1f, 0.5f, 60, 0.9f, 1);
    body->AddMeshUpdater(squish);
    body->StartUpdateMesh();
    app.Frame();
    // The front-most vertex and its ring, pulled far out.
    const auto& rest = body->OriginalVertices();
    // On a tie max_element returns the first of the equal vertices, so the choice is repeatable.
    const int front = static_cast<int>(std::max_element(rest.begin(), rest.end(), [](Vector3 a, Vector3 b) {
                                           return a.z < b.z;
                                       }) - rest.begin());
    const auto group = UpdatableMeshExtensions::GetVerticesGroup(*body, front, 1);
    // An assertion, because pinning a lone vertex would not test a pull on a whole ring.
    ASSERT_GT(group.size(), 3u);
    EXPECT_EQ(group.front(), front);
    squish->PinVertices(group, {0, 0, 0.6f});
    app.Seconds(0.5);
    // A pinned vertex sits at its rest position plus the pin's offset: a rest z of 0.5 would read
    // about 1.1.
    EXPECT_NEAR(body->CurrentVertices()[static_cast<std::size_t>(front)].z, rest[static_cast<std::size_t>(front)].z + 0.6f, 1e-4f);
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (body->VertexStaticity()[i] > 0.99999f) {
            // Compared exactly, since a held vertex must not move at all, even beside a hard pull.
            ASSERT_EQ(body->CurrentVertices()[i], rest[i]) << i;
        }
    squish->UnpinVertices(group);
    // Time for the springs to bring the released ring back; the limit is small but not zero
    // because they only approach rest.
    app.Seconds(3);
    EXPECT_LT(MaxOffset(*body), 0.01f);
    // One sum covers all three components: a NaN or an infinity in any of them leaves the sum not
    // finite.
    for (const auto& n : body->CurrentNormals()) ASSERT_TRUE(std::isfinite(n.x + n.y + n.z));
}

TEST_F(UpdateableMeshTest, SeamDuplicatesShareOneNormal) {
    auto* body = MakeBody();
    auto squish = std::make_shared<SquishableMeshUpdater>(body->VerticesCount(), 0.1f, 0.5f, 60, 0.9f, 1);
    body->AddMeshUpdater(squish);
    body->StartUpdateMesh();
    app.Frame();
    // Bends the surface away from rest, so the normals compared below are recomputed ones.
    squish->PinVertices(std::vector<int>{0, 1, 2}, {0.1f, 0.2f, 0.1f});
    app.Frames(5);
    const auto& joined = body->BakedConnections()->joinedVertices;
    const auto& normals = body->CurrentNormals();
    // Counts the compared pairs; without it a bake with no joined vertices would pass without
    // checking anything.
    int seams = 0;
    for (std::size_t v = 0; v < joined.size(); ++v)
        for (int j : joined[v].vertices) {
            ++seams;
            // Vertices at the same spot with different normals would show as a visible line along
            // the seam.
            EXPECT_LT((normals[v] - normals[static_cast<std::size_t>(j)]).Magnitude(), 1e-5f) << v << " " << j;
        }
    EXPECT_GT(seams, 0);
}

TEST_F(UpdateableMeshTest, ParallelAndInlineRunsGiveIdenticalBuffers) {
    std::vector<std::vector<Vector3>> results;
    for (bool inlineMode : {true, false}) {
        // Chosen before the body exists, so that all steps of one run use the same mode.
        engine::Jobs::SetInline(inlineMode);
        auto* body = MakeBody();
        auto squish = std::make_shared<SquishableMeshUpdater>(body->VerticesCount(), 0.1f, 0.5f, 60, 0.9f, 1);
        body->AddMeshUpdater(squish);
        body->StartUpdateMesh();
        app.Frame();
        squish->PinVertices(UpdatableMeshExtensions::GetVerticesGroup(*body, 40, 2), {0.2f, 0.1f, 0.3f});
        app.Frames(30);
        // Copied out before the body and its mesh are destroyed.
        results.push_back(body->Mesh()->GetVertices());
        engine::GameObject::Destroy(body->GetGameObject());  // with a job in flight
        app.Frame();
    }
    engine::Jobs::SetInline(false);
    // Exact equality: a result that depended on how the work was split or ordered would differ in
    // the last bits.
    EXPECT_EQ(results[0], results[1]);
}

TEST_F(UpdateableMeshTest, TheMainThreadLeavesTheBuffersAloneWhileAJobIsInFlight) {
    // Inline, the gated job would hold the test's own thread, and nothing could release it before
    // its ten-second limit.
    engine::Jobs::SetInline(false);
    auto* body = MakeBody();
    auto squish = std::make_shared<SquishableMeshUpdater>(body->VerticesCount(), 0.1f, 0.5f, 60, 0.9f, 1);
    auto gated = std::make_shared<Gated>();
    body->AddMeshUpdater(squish);
    body->StartUpdateMesh();
    app.Frames(3);
    squish->PinVertices(std::vector<int>{40}, {0, 0.2f, 0});  // applied by the next squishable step
    // The updater added last is the one that runs, so the gated one takes over while the
    // squishable one stays registered.
    body->AddMeshUpdater(gated);
    while (gated->calls == 0) app.Frame();
    while (!gated->started) std::this_thread::yield();
    // Everything a mechanic may call between two steps.
    squish->PinVertices(std::vector<int>{41, 42}, {0, 0.3f, 0});
    squish->UnpinVertices(std::vector<int>{40});
    // Reading the shape must also work with a job in flight, without disturbing its buffers.
    EXPECT_FALSE(body->CurrentVertices().empty());
    EXPECT_FALSE(body->CurrentNormals().empty());
    EXPECT_GT(UpdatableMeshExtensions::GetVerticesGroup(*body, 40, 2).size(), 1u);
    // A delayed stop and the start that cancels it, both while the step is still open.
    body->StopUpdateMesh(5);
    body->StartUpdateMesh();
    // Removes the updater that is not running; the gated one has to carry on.
    body->RemoveMeshUpdater(squish);
    // Released only after all the calls above, so the job's comparison covers them.
    gated->released = true;
    app.Frames(3);
    EXPECT_FALSE(gated->touched);
    // A second step shows that updating went on after the held one.
    EXPECT_GT(gated->calls, 1);
}

TEST_F(UpdateableMeshTest, TheColliderKeepsTheRestShapeAndSteppingKeepsTheMeshsStorage) {
    auto mesh = engine::MeshGenerator::Sphere(0.5f, 16, 8);
    auto* go = engine::GameObject::Create("Body");
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* collider = go->AddComponent<engine::MeshCollider>();
    // Collider and filter start out sharing one mesh; only the body's clone keeps the deformation
    // away from the collider.
    collider->SetSharedMesh(mesh);
    auto* body = go->AddComponent<UpdateableMesh>();
    body->SetBakedConnections(BakeFor(*mesh));
    app.Frame();
    auto squish = std::make_shared<SquishableMeshUpdater>(body->VerticesCount(), 0.1f, 0.5f, 60, 0.9f, 1);
    body->AddMeshUpdater(squish);
    body->StartUpdateMesh();
    app.Frames(3);
    // The addresses are taken after a few steps, so that storage set up by the first ones does not
    // count as a change.
    const auto* normals = body->Mesh()->GetNormals().data();
    const auto* tangents = body->Mesh()->GetTangents().data();
    squish->PinVertices(UpdatableMeshExtensions::GetVerticesGroup(*body, 40, 1), {0, 0, 0.4f});
    app.Frames(10);
    // Makes sure the 0.4 pull really reached the mesh; on an unmoved one the address checks would
    // prove little.
    ASSERT_GT(MaxOffset(*body), 0.3f);
    EXPECT_EQ(body->Mesh()->GetNormals().data(), normals);
    EXPECT_EQ(body->Mesh()->GetTangents().data(), tangents);
    // Two empty arrays could also have equal addresses, so the size is checked too.
    EXPECT_EQ(body->Mesh()->GetTangents().size(), body->OriginalVertices().size());
    EXPECT_EQ(collider->GetSharedMesh()->GetVertices(), body->OriginalVertices());
    EXPECT_NE(collider->GetSharedMesh(), body->Mesh());
}

TEST_F(UpdateableMeshTest, ABakeThatDoesNotFitTheMeshLeavesTheBodyRigid) {
    auto mesh = engine::MeshGenerator::Sphere(0.5f, 16, 8);
    const auto good = BakeFor(*mesh);
    // The cases capture nothing, so a plain function pointer can hold each lambda.
    struct Case {
        const char* what;
        void (*spoil)(UpdateableMeshBakedConnections&);
    };
    const std::vector<Case> cases = {
        {"one vertex short", [](UpdateableMeshBakedConnections& b) {
             // All three arrays lose the same vertex, so they still agree with one another and
             // only the comparison with the mesh can reveal the fault.
             b.verticesStaticity.pop_back();
             b.joinedVertices.pop_back();
             b.data.resize(b.data.size() - static_cast<std::size_t>(b.chunkSize));
         }},
        {"short slot data", [](UpdateableMeshBakedConnections& b) { b.data.pop_back(); }},
        {"a slot outside the mesh", [](UpdateableMeshBakedConnections& b) { b.data[3] = {1, 100000, 1, {}}; }},
        {"a joined vertex outside the mesh", [](UpdateableMeshBakedConnections& b) { b.joinedVertices[2].vertices = {-4}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy per case, so one case's damage does not reach the next.
        auto bad = std::make_shared<UpdateableMeshBakedConnections>(*good);
        c.spoil(*bad);
        auto* body = MakeBody(bad);
        EXPECT_FALSE(body->IsSimulated());
        // An updater and a start are both supplied, so the body staying still can only come from
        // the bake.
        body->AddMeshUpdater(std::make_shared<SquishableMeshUpdater>(body->VerticesCount(), 0.1f, 0.5f, 60, 0.9f, 1));
        body->StartUpdateMesh();
        app.Frames(5);
        EXPECT_FALSE(body->IsUpdating());
        EXPECT_EQ(MaxOffset(*body), 0.0f);
    }
}

TEST_F(UpdateableMeshTest, ALongPhysicsStepStaysFiniteAndNearTheBody) {
    // About 0.033 seconds a step; set before the body is made.
    engine::Time::SetFixedDeltaTime(1.0f / 30.0f);
    auto* body = MakeBody();
    auto squish = std::make_shared<SquishableMeshUpdater>(body->VerticesCount(), 0.1f, 0.5f, 60, 0.9f, 1);
    body->AddMeshUpdater(squish);
    body->StartUpdateMesh();
    app.Frames(3);
    const auto group = UpdatableMeshExtensions::GetVerticesGroup(*body, 40, 1);
    // A pull about 1.13 long, more than twice the sphere's 0.5.
    squish->PinVertices(group, {0, 0.8f, 0.8f});
    app.Seconds(1);
    squish->UnpinVertices(group);
    app.Seconds(5);  // the capped step runs the springs slower than the clock
    for (const auto& v : body->CurrentVertices()) {
        ASSERT_TRUE(std::isfinite(v.x + v.y + v.z));
        // Catches springs that overshoot and grow while their values are still finite.
        ASSERT_LT(v.Magnitude(), 2.0f);
    }
    EXPECT_LT(MaxOffset(*body), 0.01f);
}

TEST_F(UpdateableMeshTest, PickingHelpers) {
    auto mesh = engine::MeshGenerator::Sphere(0.5f, 16, 8);
    auto bake = BakeFor(*mesh);
    // A flag-2 slot is found by picking though the springs ignore it.
    auto& flagged = bake->data[static_cast<std::size_t>(40 * bake->chunkSize)];
    // Vertex 40's first slot must hold a neighbour, or changing its flag would test nothing.
    ASSERT_EQ(flagged.isSetted, 1);
    flagged.isSetted = 2;
    auto* body = MakeBody(bake);
    // Away from the origin, so that a helper that skips the change from world to body space gives
    // a wrong answer.
    body->GetTransform()->SetPosition({10, 0, 0});
    const auto& tri = body->Triangles();
    const auto& rest = body->OriginalVertices();
    const int t = 5;
    // Triangle 5 takes entries 15 to 17 of the index list, so its second corner is entry 16.
    const int corner = tri[3 * t + 1];
    // A world-space hit next to the second corner names it once taken into the body's space.
    EXPECT_EQ(UpdatableMeshExtensions::GetClosestTriangleVertex(*body, t, rest[static_cast<std::size_t>(corner)] + Vector3{10, 0, 0}), corner);
    // A triangle index past the end gives -1 instead of a vertex.
    EXPECT_EQ(UpdatableMeshExtensions::GetClosestTriangleVertex(*body, 1 << 20, {}), -1);

    // Zero rings means the start vertex alone.
    EXPECT_EQ(UpdatableMeshExtensions::GetVerticesGroup(*body, 40, 0), std::vector<int>{40});
    const auto ring = UpdatableMeshExtensions::GetVerticesGroup(*body, 40, 1);
    // Built straight from the bake, counting any non-zero flag, so the slot changed to 2 must
    // appear in the ring.
    std::set<int> expected{40};
    const auto& b = *body->BakedConnections();
    for (int s = 0; s < b.chunkSize; ++s)
        if (b.data[static_cast<std::size_t>(40 * b.chunkSize + s)].isSetted) expected.insert(b.data[static_cast<std::size_t>(40 * b.chunkSize + s)].vertexIndex);
    EXPECT_EQ(std::set<int>(ring.begin(), ring.end()), expected);
    // The sets already match, so an equal size rules out duplicates in the ring.
    EXPECT_EQ(ring.size(), expected.size());

    int fixed = 0;
    // Each true adds one to the count.
    for (std::size_t i = 0; i < rest.size(); ++i) fixed += UpdatableMeshExtensions::IsVertexStatic(*body, static_cast<int>(i));
    EXPECT_GT(fixed, 0);
    // An index outside the mesh counts as not static.
    EXPECT_FALSE(UpdatableMeshExtensions::IsVertexStatic(*body, -1));
}

}  // namespace
}  // namespace Game::Care
