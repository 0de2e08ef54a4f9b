// The plank world in its scene: straps, gaps and towers, the judge, the companions' file, and the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "care/prefab/QuorbelineBody.h"
#include "engine/core/Log.h"
#include "engine/input/InputSimulator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "minigames/plank/Behaviours/BoxSetUp.h"
#include "minigames/plank/Behaviours/Buildings/Building.h"
#include "minigames/plank/Behaviours/CameraController.h"
#include "minigames/plank/Behaviours/CompanionCharacter.h"
#include "minigames/plank/Behaviours/Strap.h"
#include "minigames/plank/Managers/BuildingsSpawner.h"
#include "minigames/plank/Managers/PlankBindings.h"
#include "minigames/plank/Managers/PlankCompanionManager.h"
#include "minigames/plank/Managers/PlankGameplayManager.h"
#include "minigames/plank/Managers/PlankProgressManager.h"
#include "minigames/plank/Managers/PlankScoreCalculator.h"
#include "minigames/plank/Managers/PlankSpawnLevelManager.h"
#include "minigames/plank/Managers/StrapController.h"
#include "minigames/plank/PlankArt.h"
#include "minigames/plank/testing/PlankTestBed.h"

namespace Game::MiniGames::Plank {
namespace {

using Behaviours::Strap;
using Behaviours::Buildings::Building;
using engine::Vector3;
using Managers::BuildingsSpawner;
using Managers::PlankCompanionManager;
using Managers::PlankGameplayManager;
using Managers::PlankProgressManager;
using Managers::PlankScoreCalculator;
using Managers::PlankSpawnLevelManager;
using Managers::StrapController;
using BubbleText = UI::Components::DisappearingBubble::BubbleText;

// Each axis is judged on its own, so a point may be off by the full tolerance on x, y and z at
// once. A failure names the axis that strayed.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The scene is not loaded in SetUp: a test calls Load itself, so it can put remote config values
// in place first, and it can quit and load again for the next case.
class PlankWorldTest : public Testing::PlankTestBed {
protected:
    void SetUp() override { BeginPlank(); }
    void Load(std::int32_t multiplier = 1) {
        StartPlank(multiplier);
        ASSERT_NE(PlankScene(), nullptr);
    }
    // The managers are looked up at each call and not kept in the fixture, because some tests load
    // the scene several times and fetch them afresh after each Load.
    std::shared_ptr<StrapController> Straps() { return Get<StrapController>(); }
    std::shared_ptr<BuildingsSpawner> Spawner() { return Get<BuildingsSpawner>(); }
    std::shared_ptr<PlankProgressManager> Progress() { return Get<PlankProgressManager>(); }
    std::shared_ptr<PlankCompanionManager> Companions() { return Get<PlankCompanionManager>(); }
    std::shared_ptr<PlankGameplayManager> Gameplay() { return Get<PlankGameplayManager>(); }
    // Crossings counted as landings of `points`.
    void Cross(int times, int points = 4) {
        // Only the score and the crossing count move here. Towers and straps stay as they are
        // until the test calls InitNextLevel, which reads the count to decide on a crate.
        for (int i = 0; i < times; ++i) Progress()->AddScore(points, BubbleText::Perfect);
    }
    void FreeCompanions(int count) {
        // The ASSERT needs a function that returns void. Four is the largest count that passes,
        // since SpawnCompanion gives null once four companions are free.
        for (int i = 0; i < count; ++i) ASSERT_NE(Companions()->SpawnCompanion({0, 0, 0}, nullptr), nullptr);
    }
    static float SpeedPerFrame() { return PlankArt::Shared(PET_ASSETS_DIR)->Values().speedExtrudeStrap; }
};

// Growth is counted in calls, not seconds: the frames alternate between 1/144 s and 1/20 s, yet 60
// calls with factor 1 must give 60 times the step from the art values. A change that scales growth
// by frame time breaks this.
TEST_F(PlankWorldTest, AStrapGrowsTheSameStepEachCallWhateverTheFrameTimeAndStopsAtItsLimit) {
    Load();
    auto straps = Straps();
    straps->CreateStrap({0, 0, 0}, false);
    Strap* strap = straps->Instance();
    ASSERT_NE(strap, nullptr);
    for (int i = 0; i < 60; ++i) {
        straps->ExtrudeStrap(1);
        app.Frame(i % 2 ? 1.0f / 20 : 1.0f / 144);
    }
    EXPECT_NEAR(strap->Size(), 60 * SpeedPerFrame(), 1e-3f);
    EXPECT_FLOAT_EQ(strap->Ruler()->GetTransform()->GetLocalScale().z, strap->Size()) << "the ruler grows along";
    EXPECT_NEAR(strap->Ruler()->GetComponent<engine::Renderer>()->GetMaterial()->GetMainTextureScale().y, strap->Size(), 1e-4f)
        << "one tick per unit";
    // After the reset, 200 calls at factor 1.2 ask for 240 steps of growth, far more than 13.2
    // units unless a step is below 0.055. The size must equal the limit itself, so the last step
    // is cut short and does not overshoot.
    strap->ResetStrap();
    strap->SetLimiteSize(13.2f);
    for (int i = 0; i < 200; ++i) straps->ExtrudeStrap(1.2f);
    EXPECT_FLOAT_EQ(strap->Size(), 13.2f);
}

// The straps are held through engine::Ref, which reads null once its object is destroyed, so the
// list can tell which strap went. With nine allowed, making number ten costs number one and leaves
// the other nine.
TEST_F(PlankWorldTest, NineStrapsStandAtMostAndTheFarEndLiesAlongTheStrapsDirection) {
    Load();
    auto straps = Straps();
    std::vector<engine::Ref<Strap>> made;
    for (int i = 0; i < 10; ++i) {
        straps->CreateStrap({0, 0, -25.0f * static_cast<float>(i)}, false);
        made.emplace_back(straps->Instance());
    }
    app.Frames(1);
    EXPECT_EQ(made.front().Get(), nullptr) << "the tenth destroys the first";
    for (std::size_t i = 1; i < made.size(); ++i) EXPECT_NE(made[i].Get(), nullptr);
    EXPECT_EQ(straps->SpawnedCount(), 9u);

    // (30, y, 0) turned left: the foot 1.8 further on +x at the strap height.
    straps->CreateStrap({30, 0, 0}, true);
    Strap* strap = straps->Instance();
    const float height = PlankArt::Shared(PET_ASSETS_DIR)->Values().strapStartPosition.y;
    ExpectNear(strap->GetTransform()->GetPosition(), {31.8f, height, 0});
    // The limit makes the length exact whatever the step per call: foot at x 31.8 plus 10 gives an
    // end at 41.8. The strap is still upright here, so GetEndOfStrap tells where the end will come
    // down, not where it is now.
    strap->SetLimiteSize(10);
    for (int i = 0; i < 100; ++i) straps->ExtrudeStrap(1);
    ExpectNear(straps->GetEndOfStrap(), {41.8f, height, 0});
    straps->CreateStrap({0, 0, 0}, false);
    Strap* ahead = straps->Instance();
    // With true as the second argument a call adds the given length itself, so ten calls make 10
    // units. Straight ahead is −z: the foot stands at −1.8 and the end comes to −11.8.
    for (int i = 0; i < 10; ++i) ahead->ExtrudeStrap(1, true);
    ExpectNear(straps->GetEndOfStrap(), {0, height, -11.8f});
}

TEST_F(PlankWorldTest, ALaidDownStrapLiesOverItsProjectionAndADroppedOneFallsAndGoes) {
    Load();
    auto straps = Straps();
    straps->CreateStrap({30, 0, 0}, true);
    Strap* strap = straps->Instance();
    strap->ActivatePlank(true);
    for (int i = 0; i < 10; ++i) strap->ExtrudeStrap(1, true);
    EXPECT_TRUE(strap->Ruler()->ActiveSelf());
    // The plank's local point (0, 0, −1) is its far end, since the length sits in its z scale.
    // While the strap grows this end points up, 10 above the foot; once laid down the same point
    // must meet GetEndOfStrap.
    const Vector3 upright = strap->Plank()->GetTransform()->TransformPoint({0, 0, -1});
    EXPECT_NEAR(upright.y - strap->GetTransform()->GetPosition().y, 10, 0.01f) << "it grows upright";
    bool done = false;
    // The routine runs at once up to its first wait, and no frame passes before the ruler is
    // checked below. RotateStrap therefore has to hide the ruler before it starts to wait.
    engine::Routines::Run([&]() -> engine::Task<> {
        co_await strap->RotateStrap(0.5f, engine::Ease::Linear);
        done = true;
    }).Forget();
    EXPECT_FALSE(strap->Ruler()->ActiveSelf()) << "laying it down hides the ruler";
    // A quarter second is half of the 0.5 s turn, so it must still be running; 0.55 s in all is
    // past its end.
    app.Seconds(0.25);
    EXPECT_FALSE(done);
    app.Seconds(0.3);
    EXPECT_TRUE(done);
    ExpectNear(strap->Plank()->GetTransform()->TransformPoint({0, 0, -1}), straps->GetEndOfStrap(), 0.02f);

    // The Ref tells when the strap is destroyed, while the raw pointer may be used only as long as
    // the Ref is not null, which the ASSERT below makes sure of.
    engine::Ref<Strap> dropped(strap);
    const float before = strap->Plank()->GetTransform()->GetPosition().y;
    // ActivateRB hands the plank to physics, and the strap then has to outlive DestroyStap long
    // enough for the fall to be seen. The waits add up to 4.8 s, when it must still exist, and
    // then 5.2 s, when it must not.
    strap->ActivateRB();
    straps->DestroyStap(strap);
    EXPECT_FALSE(strap->Plank()->GetComponent<engine::Rigidbody>()->IsKinematic());
    app.Seconds(1);
    ASSERT_NE(dropped.Get(), nullptr);
    EXPECT_LT(strap->Plank()->GetTransform()->GetPosition().y, before - 2) << "it falls";
    app.Seconds(3.8);
    EXPECT_NE(dropped.Get(), nullptr);
    app.Seconds(0.4);
    EXPECT_EQ(dropped.Get(), nullptr) << "gone 5 s after";
}

// LvlStrap is the crossing count at which a band ends: 4 crossings still use the first band and 5
// use the second. EndPos is left out of the draw, so 15 to 40 gives 15 to 39, but a band with
// equal ends gives that one number. An empty list falls back to 10.
TEST_F(PlankWorldTest, GapsComeFromTheBandThatAppliesAndAreNeverTooNarrowToBridge) {
    struct Case {
        const char* bands;
        int crossed;
        int min, max;
    };
    const char* shipped = "[{\"StartPos\": 25, \"EndPos\": 25, \"LvlStrap\": 5}, {\"StartPos\": 15, \"EndPos\": 40, \"LvlStrap\": 10}]";
    const std::vector<Case> cases = {
        {shipped, 0, 25, 25}, {shipped, 4, 25, 25}, {shipped, 5, 15, 39}, {shipped, 9, 15, 39},
        {shipped, 14, 15, 39},  // past the last band
        {"[]", 0, 10, 10},      {"[{\"StartPos\": 2, \"EndPos\": 2, \"LvlStrap\": 5}]", 0, 5, 5},
    };
    for (const Case& c : cases) {
        // The config has to be set before Load, as the scene takes its bands from what is there
        // when it starts.
        remoteConfig->values["_plankLevelDistances"] = c.bands;
        Load();
        Cross(c.crossed);
        auto levels = Get<PlankSpawnLevelManager>();
        std::set<int> seen;
        engine::Log::Capture log;
        // The set keeps the distinct gaps, sorted, so its two ends are the smallest and largest
        // drawn. The widest band has 25 values; if draws are even, 200 of them miss a given end
        // about once in 3500 runs.
        for (int i = 0; i < 200; ++i) seen.insert(levels->GetDistance());
        EXPECT_EQ(*seen.begin(), c.min) << c.bands << " after " << c.crossed;
        EXPECT_EQ(*seen.rbegin(), c.max) << c.bands << " after " << c.crossed;
        // Only the band of 2 is raised to 5, and doing so must be logged while the distances are
        // drawn, since the capture starts after Load.
        if (c.min == 5) {
            EXPECT_TRUE(log.Contains("widened")) << log.All();
        }
        Get<MiniGameManager>()->Quit();
        app.Seconds(1);
    }
}

// Gaps alternate between straight on (−z) and left (+x), so with 25 each time the second tower
// goes from (0, 0, −25) to (25, 0, −25) to (25, 0, −50). PositionBeforeAnimation is compared
// because it holds the resting place while the tower itself is still rising.
TEST_F(PlankWorldTest, ThePathTurnsAndTheSecondTowerRisesAcrossEachGap) {
    Load();
    auto gameplay = Gameplay();
    auto spawner = Spawner();
    gameplay->InitStartLevel();
    EXPECT_EQ(gameplay->DistanceBetweenBuildings(), 25);
    ExpectNear(spawner->BuildingSecond()->PositionBeforeAnimation(), {0, 0, -25});
    // The longest useful reach is the gap plus half the next roof: a roof 6 deep gives 25 + 3 =
    // 28.
    EXPECT_FLOAT_EQ(gameplay->MaxDistance(), 25 + spawner->BuildingSecond()->SizeZ() / 2);
    // The rise: 15 below, up to 5 above in 0.4 s, down to rest in 0.2 s.
    engine::Transform* rising = spawner->BuildingSecond()->GetTransform();
    EXPECT_NEAR(rising->GetPosition().y, -15, 0.01f);
    app.Seconds(0.4);
    EXPECT_NEAR(rising->GetPosition().y, 5, 0.4f);
    app.Seconds(0.25);
    EXPECT_NEAR(rising->GetPosition().y, 0, 0.01f);

    Cross(1);
    // The tower and strap are checked straight after the call with no frame between, so
    // InitNextLevel must place them before its first wait. The 1.2 s that follow let the rise end
    // before the next level is laid out.
    gameplay->InitNextLevel().Forget();
    ExpectNear(spawner->BuildingSecond()->PositionBeforeAnimation(), {25, 0, -25});
    EXPECT_TRUE(Straps()->IsTurnedToLeft());
    // The new strap belongs to the tower at (0, 0, −25), with its foot 1.8 on towards +x because
    // the path now turns left. The height is taken from the strap itself, so x and z are what this
    // line judges.
    ExpectNear(Straps()->Instance()->GetTransform()->GetPosition(), {1.8f, Straps()->Instance()->GetTransform()->GetPosition().y, -25});
    app.Seconds(1.2);
    Cross(1);
    gameplay->InitNextLevel().Forget();
    ExpectNear(spawner->BuildingSecond()->PositionBeforeAnimation(), {25, 0, -50});
    EXPECT_FALSE(Straps()->IsTurnedToLeft());

    std::set<std::string> ids;
    // The second argument alternates, so both suffixes turn up. Each side gets 30 draws from three
    // types, enough for all six ids to appear almost surely; type 4 must not, as the count is an
    // exclusive end.
    for (int i = 0; i < 60; ++i) ids.insert(spawner->SpawnBuilding(20, i % 2 == 0, false)->Id());
    EXPECT_EQ(ids, (std::set<std::string>{"1_r", "1_l", "2_r", "2_l", "3_r", "3_l"})) << "types 1 to 3 for a count of 4";
}

// A crate is due when crossings minus the first box's number leave no remainder by the range. With
// 5 and 7, 12 − 5 = 7 fits, while 0 − 5 leaves −5 and does not.
TEST_F(PlankWorldTest, CratesComeAtTheirIntervalsUntilEveryCompanionIsFree) {
    Load();
    auto gameplay = Gameplay();
    std::vector<int> due;
    for (int c = 0; c <= 20; ++c)
        if (gameplay->IsBoxDue(c)) due.push_back(c);
    EXPECT_EQ(due, (std::vector<int>{5, 12, 19}));
    // A range of 0 must not be divided by: it means one crate, at the first number, and none
    // after.
    gameplay->SPAWN_BOX_RANGE = 0;
    due.clear();
    for (int c = 0; c <= 20; ++c)
        if (gameplay->IsBoxDue(c)) due.push_back(c);
    EXPECT_EQ(due, std::vector<int>{5});
    // The truncating remainder: 5 before the first with a range of 5 counts too.
    gameplay->FIRST_BOX_SPAWN = 5;
    gameplay->SPAWN_BOX_RANGE = 5;
    EXPECT_TRUE(gameplay->IsBoxDue(0));

    gameplay->SPAWN_BOX_RANGE = 7;
    gameplay->InitStartLevel();
    // Five crossings make a crate due for the next tower. Later seven more bring the count to 12,
    // due again by number, so the missing crate there can only come from all four companions being
    // free.
    Cross(5);
    gameplay->InitNextLevel().Forget();
    EXPECT_TRUE(Spawner()->BuildingSecond()->IsBonus());
    ASSERT_NE(Spawner()->BuildingSecond()->GetBoxSetUp(), nullptr);
    FreeCompanions(4);
    EXPECT_TRUE(Progress()->IsMaxMultiplier());
    EXPECT_EQ(Companions()->SpawnCompanion({0, 0, 0}, nullptr), nullptr) << "none left to free";
    Cross(7);
    gameplay->InitNextLevel().Forget();
    EXPECT_FALSE(Spawner()->BuildingSecond()->IsBonus()) << "no crate once every companion is free";
}

// Nine towers may stand at once, so this first one plus eight more fills the list and one further
// call recycles it. A pooled tower is switched off, not destroyed, so the raw pointer stays
// usable; the crate is destroyed, so a Ref watches it.
TEST_F(PlankWorldTest, TheTenthPooledTowerSendsTheFirstBackWithoutItsCrate) {
    Load();
    auto spawner = Spawner();
    Building* first = spawner->SpawnBuilding(20, false, true);
    engine::Ref<Behaviours::BoxSetUp> crate(first->GetBoxSetUp());
    ASSERT_NE(crate.Get(), nullptr);
    EXPECT_EQ(crate->GetTransform()->GetParent(), first->GetTransform());
    for (int i = 0; i < 8; ++i) spawner->SpawnBuilding(20, i % 2 == 0, false);
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf());
    spawner->SpawnBuilding(20, false, false);
    app.Frames(1);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf()) << "back in the pool";
    EXPECT_FALSE(first->IsBonus());
    EXPECT_EQ(first->GetBoxSetUp(), nullptr);
    EXPECT_EQ(crate.Get(), nullptr) << "its crate is gone";
    EXPECT_EQ(spawner->SpawnedBuildings().size(), 9u);
}

