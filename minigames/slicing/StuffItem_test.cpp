/*
 * Exercises thrown items one frame at a time: the arc of a throw, the cut, retirement below a
 * height, the pool, the depth layers and the spawning manager. Make builds an item straight from
 * its template and leaves the pool and the manager out, while the last test goes through both.
 * Loops that wait for an item to rise or fall carry a frame limit, so a failure ends in an
 * assertion and not in a hang.
 */
#include "minigames/slicing/StuffItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/di/ObjectInjection.h"
#include "minigames/slicing/SlicedStuffItemView.h"
#include "minigames/slicing/SpawningLayersProvider.h"
#include "minigames/slicing/testing/SlicingPartsBed.h"

namespace Game::MiniGames::ZuvurOvezu {
namespace {

using engine::Vector3;

class StuffItemTest : public Testing::SlicingPartsBed {
protected:
    StuffItem* Make(const std::string& id) {
        engine::GameObject* go = engine::InstantiatePrefab(*container, items->Find(id)->prefab);
        return go->GetComponent<StuffItem>();
    }
};

TEST_F(StuffItemTest, AThrowReachesTheTargetsSidewaysOffsetAtTheTopOfItsArc) {
    Start();
    struct Case {
        const char* what;
        Vector3 to;          // from the start at the origin
        float expectedTop;  // height at the top of the arc
    };
    // The arc's top is at the target's height when that lies above. For a level target it is the
    // minimum rise, and for one 3 below the start it is 3 above: the size of the drop serves as
    // the rise.
    const Case cases[] = {{"target above", {2, 5, 0}, 5},
                          {"straight up", {0, 4, 0}, 4},
                          {"level", {3, 0, 0}, WholeStuffItemView::kMinimumRise},
                          {"below", {2, -3, 0}, 3}};
    for (const Case& c : cases) {
        StuffItem* item = Make("Apple");
        item->GetGameObject()->SetActive(true);
        const Vector3 from{0, 0, 0};
        item->Throw(from, c.to);
        auto* body = item->WholeView()->GetRigidbody();
        // Catches a launch speed spoiled by the square root of a negative number or a division by
        // zero, which level and lower targets could bring about.
        ASSERT_TRUE(std::isfinite(body->Velocity().y)) << c.what;
        Vector3 top = from;
        // Stops once the body no longer rises; the last position read is then about a frame from
        // the top.
        for (int i = 0; i < 400 && body->Velocity().y > 0; ++i) {
            app.Frame();
            top = item->WholeView()->GetTransform()->GetPosition();
        }
        EXPECT_NEAR(top.x, c.to.x, 0.15f) << c.what;
        EXPECT_NEAR(top.y, c.expectedTop, 0.25f) << c.what;
        item->GetGameObject()->SetActive(false);
    }
}

TEST_F(StuffItemTest, RetiresBelowTheHeightNextFrameWithListenersSeeingItsState) {
    Start();
    StuffItem* item = Make("Orange");
    item->GetGameObject()->SetActive(true);
    item->SetDeactivationHeight(0);
    std::vector<std::pair<bool, bool>> seen;  // event's isSliced, IsSliced during the event
    // Notes both the copy in the event and the item's own state during the call, to show that they
    // agree.
    item->OnDeactivate().AddListener(Utils::Events::Listener<StuffItemDeactivationEvent>(
        this, [&](StuffItemDeactivationEvent e) { seen.push_back({e.isSliced, e.item->IsSliced()}); }));
    // Starts at -1, already under the height of 0, so the first update retires it although it is
    // rising.
    item->Throw({0, -1, 0}, {0, 3, 0});
    EXPECT_TRUE(item->IsActive());
    app.Frame();
    ASSERT_EQ(seen.size(), 1u) << "a throw from below the height retires at once";
    EXPECT_EQ(seen[0], std::make_pair(false, false));
    EXPECT_FALSE(item->IsActive());
    EXPECT_FALSE(item->IsSliced());

    // Cut high up, its halves stay in play until they have fallen below the height.
    item->Throw({0, 1, 0}, {0, 4, 0});
    app.Frame();
    item->Slice(Vector3::Forward(), Vector3::Right());
    EXPECT_TRUE(item->IsSliced());
    app.Frames(5);
    EXPECT_EQ(seen.size(), 1u);
    for (int i = 0; i < 300 && seen.size() == 1; ++i) app.Frame();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], std::make_pair(true, true)) << "listeners still see IsSliced";
    EXPECT_FALSE(item->IsSliced()) << "no view is active afterwards";
}

