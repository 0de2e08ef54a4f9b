/*
 * Checks what each kind of cut does to items, signals, hit points, time scale and detection, using
 * simulated touches on a test bed. Items are spawned, given time to climb into view and swiped at
 * their screen point, after which the tests read the signals the bed has gathered. Where a swipe
 * would come too late or hit too much, a slicer is called directly. Only StartWithHitPoints sets
 * hitPoints, so a test that reads it has to start that way.
 */
#include "minigames/slicing/SpecialItemSlicer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/slicing/DangerItemSlicer.h"
#include "minigames/slicing/HitPointsManager.h"
#include "minigames/slicing/StuffRaycastManager.h"
#include "minigames/slicing/UserPointerManager.h"
#include "minigames/slicing/testing/SlicingPartsBed.h"

namespace Game::MiniGames::ZuvurOvezu {
namespace {

using engine::Vector2;
using engine::Vector3;

class ItemSlicersTest : public Testing::SlicingPartsBed {
protected:
    void StartWithHitPoints() {
        // The installer goes in while the container is being built, so that HitPointsManager can
        // be resolved right after.
        Start([](engine::Container& c) { c.Install(HitPointsInstaller()); });
        hitPoints = container->Resolve<HitPointsManager>();
    }
    // Back and forth across the item `times` times, leaving it between entries.
    void Rub(StuffItem* item, int times, int finger = 0) {
        // The screen point is read once, so the item must hardly move during the rub. Five strokes
        // take 12 frames: one for the press, two for each stroke and one for the lift.
        const Vector2 at = ScreenPointOf(item);
        Input().TouchDown(finger, {at.x - 150, at.y});
        app.Frame();
        for (int i = 0; i < times; ++i) {
            // From the press at -150 the finger goes to the centre and on to +150, then to the
            // centre and back to -150, so each stroke enters the item once.
            const float x = i % 2 == 0 ? at.x + 150 : at.x - 150;
            Input().TouchMove(finger, {at.x, at.y});
            app.Frame();
            Input().TouchMove(finger, {x, at.y});
            app.Frame();
        }
        Input().TouchUp(finger);
        app.Frame();
    }
    std::shared_ptr<HitPointsManager> hitPoints;
};

TEST_F(ItemSlicersTest, TheSwipeOfOneFingerCutsAndOtherFingersWaitForAPressOfTheirOwn) {
    Start();
    auto pointer = container->Resolve<UserPointerManager>();
    int moves = 0;
    // A finger resting in place reports zero moves; count the real ones.
    pointer->OnPointerMove().AddListener(
        Utils::Events::Listener<UserPointerEvent>(this, [&](UserPointerEvent e) { moves += e.delta != Vector3::Zero(); }));
    Input().TouchDown(0, {100, 400});
    app.Frame();
    Input().TouchDown(1, {300, 400});
    app.Frame();
    // Drops whatever the presses counted, so that only the second finger's move can raise the
    // number.
    moves = 0;
    Input().TouchMove(1, {320, 420});
    app.Frame();
    EXPECT_EQ(moves, 0) << "the second finger is not followed";
    Input().TouchUp(0);
    app.Frame();
    moves = 0;
    Input().TouchMove(1, {340, 440});
    app.Frame();
    EXPECT_EQ(moves, 0) << "nor once the first has lifted";
    // Finger 1 was already down when finger 0 lifted, so it has to lift and press anew before its
    // moves count.
    Input().TouchUp(1);
    app.Frame();
    Input().TouchDown(1, {300, 400});
    app.Frame();
    Input().TouchMove(1, {330, 400});
    app.Frame();
    EXPECT_GT(moves, 0) << "pressed again, it is followed";
    Input().TouchUp(1);
    app.Frame();

    StuffItem* apple = Spawn("Apple");
    Climb();
    SwipeAcross(ScreenPointOf(apple));
    EXPECT_TRUE(apple->IsSliced());
    ASSERT_EQ(commons.size(), 1u);
    EXPECT_TRUE(commons[0].isManual);
}

TEST_F(ItemSlicersTest, ATouchThatStartsOnAButtonCutsNothing) {
    Start();
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Buttons");
    engine::Image* image = engine::UiFactory::CreateImage("Cover", canvas->GetTransform(), engine::Color::White());
    // The button covers the whole canvas, so the swipe starts on it wherever the apple happens to
    // be.
    image->GetRectTransform()->Stretch();
    image->GetGameObject()->AddComponent<engine::Button>();
    StuffItem* apple = Spawn("Apple");
    Climb();
    SwipeAcross(ScreenPointOf(apple));
    EXPECT_FALSE(apple->IsSliced());
    EXPECT_TRUE(commons.empty());
}

TEST_F(ItemSlicersTest, ARayKeepsSixteenHitsAndAPausedDetectionDropsThem) {
    Start();
    auto raycast = container->Resolve<StuffRaycastManager>();
    auto slicing = container->Resolve<SlicingManager>();
    // One counter follows what the raycast manager reports, the other what the slicing manager
    // passes on; a pause shows as the first rising while the second stands still.
    int events = 0, handed = 0;
    raycast->OnHit().AddListener(Utils::Events::Listener<StuffRaycastHitsEvent>(this, [&](StuffRaycastHitsEvent) { ++events; }));
    slicing->OnItemHit().AddListener(Utils::Events::Listener<StuffRaycastHitData>(this, [&](StuffRaycastHitData) { ++handed; }));
    // Twenty posts stand in a row from z -5 to z 14, four more than the 16 hits expected, so the
    // check shows a cap and not just a count.
    for (int i = 0; i < 20; ++i) {
        auto* go = engine::GameObject::Create("Post" + std::to_string(i));
        go->SetLayer(ZuvurOvezuArt::kItemsLayer);
        go->GetTransform()->SetPosition({4, 4, -5.0f + static_cast<float>(i)});
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    }
    app.Frame();
    raycast->Raycast({4, 4, -8});
    EXPECT_EQ(raycast->LastPhysicsHits(), 16);
    EXPECT_EQ(events, 0) << "posts without an item's view are no item hits";

    StuffItem* apple = Spawn("Apple");
    Climb();
    slicing->PauseDetection();
    SwipeAcross(ScreenPointOf(apple));
    // Proves that the swipe did reach the apple; without it, zero handed hits could simply mean a
    // miss.
    EXPECT_GT(events, 0);
    EXPECT_EQ(handed, 0) << "paused: the hits are dropped";
    EXPECT_FALSE(apple->IsSliced());
    slicing->ResumeDetection();
    SwipeAcross(ScreenPointOf(apple));
    EXPECT_GT(handed, 0);
    EXPECT_TRUE(apple->IsSliced()) << "dropped, not queued: the cut comes from the new swipe";
}

TEST_F(ItemSlicersTest, ABombBurstsEverythingInFlightWithOneSignalAndNoLossesAsTheyFall) {
    StartWithHitPoints();
    std::vector<StuffItem*> fruit{Spawn("Apple", SpawnPoint::Left, TargetPoint::TopLeft), Spawn("Lemon"),
                                  Spawn("Kiwi", SpawnPoint::Right, TargetPoint::TopCenter)};
    StuffItem* bomb = Spawn("Bomb", SpawnPoint::Center, TargetPoint::BottomCenter);
    Climb(1.2);
    // Taken before the first shake, as the rest position to compare with at the end.
    const Vector3 cameraAt = camera->GetTransform()->GetPosition();
    SwipeAcross(ScreenPointOf(bomb));
    EXPECT_TRUE(bomb->IsSliced());
    for (StuffItem* f : fruit) EXPECT_TRUE(f->IsSliced());
    EXPECT_EQ(dangers, 1);
    EXPECT_TRUE(commons.empty()) << "the burst items raise no signal";
    EXPECT_EQ(hitPoints->HitPoints(), 2);
    // A second bomb while the first shake runs: the view still ends where it was.
    app.Seconds(0.1);
    StuffItem* second = Spawn("Bomb", SpawnPoint::Center, TargetPoint::BottomCenter);
    // The shake lasts 0.5 seconds and 0.1 have passed. Calling Slice directly brings in the second
    // cut while the first shake still runs, with no time spent on a climb.
    container->Resolve<DangerItemSlicer>()->Slice({second, {}, {}, {1, 0, 0}});
    EXPECT_EQ(dangers, 2);
    app.Seconds(1);
    EXPECT_LT(Vector3::Distance(camera->GetTransform()->GetPosition(), cameraAt), 1e-3f) << "no drift after quick shakes";
    // The limit of 600 frames turns an item that never leaves play into a failed check and not an
    // endless loop.
    for (int i = 0; i < 600 && !spawningManager->SpawnedItems().empty(); ++i) app.Frame();
    EXPECT_TRUE(spawningManager->SpawnedItems().empty());
    EXPECT_EQ(hitPoints->HitPoints(), 1) << "two bombs cut; the burst fruit cost nothing as they fell";
}

TEST_F(ItemSlicersTest, ARayThroughABombAndAFruitCutsTheFruitOnce) {
    StartWithHitPoints();
    StuffItem* bomb = Spawn("Bomb", SpawnPoint::Center, TargetPoint::TopCenter);
    // The apple shares the bomb's path but lies at the farthest depth, so one ray crosses the bomb
    // and then the apple, which is already burst when its own hit is handled.
    StuffItem* apple = spawningManager->Spawn("Apple", SpawnPoint::Center, TargetPoint::TopCenter, PreferredLayerDepth::Farthest);
    int appleCuts = 0;
    // IsSliced reads the same after one cut or two, so the slice events are counted as well.
    apple->OnSlice().AddListener(Utils::Events::Listener<StuffItem*>(this, [&](StuffItem*) { ++appleCuts; }));
    Climb();
    SwipeAcross(ScreenPointOf(bomb));
    EXPECT_TRUE(apple->IsSliced());
    EXPECT_EQ(appleCuts, 1);
    EXPECT_TRUE(commons.empty()) << "burst by the bomb, it scores nothing";
}

TEST_F(ItemSlicersTest, RubbingCountsEachEntryAndTheEndCutsTheOrdinaryItemsInFlight) {
    StartWithHitPoints();
    auto special = container->Resolve<SpecialItemSlicer>();
    auto slicing = container->Resolve<SlicingManager>();
    StuffItem* melon = Spawn("GoldenMelon", SpawnPoint::Center, TargetPoint::BottomCenter);
    StuffItem* apple = Spawn("Apple", SpawnPoint::Left, TargetPoint::TopLeft);
    StuffItem* bomb = Spawn("Bomb", SpawnPoint::Right, TargetPoint::TopCenter);
    Climb(1.3);
    special->Slice({melon, {}, {}, {1, 0, 0}});
    // Slice runs the phase up to its wait before returning, so the target, the time scale and the
    // pause can be checked without a frame in between.
    ASSERT_EQ(special->TargetItem(), melon);
    EXPECT_FLOAT_EQ(timeScale->TimeScale(), 0.1f);
    EXPECT_TRUE(slicing->IsPaused());
    EXPECT_FALSE(apple->IsSliced()) << "normal detection stops";
    Rub(melon, 5);
    EXPECT_EQ(hits, (std::vector<int>{1, 2, 3, 4, 5}));
    // A resting finger counts once.
    const Vector2 at = ScreenPointOf(melon);
    // The last of the five strokes ended outside the melon, so this press is a fresh entry, the
    // sixth; the frames held in place add none.
    Input().TouchDown(0, at);
    app.Frames(20);
    Input().TouchUp(0);
    app.Frame();
    EXPECT_EQ(hits.size(), 6u);
    // A second special hit meanwhile is ignored.
    special->Slice({melon, {}, {}, {1, 0, 0}});
    timeScale->SetTimeScale(0.5f);  // the phase's end sets 1 whatever it was
    app.Seconds(4.2);
    EXPECT_EQ(special->TargetItem(), nullptr);
    EXPECT_FLOAT_EQ(timeScale->TimeScale(), 1);
    EXPECT_FALSE(slicing->IsPaused());
    EXPECT_EQ(specials, (std::vector<int>{6}));
    EXPECT_TRUE(melon->IsSliced());
    EXPECT_TRUE(apple->IsSliced());
    // The apple alone accounts for this signal: the melon raises the special one and the bomb
    // stays whole.
    ASSERT_EQ(commons.size(), 1u);
    EXPECT_FALSE(commons[0].isManual);
    EXPECT_FALSE(bomb->IsSliced()) << "the sweep cuts ordinary items only";

    // The next phase goes on counting from the first.
    StuffItem* second = Spawn("GoldenMelon", SpawnPoint::Center, TargetPoint::BottomCenter);
    Climb(1.3);
    special->Slice({second, {}, {}, {1, 0, 0}});
    Rub(second, 3);
    app.Seconds(4.2);
    // The first phase ended on 6 and three more strokes follow, hence 9 and not 3.
    EXPECT_EQ(specials, (std::vector<int>{6, 9}));
}

TEST_F(ItemSlicersTest, ABombLeavesTheRubbedMelonWholeAndALostTargetEndsThePhaseWithoutACut) {
    StartWithHitPoints();
    auto special = container->Resolve<SpecialItemSlicer>();
    auto slicing = container->Resolve<SlicingManager>();
    StuffItem* melon = Spawn("GoldenMelon", SpawnPoint::Center, TargetPoint::BottomCenter);
    StuffItem* bomb = spawningManager->Spawn("Bomb", SpawnPoint::Center, TargetPoint::BottomCenter, PreferredLayerDepth::Farthest);
    Climb(1.3);
    // One ray crosses the melon, then the bomb behind it: the bomb's hit is handed out in the same cast.
    SwipeAcross(ScreenPointOf(melon));
    EXPECT_TRUE(bomb->IsSliced());
    EXPECT_EQ(special->TargetItem(), melon);
    EXPECT_FALSE(melon->IsSliced()) << "the burst leaves the phase's target whole";
    // The melon falls out of play (and its pooled object flies again) before the phase ends.
    timeScale->SetTimeScale(1);
    // With the scale back at 1 the melon falls at normal speed and leaves play while the phase is
    // still waiting.
    for (int i = 0; i < 60 * 60 && melon->IsActive(); ++i) app.Frame();
    ASSERT_FALSE(melon->IsActive());
    StuffItem* again = Spawn("GoldenMelon");
    // The checks below depend on this: with a different object they would say nothing about a
    // reused one.
    EXPECT_EQ(again, melon) << "the pool hands the same object out again";
    for (int i = 0; i < 60 * 5 && special->TargetItem(); ++i) app.Frame();
    EXPECT_EQ(special->TargetItem(), nullptr);
    EXPECT_TRUE(specials.empty()) << "no signal for a target that left play";
    EXPECT_FALSE(again->IsSliced()) << "and the new throw is not cut";
    // Losing the target skips only the cut; the time scale and detection are restored all the
    // same.
    EXPECT_FLOAT_EQ(timeScale->TimeScale(), 1);
    EXPECT_FALSE(slicing->IsPaused());
}

TEST_F(ItemSlicersTest, HitPointsFollowFallsAndBombsWithinNoneToThree) {
    StartWithHitPoints();
    std::vector<int> changes;
    hitPoints->OnHitPointsChange().AddListener(Utils::Events::Listener<int>(this, [&](int n) { changes.push_back(n); }));
    // Each row is one way to leave play, with cost taken from a full count of 3: an uncut Apple
    // ends at 2, an uncut Bomb at 3.
    struct Fall {
        const char* id;
        bool cut;
        int cost;
    };
    for (const Fall& f : {Fall{"Apple", false, 1}, Fall{"GoldenMelon", false, 1}, Fall{"Bomb", false, 0}, Fall{"Lemon", true, 0}}) {
        // Refills to 3 so that a loss in one row does not carry over into the next.
        hitPoints->AddHitPoints(3);
        changes.clear();
        StuffItem* item = Spawn(f.id);
        // Cut on the item itself, with no slicer and so no slicing signal; the zero cost then
        // rests on IsSliced alone.
        if (f.cut) item->Slice({0, 0, 1}, {1, 0, 0});
        for (int i = 0; i < 600 && item->IsActive(); ++i) app.Frame();
        EXPECT_EQ(hitPoints->HitPoints(), 3 - f.cost) << f.id << (f.cut ? " cut" : " uncut");
    }
    hitPoints->AddHitPoints(3);
    // 3 - 5 is clamped to 0, the floor from which the next loss is tried.
    hitPoints->ReduceHitPoints(5);
    changes.clear();
    hitPoints->ReduceHitPoints(1);
    EXPECT_TRUE(changes.empty()) << "at none, a loss changes nothing";
    hitPoints->AddHitPoints(3);
    hitPoints->ReduceHitPoints(1);
    hitPoints->AddHitPoints(3);
    // From 0, adding 3 gives 3, losing 1 gives 2, and adding 3 again is clamped from 5 to 3.
    EXPECT_EQ(changes, (std::vector<int>{3, 2, 3}));

    struct Start {
        int scene, injected, expected;
    };
    // In these rows an injected -1 leaves the scene's value in force, and the result stays within
    // 1 to 3: scene 0 gives 1, scene 5 gives 3, and an injected 9 gives 3.
    for (const Start& c : {Start{3, -1, 3}, Start{5, -1, 3}, Start{0, -1, 1}, Start{3, 2, 2}, Start{3, 9, 3}})
        EXPECT_EQ(HitPointsInstaller::StartValue(c.scene, c.injected), c.expected) << c.scene << " / " << c.injected;
}

}  // namespace
}  // namespace Game::MiniGames::ZuvurOvezu