// The foot stands 1.8 ahead, so a strap of 23.2 ends at 25, the centre itself. 22.5 ends 0.7 short
// for 3 points and 21.7 ends 1.5 short for 2. At 21.0 the end is 2.2 short, which a roof 6 deep
// still catches (half is 3) and one 4 deep does not (half is 2).
TEST_F(PlankWorldTest, AStrapIsJudgedByHowNearItsEndFallsToTheNextRoofsCentre) {
    struct Case {
        float strap;
        float depth;
        int points;  // times the multiplier; −1 a miss
        BubbleText bubble;
    };
    const std::vector<Case> cases = {
        {23.2f, 6, 4, BubbleText::Perfect}, {22.85f, 6, 4, BubbleText::Perfect},  // exactly 0.35
        {22.5f, 6, 3, BubbleText::Cool},    {21.7f, 6, 2, BubbleText::Okay},
        {21.45f, 4, 2, BubbleText::Okay},  // exactly 1.75, past the edge of a narrow roof
        {21.0f, 6, 1, BubbleText::Okay},    {21.0f, 4, -1, BubbleText::Okay},
        {25.4f, 6, 1, BubbleText::Okay},  // too long, judged alike
        {30.0f, 6, -1, BubbleText::Okay},
    };
    // Each freed companion adds one to the multiplier: with two free a perfect landing is worth 4
    // × 3 = 12. A miss stays −1 and is not multiplied.
    for (int companions : {0, 2}) {
        Load();
        FreeCompanions(companions);
        const int m = companions + 1;
        auto judge = Get<PlankScoreCalculator>();
        auto spawner = Spawner();
        for (const Case& c : cases) {
            // GetScore is not given a roof depth; it depends on the spawner's current second
            // building. Towers are therefore spawned until one with the wanted depth comes up, and
            // the ASSERT stops the test if 200 tries bring none.
            for (int i = 0; i < 200 && spawner->BuildingSecond()->SizeZ() != c.depth; ++i) spawner->SpawnBuilding(25, false, false);
            ASSERT_FLOAT_EQ(spawner->BuildingSecond()->SizeZ(), c.depth);
            const auto [points, bubble] = judge->GetScore(25, c.strap);
            EXPECT_EQ(points, c.points < 0 ? -1 : c.points * m) << c.strap << " on " << c.depth << " with " << companions;
            EXPECT_EQ(bubble, c.bubble) << c.strap;
        }
        Get<MiniGameManager>()->Quit();
        app.Seconds(1);
    }
}