TEST_F(StuffItemTest, ACutIsMadeOnceAndAPartlessViewRetiresOnTheNextFrame) {
    Start();
    // A template whose sliced view has no parts.
    engine::Prefab bare{"Bare", [](engine::Transform* parent) {
        auto* root = engine::GameObject::Create("Bare", parent);
        auto* item = root->AddComponent<StuffItem>();
        auto* whole = engine::GameObject::Create("Whole", root->GetTransform());
        whole->AddComponent<engine::Rigidbody>();
        whole->AddComponent<Utils::TimeScale::TimeScalableRigidbody>();
        auto* wholeView = whole->AddComponent<WholeStuffItemView>();
        auto* sliced = engine::GameObject::Create("Sliced", root->GetTransform())->AddComponent<SlicedStuffItemView>();
        item->Setup("Bare", StuffItemType::Common, wholeView, sliced);
        return root;
    }};
    auto* item = engine::InstantiatePrefab(*container, bare)->GetComponent<StuffItem>();
    int slices = 0, retired = 0;
    item->OnSlice().AddListener(Utils::Events::Listener<StuffItem*>(this, [&](StuffItem*) { ++slices; }));
    // Adding the bool counts only the items that retire after a cut.
    item->OnDeactivate().AddListener(
        Utils::Events::Listener<StuffItemDeactivationEvent>(this, [&](StuffItemDeactivationEvent e) { retired += e.isSliced; }));
    item->Throw({0, 0, 0}, {0, 5, 0});
    app.Frame();
    item->Slice(Vector3::Forward(), Vector3::Right());
    item->Slice(Vector3::Forward(), Vector3::Up());
    EXPECT_EQ(slices, 1) << "a cut item stays as it was cut";
    // With no pieces there is nothing above the height, so the first update after the cut retires
    // the item.
    app.Frame();
    EXPECT_EQ(retired, 1);
}

TEST_F(StuffItemTest, TheSlicedViewStartsFromItsRestPosesAndSkipsTurnsItCannotDefine) {
    Start();
    StuffItem* item = Make("Kiwi");
    item->GetGameObject()->SetActive(true);
    SlicedStuffItemView* view = item->SlicedView();
    std::vector<Vector3> rest;
    // Taken before the first throw, while the parts are still in their template poses.
    for (std::size_t i = 0; i < view->PartsCount(); ++i) rest.push_back(view->Part(i)->GetTransform()->GetLocalPosition());
    engine::Log::Capture log;
    // The second round is the real check of the reset, since the first has pushed the parts away
    // by then.
    for (int round = 0; round < 2; ++round) {
        item->Throw({0, 0, 0}, {0, 5, 0});
        app.Frames(3);
        // A resting finger: no swipe direction at all.
        item->Slice(Vector3::Forward(), Vector3::Zero());
        // Normalising a zero direction could put NaN into the rotation, which isfinite would show.
        const auto r = view->GetTransform()->GetRotation();
        EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z) && std::isfinite(r.w));
        for (std::size_t i = 0; i < view->PartsCount(); ++i)
            EXPECT_EQ(view->Part(i)->GetTransform()->GetLocalPosition(), rest[i]) << "reset before each activation";
        EXPECT_GE(view->LastPitch(), 0.9f);
        EXPECT_LE(view->LastPitch(), 1.1f);
        app.Seconds(0.5);
        const float apart = Vector3::Distance(view->Part(0)->GetTransform()->GetPosition(), view->Part(1)->GetTransform()->GetPosition());
        EXPECT_GT(apart, Vector3::Distance(rest[0], rest[1]) + 0.3f) << "the halves are pushed apart";
        // Lets the pieces fall out of play before the next throw.
        for (int i = 0; i < 400 && item->IsActive(); ++i) app.Frame();
    }
    // A view direction along the item's up axis: the first turn is left out.
    item->Throw({0, 0, 0}, {0, 5, 0});
    app.Frames(2);
    // Identity makes the item's up axis equal to Vector3::Up, the view direction passed next, so
    // the two are parallel and define no turn.
    item->WholeView()->GetTransform()->SetRotation(engine::Quaternion::Identity());
    item->Slice(Vector3::Up(), Vector3::Right());
    const auto r = view->GetTransform()->GetRotation();
    EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.w));
}

TEST_F(StuffItemTest, ThePoolHandsOutTheOlderOfTwoFreeItemsAndGrowsForANewOne) {
    Start();
    auto pool = container->Resolve<StuffItemsPool>();
    const std::size_t initial = pool->Count();
    EXPECT_EQ(initial, items->Items().size()) << "one of each template to begin with";
    StuffItemSelector apple("Apple");
    // The ready-made apple goes out first; the second request finds none free and has one built.
    auto first = pool->Spawn({}, {"Apple"}, &apple);
    auto second = pool->Spawn({}, {"Apple"}, &apple);
    EXPECT_EQ(pool->Count(), initial + 1) << "a second apple joins the pool";
    // The second apple is returned first, so a pool that went by the order of return would hand it
    // out; the first, older but returned last, has to come instead.
    pool->Despawn(second, {});
    pool->Despawn(first, {});
    EXPECT_EQ(pool->Spawn({}, {"Apple"}, &apple).Get(), first.Get()) << "the older free one first";
    StuffItemSelector unknown("Durian");
    EXPECT_THROW(pool->Spawn({}, {"Durian"}, &unknown), std::runtime_error);
}

