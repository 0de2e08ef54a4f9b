/*
 * Runs the controller on a real pinner and a real mesh updater over six hand-made vertices, with
 * no pet or scene. The test passes pins and offsets to the controller, which hands them through
 * the pinner to the updater; Step() then applies them to the buffers, where the results are read.
 * The fixture also listens to the controller's three events and records them in order. One test
 * leaves the fixture out, to reach the pinner before the updater's first step.
 */
#include "care/squishing/SquishingController.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "care/mesh/SquishableMeshUpdater.h"
#include "care/squishing/VerticesPinner.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/jobs/Jobs.h"
#include "engine/testing/TestApp.h"

namespace Game::Care {
namespace {

using engine::Vector3;

// Six loose vertices on a line; vertex 0 and 5 share a place (a seam).
class SquishingControllerTest : public ::testing::Test {
protected:
    static constexpr int kCount = 6;

    void SetUp() override {
        // Jobs run on the calling thread, so a step is finished and repeatable when the checks
        // read it. The switch is global, which is why TearDown() puts it back.
        engine::Jobs::SetInline(true);
        engine::Time::SetFixedDeltaTime(0.02f);
        baked->chunkSize = 1;
        baked->data.resize(kCount);
        baked->joinedVertices.resize(kCount);
        // The join is entered on both sides, and rest[5] is set to rest[0] below, so a pin on
        // either vertex can find its twin.
        baked->joinedVertices[0].vertices = {5};
        baked->joinedVertices[5].vertices = {0};
        baked->verticesStaticity.assign(kCount, 0.0f);
        for (int i = 0; i < kCount; ++i) rest[static_cast<std::size_t>(i)] = {static_cast<float>(i), 0, 0};
        rest[5] = rest[0];
        cache = next = rest;
        updater = std::make_shared<SquishableMeshUpdater>(kCount, 0.7f, 0.005f, 3000, 0.9f, 1);
        container->Bind<SquishableMeshUpdater>().FromInstance(updater);
        // Bound under both types as a single object: the controller gets it as IVerticesPinner,
        // while the test resolves the very same one as VerticesPinner.
        container->Bind<VerticesPinner, IVerticesPinner>().To<VerticesPinner>().AsSingle();
        container->Bind<SquishingController>().AsSingle();
        container->Start();
        pinner = container->Resolve<VerticesPinner>();
        controller = container->Resolve<SquishingController>();
        controller->OnSquishingStart().AddListener({this, &SquishingControllerTest::Started});
        controller->OnSquishing().AddListener({this, &SquishingControllerTest::Moved});
        controller->OnSquishingEnd().AddListener({this, &SquishingControllerTest::Ended});
        Step();  // the updater takes pins only once it has the body's data
    }
    void TearDown() override {
        container->Dispose();
        engine::Jobs::SetInline(false);
    }
    // One simulation step. The updater reads cache and writes next, and the swap makes the new
    // positions the current ones, so tests read cache after a step.
    void Step() {
        updater->GetUpdateJobHandle({baked, baked->data, rest, normals, cache, next, velocity, baked->verticesStaticity})
            .Complete();
        std::swap(cache, next);
    }
    void Started(const SquishingEvent& e) { events.push_back({'s', e}); }
    void Moved(const SquishingEvent& e) { events.push_back({'m', e}); }
    void Ended(const SquishingEvent& e) { events.push_back({'e', e}); }

    struct Seen {
        char kind;
        SquishingEvent event;
    };

    engine::testing::TestApp app;
    std::shared_ptr<UpdateableMeshBakedConnections> baked = std::make_shared<UpdateableMeshBakedConnections>();
    std::vector<Vector3> rest = std::vector<Vector3>(kCount), normals = std::vector<Vector3>(kCount, Vector3{0, 0, 1});
    std::vector<Vector3> cache, next, velocity = std::vector<Vector3>(kCount);
    std::shared_ptr<SquishableMeshUpdater> updater;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<VerticesPinner> pinner;
    std::shared_ptr<SquishingController> controller;
    std::vector<Seen> events;
};

TEST_F(SquishingControllerTest, AGroupIsHeldAtItsOffsetMovedAndReleasedWithOneEventEach) {
    const int id = controller->PinGroup({0, 1}, {0, 0, 1});
    controller->UpdateGroupOffset(id, {0, 1, 1});
    controller->UpdateGroupOffset(id, {0, 3, 1});
    Step();
    for (int v : {0, 1, 5}) {
        EXPECT_TRUE(updater->IsPinned(v)) << v << " (5 is joined to 0)";
        // Two moves came before this one step, and only the last offset counts: each vertex sits
        // at rest + (0, 3, 1), not at the sum of the moves. Vertex 5 was never named in the group
        // and follows through its join to 0.
        EXPECT_EQ(cache[static_cast<std::size_t>(v)], rest[static_cast<std::size_t>(v)] + Vector3(0, 3, 1)) << v;
        EXPECT_EQ(velocity[static_cast<std::size_t>(v)], Vector3::Zero()) << v;
    }
    EXPECT_FALSE(updater->IsPinned(2));
    controller->UnpinGroup(id);
    Step();
    EXPECT_FALSE(updater->IsPinned(0));
    EXPECT_FALSE(updater->IsPinned(5));

    ASSERT_EQ(events.size(), 4u);
    const struct {
        // Delta is the change since the previous event's offset: (0, 1, 1) after (0, 0, 1) gives
        // (0, 1, 0). Start and end carry a zero delta, and the end repeats the last offset.
        char kind;
        Vector3 offset, delta;
    } expected[] = {{'s', {0, 0, 1}, {}}, {'m', {0, 1, 1}, {0, 1, 0}}, {'m', {0, 3, 1}, {0, 2, 0}}, {'e', {0, 3, 1}, {}}};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, expected[i].kind) << i;
        EXPECT_EQ(events[i].event.verticesGroupId, id) << i;
        EXPECT_EQ(events[i].event.offset, expected[i].offset) << i;
        EXPECT_EQ(events[i].event.offsetDelta, expected[i].delta) << i;
    }
    EXPECT_EQ(controller->GetVerticesGroup(id), (std::vector<int>{0, 1})) << "kept after release";
    EXPECT_TRUE(controller->GetVerticesGroup(77).empty());
}