// A crossing is a score above zero. The calls with −1 and 0 must leave the counter alone, since
// gap bands and crate intervals are both counted in crossings.
TEST_F(PlankWorldTest, OnlyLandingsCountAndEachCrossingIsReported) {
    Load();
    auto progress = Progress();
    progress->AddScore(-1, BubbleText::Okay);
    progress->AddScore(0, BubbleText::Okay);
    EXPECT_EQ(progress->BuildingCounter(), 0);
    EXPECT_TRUE(Actions("plank").empty()) << "a miss sends nothing";
    progress->AddScore(4, BubbleText::Perfect);
    progress->AddScore(3, BubbleText::Cool);
    EXPECT_EQ(progress->Score(), 7);
    EXPECT_EQ(progress->LastDelta(), 3);
    EXPECT_EQ(progress->GetBubbleText(), BubbleText::Cool);
    Cross(3);
    std::vector<std::string> levels;
    for (const auto& e : analytics->Events())
        if (e.category == "plank" && e.action == "building_completed") levels.push_back(e.parameters.at("level").get<std::string>());
    // Two landings and three from Cross make five events. Their level is the running crossing
    // number, sent as a string, not the score.
    EXPECT_EQ(levels, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

// Places are found by going back from the target along the corners in steps of 6, the nearest
// companion last in the list. A stretch too short for another step is given up and the next step
// is measured from the corner, so bodies never bunch up around a turn.
TEST_F(PlankWorldTest, CompanionsStandSixApartAlongThePathTheyCameBy) {
    Load();
    auto companions = Companions();
    // No companion: nothing to place; four corners are cut to the newest.
    for (float z : {0.0f, -25.0f, -50.0f, -75.0f}) companions->AddNavPoints({0, 0, z});
    companions->MoveCharacters({0, 0, -100});
    EXPECT_TRUE(companions->CurrentCharacterPoints().empty());
    EXPECT_EQ(companions->NavPoints(), std::vector<Vector3>{Vector3(0, 0, -75)});

    struct Case {
        std::vector<Vector3> corners;  // oldest first
        int companions;
        Vector3 target;
        std::vector<Vector3> points;  // farthest first
    };
    // In the second case, 6 back from x 10 gives x 4. Only 4 are left to the corner at (0, 0,
    // −25), so the next place is 6 beyond that corner, at z −19, and the last at −13. In the
    // third, −2 is followed by 6 and 12, measured from the corner at 0.
    const std::vector<Case> cases = {
        {{{0, 0, 0}}, 1, {25, 0, 0}, {{19, 0, 0}}},
        {{{0, 0, 0}, {0, 0, -25}}, 3, {10, 0, -25}, {{0, 0, -13}, {0, 0, -19}, {4, 0, -25}}},
        // More companions than the corners held reach: the file goes on along the last stretch.
        {{{0, 0, 0}}, 3, {0, 0, -8}, {{0, 0, 12}, {0, 0, 6}, {0, 0, -2}}},
    };
    for (const Case& c : cases) {
        // A bare manager is enough here, as the places follow from corners, target and count
        // alone. A new one for each case keeps earlier corners out of the result.
        PlankCompanionManager file;
        for (const Vector3& corner : c.corners) file.AddNavPoints(corner);
        file.ComputePoints(c.target, c.companions, 0);
        ASSERT_EQ(file.CurrentCharacterPoints().size(), c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i) ExpectNear(file.CurrentCharacterPoints()[i], c.points[i]);
    }
}

// A queued corner is used only when the target lies off the companion's line. From (0, 0, −19) to
// (0, 0, −22) x does not change, so the corner at z −25 stays queued; going to (6, 0, −25) needs
// the turn and uses it up.
TEST_F(PlankWorldTest, ACompanionWalksThroughTheCornersAheadAndStraightOnItsOwnLine) {
    Load();
    auto companions = Companions();
    Behaviours::CompanionCharacter* companion = companions->SpawnCompanion({0, 0, -19}, nullptr);
    ASSERT_NE(companion, nullptr);
    companion->AddNavPoint({0, 0, -25});
    engine::StartRoutine(*companion, companion->Move({0, 0, -22}));
    app.Seconds(1);
    ExpectNear(companion->GetTransform()->GetPosition(), {0, 0, -22});
    EXPECT_EQ(companion->QueuedNavPoints().size(), 1u) << "straight ahead takes no corner";
    engine::StartRoutine(*companion, companion->Move({6, 0, -25}));
    app.Seconds(2);
    ExpectNear(companion->GetTransform()->GetPosition(), {6, 0, -25});
    EXPECT_TRUE(companion->QueuedNavPoints().empty()) << "the corner was walked through";
    // No corner left: straight to its place.
    engine::StartRoutine(*companion, companion->Move({20, 0, -40}));
    app.Seconds(3);
    ExpectNear(companion->GetTransform()->GetPosition(), {20, 0, -40});
}

}  // namespace
}  // namespace Game::MiniGames::Plank