TEST_F(StuffItemTest, LayersAreCountedFromTheCameraAndChosenFromThePreferredSide) {
    const Vector3 eye{0, 0, -10}, forward{0, 0, 1};
    // Layers start at the near depth, z = -10 + 10 = 0, and go on in steps of 3. The range from 10
    // to 20 holds three whole layers; a fourth would reach from 19 to 22.
    SpawningLayersProvider tenToTwenty(eye, forward, 3, 10, 20);
    ASSERT_EQ(tenToTwenty.Layers().size(), 3u);
    EXPECT_FLOAT_EQ(tenToTwenty.Layers()[0].Origin().z, 0);
    EXPECT_FLOAT_EQ(tenToTwenty.Layers()[1].Origin().z, 3);
    EXPECT_FLOAT_EQ(tenToTwenty.Layers()[2].Origin().z, 6);
    // x and y are kept and the depth is replaced: -30 becomes 3.
    EXPECT_EQ(tenToTwenty.Layers()[1].GetPositionInLayer({2, 4, -30}), (Vector3{2, 4, 3}));

    struct Case {
        std::vector<int> counts;
        int farthest, closest;
    };
    // The lowest count wins and the preferred side settles ties: {1, 2, 1} gives layer 2 from the
    // far side and 0 from the near one, while {0, 2, 1} gives 0 from both.
    for (const Case& c : {Case{{0, 0, 0}, 2, 0}, Case{{0, 2, 1}, 0, 0}, Case{{1, 2, 1}, 2, 0}, Case{{2, 1, 1}, 2, 1}}) {
        SpawningLayersProvider provider(eye, forward, 2, 8, 14);
        for (std::size_t i = 0; i < 3; ++i) provider.Layers()[i].UsagesCount = c.counts[i];
        EXPECT_EQ(provider.IndexOf(provider.GetMostFreeLayer(PreferredLayerDepth::Farthest)), c.farthest);
        EXPECT_EQ(provider.IndexOf(provider.GetMostFreeLayer(PreferredLayerDepth::Closest)), c.closest);
    }

    engine::Log::Capture log;
    // A layer of 5 doesn't fit between 10 and 12, and sizes of 0 and -1 can't divide a range. Each
    // logs an error, three in all.
    for (auto [size, min, max] : {std::tuple{5.0f, 10.0f, 12.0f}, std::tuple{0.0f, 10.0f, 20.0f}, std::tuple{-1.0f, 10.0f, 20.0f}}) {
        SpawningLayersProvider none(eye, forward, size, min, max);
        ASSERT_EQ(none.Layers().size(), 1u) << "one layer rather than none";
        EXPECT_FLOAT_EQ(none.Layers()[0].Origin().z, 0) << "at the near depth";
    }
    EXPECT_EQ(log.Count("error"), 3);
    SpawningLayer layer(0, eye, forward, 1, 1);
    layer.Release();
    EXPECT_EQ(layer.UsagesCount, 0) << "a release at 0 stays at 0";
}

TEST_F(StuffItemTest, SpawnsGoToTheFreestLayerAndAMissingMarkerSkipsTheThrow) {
    Start();
    std::vector<StuffItem*> spawned, returned;
    spawningManager->OnSpawn().AddListener(Utils::Events::Listener<StuffItem*>(this, [&](StuffItem* i) {
        EXPECT_TRUE(i->IsActive()) << "OnSpawn comes after the throw";
        spawned.push_back(i);
    }));
    spawningManager->OnDeactivate().AddListener(Utils::Events::Listener<StuffItem*>(this, [&](StuffItem* i) {
        EXPECT_FALSE(container->Resolve<StuffItemsPool>()->IsInUse(engine::Ref<StuffItem>(i))) << "back in the pool first";
        returned.push_back(i);
    }));
    StuffItem* a = Spawn("Apple");
    StuffItem* b = Spawn("Lemon");
    EXPECT_EQ(spawningManager->LayerOf(a), 0);
    // The apple already uses layer 0, so the lemon goes to the next.
    EXPECT_EQ(spawningManager->LayerOf(b), 1);
    EXPECT_EQ(spawned.size(), 2u);
    const auto freeBefore = container->Resolve<StuffItemsPool>()->FreeCount();
    engine::Log::Capture log;
    // No marker for this target means null and one error, with the pool left untouched.
    EXPECT_EQ(spawningManager->Spawn("Apple", SpawnPoint::Center, TargetPoint::BottomRight, PreferredLayerDepth::Closest), nullptr);
    EXPECT_EQ(log.Count("error"), 1);
    EXPECT_EQ(container->Resolve<StuffItemsPool>()->FreeCount(), freeBefore) << "nothing was taken from the pool";
    for (int i = 0; i < 600 && returned.size() < 2; ++i) app.Frame();
    EXPECT_EQ(returned.size(), 2u);
    EXPECT_TRUE(spawningManager->SpawnedItems().empty());
}

}  // namespace
}  // namespace Game::MiniGames::ZuvurOvezu