TEST_F(SquishingControllerTest, GroupsThatShareVerticesTheLaterOffsetWinsAndEitherReleaseFreesThem) {
    const int a = controller->PinGroup({1, 2}, {0, 0, 1});
    const int b = controller->PinGroup({2, 3}, {0, 0, 2});
    EXPECT_NE(a, b);
    Step();
    EXPECT_EQ(cache[1], rest[1] + Vector3(0, 0, 1));
    // Vertex 2 is in both groups and takes b's offset of 2, while vertex 1, held by a alone, stays
    // at 1.
    EXPECT_EQ(cache[2], rest[2] + Vector3(0, 0, 2));
    controller->UnpinGroup(a);
    Step();
    EXPECT_FALSE(updater->IsPinned(2)) << "released with a, though b still holds it";
    EXPECT_TRUE(updater->IsPinned(3));
    // The controller tracks groups, not vertices, so b still counts as held although one of its
    // vertices is free.
    EXPECT_TRUE(controller->IsHeld(b));
}

TEST_F(SquishingControllerTest, AnIdThatIsNotHeldChangesNothingAndFiresNothing) {
    const int id = controller->PinGroup({1}, {0, 0, 1});
    controller->UnpinGroup(id);
    // Drops the start and end events of the valid pin, so that whatever is recorded from here on
    // comes from the stale ids.
    events.clear();
    controller->UpdateGroupOffset(id, {0, 0, 3});
    controller->UnpinGroup(id);
    controller->UnpinGroup(500);
    // Goes past the controller's own check, to show that the pinner ignores an unknown id as well.
    pinner->UpdateGroupOffset(500, {0, 0, 3});
    pinner->UnpinGroup(500);
    Step();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(updater->IsPinned(1));
}

TEST_F(SquishingControllerTest, IdsWrapAt1024AndPassOverGroupsStillHeld) {
    const int first = controller->PinGroup({1}, {});
    EXPECT_EQ(first, 0);
    // Draws and frees ids 1 to 1023 while 0 stays held. The next draw wraps round to 0, finds it
    // taken and gives 1.
    for (int i = 1; i < VerticesPinner::kGroupIdsCount; ++i) controller->UnpinGroup(controller->PinGroup({2}, {}));
    EXPECT_EQ(controller->PinGroup({3}, {}), 1) << "the 1025th pin: 0 is still held";
    controller->UnpinGroup(first);
    // With 1 now held and 0 freed, these 1022 pins use up 2 to 1023. The next draw wraps to 0, and
    // the one after it skips 1 and gives 2.
    for (int i = 2; i < VerticesPinner::kGroupIdsCount; ++i) controller->UnpinGroup(controller->PinGroup({2}, {}));
    EXPECT_EQ(controller->PinGroup({4}, {}), 0) << "free again";
    EXPECT_EQ(controller->PinGroup({4}, {}), 2) << "1 is still held";
}

TEST(VerticesPinnerTest, APinBeforeTheUpdatersFirstStepIsIgnored) {
    engine::testing::TestApp app;
    auto updater = std::make_shared<SquishableMeshUpdater>(3, 0.7f, 0.005f, 3000, 0.9f, 1);
    auto container = std::make_shared<engine::Container>();
    container->Bind<SquishableMeshUpdater>().FromInstance(updater);
    auto pinner = container->Instantiate<VerticesPinner>();
    // No Step() has run, so the updater has no vertex data yet. The pinner still records the group
    // and returns an id, which is why the two checks below differ.
    const int id = pinner->PinGroup({1}, {0, 0, 1}, -1);
    EXPECT_TRUE(pinner->IsPinned(id)) << "the group is recorded";
    EXPECT_FALSE(updater->IsPinned(1)) << "but the body has not been handed over yet";
    EXPECT_EQ(pinner->PinGroup({2}, {}, 40), 40) << "a given id is used as it is";
}

}  // namespace
}  // namespace Game::Care
