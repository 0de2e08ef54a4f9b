#include "care/mesh/SquishableMeshUpdater.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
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

// A 24 x 16 sheet whose rows differ: the top row fixed, one row free, the rest half way; most vertices
// pull on four neighbours, some on six, the corners on two, with empty and unused slots between.
struct Sheet {
    static constexpr int kW = 24, kH = 16, kChunk = 8;
    Sheet() : b(kW * kH) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                b.rest[static_cast<std::size_t>(y * kW + x)] = {x * 0.1f, y * 0.1f, 0.01f * static_cast<float>(x % 3)};
                b.staticity[static_cast<std::size_t>(y * kW + x)] = y == 0 ? 1.0f : y == 5 ? 0.0005f : 0.1f + 0.05f * static_cast<float>(y % 7);
            }
        b.baked->chunkSize = kChunk;
        b.baked->data.assign(static_cast<std::size_t>(kW * kH * kChunk), {});
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const int i = y * kW + x;
                std::vector<std::pair<int, int>> near = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                if ((x + y) % 5 == 0) near.insert(near.end(), {{1, 1}, {-1, -1}});
                int s = i * kChunk + (i % 3 == 0 ? 1 : 0);  // some blocks start with an empty slot
                for (const auto& [dx, dy] : near) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= kW || ny >= kH) continue;
                    const int j = ny * kW + nx;
                    const Vector3 d = b.rest[static_cast<std::size_t>(j)] - b.rest[static_cast<std::size_t>(i)];
                    // Stretched or slack at rest, so the springs work from the first step.
                    b.baked->data[static_cast<std::size_t>(s++)] = {1, j, d.Magnitude() * (1.0f + 0.1f * static_cast<float>((i + j) % 3 - 1)), d};
                }
                // A slot marked with another flag pulls on nothing.
                if (i % 7 == 0) b.baked->data[static_cast<std::size_t>(i * kChunk + kChunk - 1)] = {2, (i + 1) % (kW * kH), 1, {1, 1, 1}};
            }
        b.cache = b.rest;
        b.next = b.rest;
    }
    Buffers b;
};

// The step as plain rules, vertex by vertex, for comparison with the updater's packed, blocked loops.
struct ReferenceStep {
    float springForce, dampingRate, elasticity, lockingElasticity, maxBackwardOffset, dt;
    std::map<int, Vector3> pins;
    int clamped = 0;

    void Run(Buffers& b) {
        const auto count = b.rest.size();
        for (const auto& [v, offset] : pins) b.cache[static_cast<std::size_t>(v)] = b.next[static_cast<std::size_t>(v)] = b.rest[static_cast<std::size_t>(v)] + offset;
        const float k = pins.empty() ? elasticity : lockingElasticity;
        const int chunk = b.baked->chunkSize;
        for (std::size_t i = 0; i < count; ++i) {
            const Vector3 r = b.rest[i], p = b.cache[i];
            Vector3& v = b.velocity[i];
            if (pins.contains(static_cast<int>(i))) {
                v = Vector3::Zero();
                continue;
            }
            if (b.staticity[i] > 0.99999f) {
                b.next[i] = r;
                v = Vector3::Zero();
                continue;
            }
            Vector3 sum = (r - p) * k;
            float n = 1;
            for (int s = 0; s < chunk; ++s) {
                const VertexConnection& c = b.baked->data[i * static_cast<std::size_t>(chunk) + static_cast<std::size_t>(s)];
                if (c.isSetted != 1) continue;
                const Vector3 q = b.cache[static_cast<std::size_t>(c.vertexIndex)];
                const Vector3 d = q - p;
                sum += (q - c.offset - p) + d.Normalized() * (d.Magnitude() - c.distance);
                n += 1;
            }
            v += sum / n * springForce * dt;
            v *= dampingRate;
            Vector3 q = p + v * dt;
            Vector3 e = q - r;
            const float st = b.staticity[i];
            const Vector3 nrm = b.normals[i];
            if (st > 0.001f && Vector3::Dot(e, nrm) <= 0 && Vector3::Dot(v, nrm) <= 0) {
                const float limit = (1 - st) * maxBackwardOffset;
                if (e.SqrMagnitude() >= limit * limit) {
                    v *= -1.0f / 3.0f;
                    ++clamped;
                }
                if (e.Magnitude() > limit) e = e.Normalized() * limit;
                q = r + e;
            }
            b.next[i] = q;
        }
    }
};

TEST_F(MeshUpdaterTest, TheSqueezedSheetMovesAsThePlainRulesSay) {
    for (bool inlineJobs : {true, false}) {
        SCOPED_TRACE(inlineJobs ? "inline" : "parallel");
        engine::Jobs::SetInline(inlineJobs);
        Sheet actual, expected;
        SquishableMeshUpdater updater(Sheet::kW * Sheet::kH, 0.05f, 0.5f, 60, 0.9f, 1);
        ReferenceStep reference{60, 0.9f, 1, 0.5f, 0.05f, 0.02f, {}};
        std::vector<int> group;
        for (int y = 7; y < 10; ++y)
            for (int x = 10; x < 14; ++x) group.push_back(y * Sheet::kW + x);
        float worst = 0;
        for (int step = 0; step < 90; ++step) {
            // Pressed in and dragged for a while, then let go; the first step only hands over the data.
            const Vector3 offset{0.004f * static_cast<float>(step), 0.002f * static_cast<float>(step), -0.12f};
            if (step >= 1 && step < 50) {
                updater.PinVertices(group, offset);
                for (int v : group) reference.pins[v] = offset;
            }
            if (step == 50) {
                updater.UnpinVertices(group);
                reference.pins.clear();
            }
            updater.GetUpdateJobHandle(actual.b.Data()).Complete();
            reference.Run(expected.b);
            for (std::size_t i = 0; i < actual.b.next.size(); ++i) {
                worst = std::max(worst, (actual.b.next[i] - expected.b.next[i]).Magnitude());
                worst = std::max(worst, (actual.b.velocity[i] - expected.b.velocity[i]).Magnitude() * 0.02f);
            }
            std::swap(actual.b.cache, actual.b.next);
            std::swap(expected.b.cache, expected.b.next);
        }
        EXPECT_LT(worst, 2e-5f);
        EXPECT_GT(reference.clamped, 0);  // the squeeze reached the backward limit
        // The sheet moved: a comparison of two bodies at rest would prove nothing.
        float moved = 0;
        for (std::size_t i = 0; i < actual.b.cache.size(); ++i) moved = std::max(moved, (actual.b.cache[i] - actual.b.rest[i]).Magnitude());
        EXPECT_GT(moved, 0.01f);
    }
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
