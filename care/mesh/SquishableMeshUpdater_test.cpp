#include "care/mesh/SquishableMeshUpdater.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "care/mesh/ElasticMeshUpdater.h"
#include "care/mesh/SlimableMeshUpdater.h"
#include "engine/core/Time.h"
#include "engine/jobs/Jobs.h"
#include "engine/testing/TestApp.h"

namespace Game::Care {
namespace {

using engine::Vector3;

// Buffers of a few loose vertices, one slot each; the test fills in what it needs.
struct Buffers {
    explicit Buffers(int count)
        : baked(std::make_shared<UpdateableMeshBakedConnections>()),
          rest(static_cast<std::size_t>(count)),
          normals(static_cast<std::size_t>(count), Vector3{0, 0, 1}),
          cache(static_cast<std::size_t>(count)),
          next(static_cast<std::size_t>(count)),
          velocity(static_cast<std::size_t>(count)),
          staticity(static_cast<std::size_t>(count), 0.0f) {
        baked->chunkSize = 1;
        baked->data.resize(static_cast<std::size_t>(count));
        baked->joinedVertices.resize(static_cast<std::size_t>(count));
    }
    UpdatableMeshData Data() {
        baked->verticesStaticity = staticity;
        return {baked, baked->data, rest, normals, cache, next, velocity, staticity};
    }
    std::shared_ptr<UpdateableMeshBakedConnections> baked;
    std::vector<Vector3> rest, normals, cache, next, velocity;
    std::vector<float> staticity;
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

class MeshUpdaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Jobs::SetInline(true);
        engine::Time::SetFixedDeltaTime(0.02f);
    }
    void TearDown() override { engine::Jobs::SetInline(false); }
    engine::testing::TestApp app;
};

// springForce 10, damping 0.5, elasticity 1, dt 0.02: a lone vertex one unit off rest gains
// velocity -0.2, keeps -0.1 and moves by -0.002.
TEST_F(MeshUpdaterTest, OneElasticStepByHand) {
    Buffers b(7);
    b.staticity = {1.0f, 0.0f, 0.0f, 0.0f, 0.95f, 0.999995f, 0.0f};
    b.rest = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {4, 0, 0}};
    b.cache = {{5, 5, 5}, {1, 0, 0}, {0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 3, 0}, {4, 0, 0}};
    b.velocity[0] = {9, 9, 9};
    b.velocity[6] = {1e-31f, -1e-31f, 0};
    b.baked->data[2] = {1, 3, 1.0f, {1, 0, 0}};  // 2 -> 3, stretched by one
    b.baked->data[3] = {2, 2, 1.0f, {-1, 0, 0}};  // flag 2: found by picking, ignored by physics
    ElasticMeshUpdater updater(10, 0.5f, 1);
    updater.GetUpdateJobHandle(b.Data()).Complete();