namespace Game::MiniGames::Plank {
namespace {

// Whether `pixel` is `colour` under some light: the same hue, a brightness of its own.
bool Lit(engine::Color pixel, engine::Color colour, float tolerance = 0.08f) {
    const float dot = pixel.r * colour.r + pixel.g * colour.g + pixel.b * colour.b;
    // This is the brightness that brings `colour` closest to `pixel`. For colour (0.8, 0.4, 0.2)
    // and pixel (0.4, 0.2, 0.1) it is 0.42 / 0.84 = 0.5, and each channel then matches. A black
    // colour divides zero by zero, and the comparisons below then give false.
    const float k = dot / (colour.r * colour.r + colour.g * colour.g + colour.b * colour.b);
    return k > 0.4f && k < 1.6f && std::abs(pixel.r - k * colour.r) < tolerance &&
           std::abs(pixel.g - k * colour.g) < tolerance && std::abs(pixel.b - k * colour.b) < tolerance;
}

std::string Describe(engine::Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

class PlankPictureTest : public Testing::PlankTestBed {
protected:
    void SetUp() override { BeginPlank(7); }
    engine::Camera* Camera() { return Get<Behaviours::CameraController>()->GetCamera(); }
    std::shared_ptr<BuildingsSpawner> Spawner() { return Get<BuildingsSpawner>(); }
    // The picture is read at the pixel where the world point falls, with the same x and y for
    // screen and texture. It shows whatever is nearest the camera there, so the point must be in
    // view with nothing in front of it.
    engine::Color At(const engine::Texture2D& shot, Vector3 world) {
        const Vector3 screen = Camera()->WorldToScreenPoint(world);
        return shot.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
};

TEST_F(PlankPictureTest, ThePetStandsOnItsRooftopUnderTheSky) {
    StartPlank();
    app.Seconds(0.5);
    const auto shot = Shot("plank-start.png");
    ASSERT_NE(shot, nullptr);
    const auto art = PlankArt::Shared(PET_ASSETS_DIR);
    const auto& t = art->Values();
    engine::GameObject* tumbo = engine::GameObject::Find("Tumbo");
    ASSERT_NE(tumbo, nullptr);
    const engine::Color body = art->Body()->materials.at("Body")->GetColor();
    // The pet's position is at its feet on the roof, so half its height is added to aim at the
    // middle of the body.
    const engine::Color centre = At(*shot, tumbo->GetTransform()->GetPosition() + Vector3{0, t.petHeight / 2, 0});
    EXPECT_TRUE(Lit(centre, body, 0.12f)) << "the body at its centre: " << Describe(centre);
    const engine::Color roofColour =
        Spawner()->BuildingFirst()->GetGameObject()->GetComponentInChildren<engine::Renderer>()->GetSharedMaterial()->GetColor();
    const engine::Color roof = At(*shot, {-2.4f, 0, 2.4f});
    EXPECT_TRUE(Lit(roof, roofColour)) << "the roof before the pet: " << Describe(roof) << " for " << Describe(roofColour);
    // One pixel near each side edge, where sky is expected. The colour between is a blend of top
    // and bottom, so it is held to the range of the two with 0.03 to spare, and must be clearly
    // more blue than red.
    for (const engine::Color sky : {shot->GetPixel(30, 300), shot->GetPixel(shot->Width() - 30, 500)}) {
        EXPECT_GT(sky.b, sky.r + 0.05f) << Describe(sky);
        EXPECT_GE(sky.b, std::min(t.skyTop.b, t.skyBottom.b) - 0.03f) << Describe(sky);
        EXPECT_LE(sky.r, std::max(t.skyTop.r, t.skyBottom.r) + 0.03f) << Describe(sky);
    }
}

TEST_F(PlankPictureTest, ThreeGapsLaidOutShowTheirTowersAtRestAndTheCrateOnItsTower) {
    // With the first box at 0 crossings, the first InitNextLevel already brings a crate, as
    // nothing has been scored. The AddScore before the second one moves the count to 1, where none
    // is due.
    remoteConfig->values["firstBoxSpawn"] = 0;
    StartPlank();
    auto gameplay = Get<PlankGameplayManager>();
    gameplay->InitStartLevel();
    app.Seconds(1.1);
    gameplay->InitNextLevel().Forget();
    // The pointer is taken now because the next InitNextLevel puts another tower in second place.
    Building* boxTower = Spawner()->BuildingSecond();
    app.Seconds(1.1);
    Get<PlankProgressManager>()->AddScore(4, BubbleText::Perfect);
    gameplay->InitNextLevel().Forget();
    app.Seconds(1.2);
    // Three gaps give three entries: the roof the pet starts on is not in this list.
    ASSERT_EQ(Spawner()->SpawnedBuildings().size(), 3u);
    for (const auto& tower : Spawner()->SpawnedBuildings()) EXPECT_NEAR(tower->GetTransform()->GetPosition().y, 0, 0.01f);
    ASSERT_TRUE(boxTower->IsBonus());
    ASSERT_FALSE(Spawner()->BuildingSecond()->IsBonus());
    Behaviours::BoxSetUp* crate = boxTower->GetBoxSetUp();
    ExpectNear(crate->GetTransform()->GetPosition(), boxTower->GetTransform()->GetPosition());
    const auto shot = Shot("plank-three-gaps.png");
    ASSERT_NE(shot, nullptr);
    const auto& t = PlankArt::Shared(PET_ASSETS_DIR)->Values();
    // The point is within the crate, at half its height and 0.3 of its size off the middle towards
    // the near corner, so the pixel there shows the crate's own side.
    const engine::Color seen = At(*shot, boxTower->GetTransform()->GetPosition() + Vector3{-t.crateSize * 0.3f, t.crateSize / 2, t.crateSize * 0.3f});
    EXPECT_TRUE(Lit(seen, t.crate, 0.1f)) << "the crate on its roof: " << Describe(seen);
    for (Building* tower : {Spawner()->BuildingSecond(), Spawner()->SpawnedBuildings().front().Get()}) {
        const engine::Color roofColour = tower->GetGameObject()->GetComponentInChildren<engine::Renderer>()->GetSharedMaterial()->GetColor();
        // Off-centre by 0.35 of the depth keeps the sample on the roof: 2.1 out from the middle
        // when the roof reaches 3.
        const engine::Color roof = At(*shot, tower->GetTransform()->GetPosition() + Vector3{-tower->SizeZ() * 0.35f, 0, tower->SizeZ() * 0.35f});
        EXPECT_TRUE(Lit(roof, roofColour)) << tower->Id() << ": " << Describe(roof);
    }
}

TEST_F(PlankPictureTest, AGrowingPlankShowsItsRulerAndALandedOneBridgesTheGapUnderThePraise) {
    StartPlank();
    auto& input = app.app().Extension<engine::InputSimulator>();
    // The first touch only starts the game and grows no strap, so a tap is spent on it before the
    // touch that is held.
    input.Tap({270, 480});
    app.Frames(3);
    input.TouchDown(0, {270, 480});
    app.Frames(60);
    const auto held = Shot("plank-hold.png");
    ASSERT_NE(held, nullptr);
    Strap* strap = Get<StrapController>()->Instance();
    // The ruler is sampled up to 8.75 above the foot, so the plank must be longer than that before
    // the picture can be read.
    ASSERT_GT(strap->Size(), 10);
    const Vector3 foot = strap->GetTransform()->GetPosition();
    const float face = PlankArt::Shared(PET_ASSETS_DIR)->Values().plankThickness / 2 + 0.02f;
    auto luminance = [](engine::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    int alternations = 0;
    for (int unit = 3; unit < 9; ++unit) {
        // Each unit of the ruler is sampled twice, at 0.3 in its light part and at 0.75 in its
        // dark part, just in front of the plank's face. Six units are looked at and one may fail.
        const float light = luminance(At(*held, foot + Vector3{0, unit + 0.3f, face}));
        const float dark = luminance(At(*held, foot + Vector3{0, unit + 0.75f, face}));
        alternations += light > dark + 0.04f;
    }
    EXPECT_GE(alternations, 5) << "the ruler's bands alternate along the plank";

    // The length that ends 0.05 short of the roof's centre: a gap of 25 gives 23.15. Growth stops
    // at the first frame past it, which is still a perfect landing if a step is under 0.4. The 600
    // frames bound the wait should the strap stop growing.
    const float target = static_cast<float>(Get<PlankGameplayManager>()->DistanceBetweenBuildings()) - 1.8f - 0.05f;
    for (int i = 0; i < 600 && strap->Size() < target; ++i) app.Frame();
    input.TouchUp(0);
    app.Seconds(0.75);
    const auto landed = Shot("plank-landed.png");
    ASSERT_NE(landed, nullptr);
    const auto& t = PlankArt::Shared(PET_ASSETS_DIR)->Values();
    // `foot` was copied while the strap stood upright. Ten ahead of it is z −11.8, well clear of
    // the roofs on both sides of a gap of 25, so only the laid plank can show its colour there.
    const engine::Color bridge = At(*landed, foot + Vector3{0, 0, -10});
    EXPECT_TRUE(Lit(bridge, t.plankColor, 0.1f)) << "the plank between the roofs: " << Describe(bridge);
    // The word rises above the gap, warm against the blue sky where no roof is.
    int praise = 0;
    for (int y = landed->Height() - 390; y < landed->Height() - 310; y += 2)
        for (int x = 150; x < 380; x += 2) {
            const engine::Color c = landed->GetPixel(x, y);
            praise += c.r > c.b + 0.15f;
        }
    // Every second pixel in both directions is read, 40 rows of 115, and just over 30 warm ones
    // out of 4600 are enough, so the check does not depend on the exact shape of the letters.
    EXPECT_GT(praise, 30) << "the praise over the game";
}

}  // namespace
}  // namespace Game::MiniGames::Plank