    struct Row {
        const char* what;
        int vertex;
        Vector3 position, velocity;
    };
    const std::vector<Row> rows = {
        {"fixed vertex snaps to rest", 0, {0, 0, 0}, {0, 0, 0}},
        {"lone vertex", 1, {0.998f, 0, 0}, {-0.1f, 0, 0}},
        {"connected vertex follows its stretched neighbour", 2, {0.002f, 0, 0}, {0.1f, 0, 0}},
        {"a flag-2 slot adds nothing", 3, {1.998f, 0, 0}, {-0.1f, 0, 0}},
        {"static for picking is still simulated", 4, {0, 0.998f, 0}, {0, -0.1f, 0}},
        {"above 0.99999 is fixed", 5, {0, 0, 0}, {0, 0, 0}},
        {"a settled speck of speed becomes zero, not subnormal", 6, {4, 0, 0}, {0, 0, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        ExpectNear(b.next[static_cast<std::size_t>(r.vertex)], r.position);
        ExpectNear(b.velocity[static_cast<std::size_t>(r.vertex)], r.velocity);
    }
    EXPECT_EQ(b.velocity[6], Vector3::Zero());
}

TEST_F(MeshUpdaterTest, BackwardClampStopsASinkingVertexAtItsLimitAndBouncesIt) {
    struct Case {
        const char* what;
        float staticity, startZ, startVelocity, z, velocity;
    };
    // staticity 0.5 and maxBackwardOffset 0.7: at most 0.35 behind rest.
    const std::vector<Case> cases = {
        {"past the limit: cut to it, a third of the speed back", 0.5f, -0.5f, -1, -0.35f, 0.15f},
        {"inside the limit: untouched", 0.5f, -0.1f, 0, -0.0998f, 0.01f},
        {"free vertices are never clamped", 0.0005f, -0.5f, -1, -0.509f, -0.45f},
        {"in front of rest: no clamp", 0.5f, 0.5f, 1, 0.509f, 0.45f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Buffers b(1);
        b.staticity = {c.staticity};
        b.cache[0] = {0, 0, c.startZ};
        b.velocity[0] = {0, 0, c.startVelocity};
        SquishableMeshUpdater updater(1, 0.7f, 1, 10, 0.5f, 1);
        updater.GetUpdateJobHandle(b.Data()).Complete();
        ExpectNear(b.next[0], {0, 0, c.z});
        ExpectNear(b.velocity[0], {0, 0, c.velocity});
    }
}

TEST_F(MeshUpdaterTest, PinsHoldJoinedVerticesAtTheirOffsetUntilReleased) {
    Buffers b(3);
    b.baked->joinedVertices[0].vertices = {2};
    b.baked->joinedVertices[2].vertices = {0};
    b.rest = {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}};
    b.cache = b.rest;
    SquishableMeshUpdater updater(3, 0.7f, 5, 10, 0.5f, 1);
    const std::vector<int> group{0};

    updater.PinVertices(group, {0, 1, 0});  // before the first step: nothing to pin yet
    updater.GetUpdateJobHandle(b.Data()).Complete();
    EXPECT_FALSE(updater.IsPinned(0));

    updater.PinVertices(group, {0, 1, 0});
    std::swap(b.cache, b.next);
    b.velocity[0] = {3, 3, 3};
    updater.GetUpdateJobHandle(b.Data()).Complete();
    for (int v : {0, 2}) {
        SCOPED_TRACE(v);
        ExpectNear(b.next[static_cast<std::size_t>(v)], {0, 1, 0});
        ExpectNear(b.cache[static_cast<std::size_t>(v)], {0, 1, 0});
        ExpectNear(b.velocity[static_cast<std::size_t>(v)], {0, 0, 0});
    }
    // Pinned vertices pull on nothing here (no slots), so vertex 1 stays at rest.
    ExpectNear(b.next[1], {1, 0, 0});

    // A release in the same step as a new pin wins; the joined vertex goes free too.
    updater.PinVertices(std::vector<int>{2}, {0, 2, 0});
    updater.UnpinVertices(group);
    std::swap(b.cache, b.next);
    updater.GetUpdateJobHandle(b.Data()).Complete();
    EXPECT_FALSE(updater.IsPinned(0));
    EXPECT_FALSE(updater.IsPinned(2));
    EXPECT_LT(b.next[0].y, 1.0f);
    EXPECT_LT(b.next[2].y, 1.0f);

    // Indices outside the body are ignored, not written.
    updater.PinVertices(std::vector<int>{-1, 3, 99}, {0, 1, 0});
    EXPECT_FALSE(updater.IsPinned(3));
}

TEST_F(MeshUpdaterTest, ALongStepIsCappedAndADivergedVertexReturnsToRest) {
    engine::Time::SetFixedDeltaTime(1.0f / 30.0f);
    Buffers b(2);
    b.cache = {{1, 0, 0}, {std::nanf(""), 0, 0}};
    ElasticMeshUpdater updater(10, 0.5f, 1);
    updater.GetUpdateJobHandle(b.Data()).Complete();
    // dt is cut to 0.02, so the first vertex moves exactly as in the hand-computed step.
    ExpectNear(b.next[0], {0.998f, 0, 0});
    ExpectNear(b.next[1], {0, 0, 0});
    ExpectNear(b.velocity[1], {0, 0, 0});
}


// A vertex at rest, force 2 along -z, radius 1: the push grows from nothing at the point to the full
// force at the edge, scaled by how free the vertex is.
TEST_F(MeshUpdaterTest, ForcePointsPushByDistanceInsideTheirRadius) {
    struct Case {
        const char* what;
        Vector3 point;
        float staticity, radius, velocityZ;
    };
    const std::vector<Case> cases = {
        {"at the point", {0, 0, 0}, 0, 1, 0},
        {"half way", {0.5f, 0, 0}, 0, 1, -1},
        {"at the edge", {1, 0, 0}, 0, 1, -2},
        {"outside", {1.5f, 0, 0}, 0, 1, 0},
        {"half free at the edge", {1, 0, 0}, 0.5f, 1, -1},
        {"a zero radius pushes nothing", {0, 0, 0}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Buffers b(1);
        b.staticity = {c.staticity};
        SlimableMeshUpdater updater({0, 0, -1}, 2, c.radius, 1, 10, 0.5f, 1);
        int id = -1;
        ASSERT_TRUE(updater.TryAddForcePoint(c.point, id));
        updater.GetUpdateJobHandle(b.Data()).Complete();
        ExpectNear(b.velocity[0], {0, 0, c.velocityZ});
        ExpectNear(b.next[0], {0, 0, c.velocityZ * 0.02f});
        ASSERT_TRUE(std::isfinite(b.next[0].z));
    }
}

TEST_F(MeshUpdaterTest, FiveForcePointsAtMostAndFreedIdsAreReusedLowestFirst) {
    SlimableMeshUpdater updater({0, 0, -1}, 2, 1, 1, 10, 0.5f, 1);
    int id = -1;
    for (int expected = 0; expected < 5; ++expected) {
        ASSERT_TRUE(updater.TryAddForcePoint({}, id));
        EXPECT_EQ(id, expected);
    }
    EXPECT_FALSE(updater.TryAddForcePoint({}, id));
    EXPECT_EQ(id, -1);
    updater.RemoveForcePoint(3);
    updater.RemoveForcePoint(1);
    updater.RemoveForcePoint(7);  // not in use: nothing happens
    ASSERT_TRUE(updater.TryAddForcePoint({}, id));
    EXPECT_EQ(id, 1);
    // A removed point stops pushing.
    Buffers b(1);
    SlimableMeshUpdater one({0, 0, -1}, 2, 1, 1, 10, 0.5f, 1);
    ASSERT_TRUE(one.TryAddForcePoint({1, 0, 0}, id));
    one.RemoveForcePoint(id);
    one.UpdateForcePoint(id, {1, 0, 0});
    one.GetUpdateJobHandle(b.Data()).Complete();
    ExpectNear(b.velocity[0], {0, 0, 0});
}

}  // namespace
}  // namespace Game::Care
