#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/di/ObjectInjection.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "progression/levelmap/Level.h"
#include "progression/levelmap/LevelMapCameraController.h"
#include "progression/levelmap/LevelMapFlowStarter.h"
#include "progression/levelmap/LevelMapFlowState.h"
#include "progression/levelmap/LevelMapPoints.h"
#include "progression/levelmap/testing/LevelMapTestBed.h"

namespace Game::LevelMap {
namespace {

using Testing::PlainScreen;
using Testing::PresenterStandIn;
using UI::Root::ScreensNavigator::Screens::Level::LevelScreen;
using UI::Root::ScreensNavigator::Screens::LevelUp::LevelUpScreen;

TEST(LevelMapFlowStateTest, TheStateComesFromThePlayersLevelAndTheSavedOne) {
    struct Case {
        int level, saved;
        LevelMapState state;
    };
    // The last case has a saved level above the player's, which starts over instead of counting as
    // a level-up.
    for (const Case& c : std::vector<Case>{{3, -1, LevelMapState::FirstEntry},
                                           {1, -1, LevelMapState::FirstEntry},
                                           {5, 5, LevelMapState::Default},
                                           {5, 4, LevelMapState::LevelUp},
                                           {5, 3, LevelMapState::MaxLevelUp},
                                           {25, 1, LevelMapState::MaxLevelUp},
                                           {4, 6, LevelMapState::FirstEntry}})
        EXPECT_EQ(LevelMapFlowState::StateFor(c.level, c.saved), c.state) << "level " << c.level << ", saved " << c.saved;
}

// Adds to the test bed the steps these tests share: starting at given levels, finding where the
// pet stands, and pressing stones.
class LevelMapTest : public Testing::LevelMapTestBed {
protected:
    void Play(int level, int saved, bool showLevelMap = false, bool stay = false) {
        experience->level = level;
        // A negative level is left unwritten, so the store looks as it does before any flow has
        // run. Everything is set before StartGame because the flags and levels are read while the
        // scene is built and started.
        if (saved >= 0) store->SetInt(LevelMapFlowState::SavedLevelKey, saved);
        remoteConfig->values["showLevelMap"] = showLevelMap;
        remoteConfig->values["stayOnLevelMap"] = stay;
        StartGame();
        map = OpenMap();
    }
    void TearDown() override {
        // Done for every test, though only one registers this scene, so it cannot leak into the
        // next test.
        engine::SceneRegistry::Unregister("Elsewhere");
        LevelMapTestBed::TearDown();
    }
    engine::Vector3 PetAt() const { return Find("Tumbo")->GetTransform()->GetPosition(); }
    engine::Vector3 Stand(int level) const {
        // Points are listed from level 1, so level 5 is at index 4; at() throws for a level
        // without a point.
        const engine::Vector3 p = MapContainer()->Resolve<LevelMapPoints>(LevelMapPoints::Id)->points.at(level - 1);
        // The pet stands at a height of 0.5 whatever the point's own y is.
        return {p.x, 0.5f, p.z};
    }
    // Until the flow writes the player's level.
    void WaitForTheFlow() {
        // Gives up after 120 frames, so a flow that never starts fails the assertion below instead
        // of hanging the test.
        for (int i = 0; i < 120 && SavedLevel() != experience->level; ++i) app.Frame();
        ASSERT_EQ(SavedLevel(), experience->level);
    }
    LevelMapFlowStarter* Starter() const { return Find("FlowStarter")->GetComponent<LevelMapFlowStarter>(); }
    static void ExpectNear(engine::Vector3 a, engine::Vector3 b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 0.01f) << what;
        EXPECT_NEAR(a.y, b.y, 0.01f) << what;
        EXPECT_NEAR(a.z, b.z, 0.01f) << what;
    }
    // A press on level n's stone held for `seconds`.
    void TapLevel(int n, double seconds) {
        engine::Transform* stone = Find("Level" + std::to_string(n))->GetTransform();
        // Aims 0.3 above the stone's origin and goes through the map camera, so the press follows
        // wherever the camera is.
        const engine::Vector3 at = MapCamera()->WorldToScreenPoint(stone->GetPosition() + engine::Vector3{0, 0.3f, 0});
        Input().TouchDown(0, {at.x, at.y});
        app.Seconds(seconds);
        Input().TouchUp(0);
        // A few frames for the release to be handled and a screen to open before the caller looks.
        app.Frames(3);
    }
    // Counts presses by their analytics events, which shows a press that was ignored even when the
    // screen on top is the same.
    int LevelPresses() const {
        int n = 0;
        for (const auto& e : analytics->Events()) n += e.category == "levels_roadmap_screen" && e.action == "level_press";
        return n;
    }

    LevelMapScreen* map = nullptr;
};

// With no saved level there is no old stone to leave, so the pet hops on the current one. Remote
// flags are off here, so the map stays open and no rewards appear.
TEST_F(LevelMapTest, AFirstVisitHopsInPlaceAfterHalfASecondAndSavesTheLevel) {
    Play(3, -1);
    ExpectNear(PetAt(), Stand(3), "on the current level's stone");
    EXPECT_EQ(SavedLevel(), -1) << "not before the flow";
    // Exactly the opening delay; the level is stored and the locker raised in the same step,
    // before the hop ends.
    app.Seconds(0.5);
    EXPECT_EQ(SavedLevel(), 3) << "written as the flow starts";
    EXPECT_FALSE(Starter()->IsFlowShown());
    EXPECT_TRUE(locker->IsActive());
    app.Seconds(1.1);
    ExpectNear(PetAt(), Stand(3), "the hop lands where it began");
    EXPECT_TRUE(Starter()->IsFlowShown());
    EXPECT_FALSE(locker->IsActive());
    EXPECT_EQ(presenter->opened, 0) << "the rewards wait for \"showLevelMap\"";
    EXPECT_EQ(screens->GetCurrent(), map);
}

TEST_F(LevelMapTest, OneLevelUpJumpsFromTheOldStonePresentsTheRewardsAndClosesTheMap) {
    Play(5, 4, true);
    ExpectNear(PetAt(), Stand(4), "starts on the old level's stone");
    WaitForTheFlow();
    // The clock starts at the frame that saved the level, as the jump begins. After 2.25 s the
    // jump is over but the rewards, due at about 2.6 s, are not; the next 0.4 s reaches 2.65 s.
    app.Seconds(2.2 + 0.05);
    ExpectNear(PetAt(), Stand(5), "after the turn, the jump and the turn back");
    EXPECT_EQ(presenter->opened, 0) << "0.4 s more first";
    EXPECT_TRUE(locker->IsActive());
    app.Seconds(0.4);
    EXPECT_EQ(presenter->opened, 1);
    EXPECT_EQ(levels->levelUpQueueings, 1);
    EXPECT_FALSE(locker->IsActive()) << "the presenter is usable";
    EXPECT_FALSE(MapCamera()->GetGameObject()->ActiveSelf()) << "the map sleeps under the presenter";
    presenter->Finish();
    app.Frames(30);
    // The screen under the map is on top again, so the map was popped once the presenter finished.
    EXPECT_NE(dynamic_cast<PlainScreen*>(screens->GetCurrent()), nullptr) << "the map closed itself";
    EXPECT_EQ(SavedLevel(), 5);
}

TEST_F(LevelMapTest, WithStayOnLevelMapTheMapStaysAfterTheRewards) {
    Play(5, 4, true, true);
    // Just past the 3.1 s at which the rewards appear.
    app.Seconds(3.2);
    ASSERT_EQ(presenter->opened, 1);
    presenter->Finish();
    app.Frames(30);
    EXPECT_EQ(screens->GetCurrent(), map);
    EXPECT_TRUE(MapCamera()->GetGameObject()->ActiveSelf()) << "and renders again";
    EXPECT_TRUE(Starter()->IsFlowShown());
}

// Saved 2 and level 8 start the pet on stone 7, not 2: a gain of several levels is shown as one
// jump.
TEST_F(LevelMapTest, TwoLevelsUpJumpFromTheLevelBeforeTheCurrentOne) {
    Play(8, 2);
    ExpectNear(PetAt(), Stand(7), "the point of L - 1");
    // 0.5 s of delay and 2.2 s of jump make 2.7 s.
    app.Seconds(2.8);
    ExpectNear(PetAt(), Stand(8), "jumped to L");
    EXPECT_EQ(SavedLevel(), 8);
}

TEST_F(LevelMapTest, AtTheSavedLevelNothingRunsAndTheMapIsInteractiveAtOnce) {
    Play(6, 6);
    ExpectNear(PetAt(), Stand(6), "on the saved level's stone");
    EXPECT_TRUE(Starter()->IsFlowShown());
    // Longer than the opening delay, so a flow started by mistake would have raised the locker by
    // now.
    app.Seconds(0.6);
    EXPECT_FALSE(locker->IsActive());
    EXPECT_TRUE(Starter()->IsFlowShown());
}

TEST_F(LevelMapTest, BeforeTheFirstRunFlowNothingIsSavedAndThePetKeepsItsPlace) {
    // Level 0 with nothing saved gives FirstEntry, so only the level check in Start holds the flow
    // back. The rewards flag is on to show that they do not appear either.
    Play(0, -1, true);
    const engine::Vector3 start = PetAt();
    app.Seconds(3);
    EXPECT_EQ(SavedLevel(), -1);
    EXPECT_EQ(presenter->opened, 0);
    ExpectNear(PetAt(), start, "where the scene put it");
    EXPECT_FALSE(locker->IsActive());
}

TEST_F(LevelMapTest, AMapThatGoesMidJumpNeverRunsTheFlowAgain) {
    engine::SceneRegistry::Register("Elsewhere", [](engine::SceneBuildContext&) {});
    Play(5, 4, true);
    // 0.7 s into the jump: the level is already saved and the locker is up.
    app.Seconds(1.2);
    EXPECT_TRUE(locker->IsActive());
    // A single-mode load destroys the map's scene in the middle of the jump, so the locker can
    // only come down through OnDestroy.
    scenes->LoadScene("Elsewhere", engine::LoadSceneMode::Single).Forget();
    app.Frames(10);
    EXPECT_EQ(SavedLevel(), 5);
    EXPECT_FALSE(locker->IsActive()) << "the game's locker comes down with the map";
    // Enough time for the rewards to have appeared had the flow carried on.
    app.Seconds(3);
    EXPECT_EQ(presenter->opened, 0) << "the flow went no further";
    // Back on the map: the saved level is the player's, so the pet stands still.
    screens->Pop();
    app.Frames(10);
    // Opened without Play, so the store still holds the 5 written by the flow that was cut short.
    map = OpenMap();
    ExpectNear(PetAt(), Stand(5), "on the new stone");
    app.Seconds(3);
    EXPECT_EQ(presenter->opened, 0);
}

TEST_F(LevelMapTest, AShortTapOnAStoneOpensItsLevelScreenAndALongPressNothing) {
    Play(6, 6);
    // 0.2 s counts as a tap and 0.4 s, further down, does not; the limit lies between them.
    TapLevel(4, 0.2);
    auto* level = dynamic_cast<LevelScreen*>(screens->GetCurrent());
    ASSERT_NE(level, nullptr) << "a 0.2 s tap";
    EXPECT_EQ(*level->context->Resolve<int>(std::string(LevelScreen::LEVEL_NUM)), 4);
    EXPECT_FALSE(*level->context->Resolve<bool>(std::string(LevelScreen::IS_LEVEL_UP)));
    EXPECT_EQ(LevelPresses(), 1);
    EXPECT_FALSE(MapCamera()->GetGameObject()->ActiveSelf()) << "the map sleeps under a level screen";
    // Same length as the tap that worked, so only the screen on top can be what stops it.
    TapLevel(5, 0.2);
    EXPECT_EQ(LevelPresses(), 1) << "nothing under a level screen";
    screens->Pop();
    app.Frames(30);
    EXPECT_TRUE(MapCamera()->GetGameObject()->ActiveSelf());
    TapLevel(4, 0.4);
    EXPECT_EQ(screens->GetCurrent(), map) << "a 0.4 s press is a drag";
    EXPECT_EQ(LevelPresses(), 1);
}

TEST_F(LevelMapTest, TapsDuringTheFlowOpenNothing) {
    Play(5, 4);
    // 0.2 s into the jump. The tap lasts 0.1 s and a few frames, so it begins and ends while the
    // flow runs.
    app.Seconds(0.7);
    ASSERT_FALSE(Starter()->IsFlowShown());
    TapLevel(3, 0.1);
    EXPECT_EQ(screens->GetCurrent(), map);
    EXPECT_EQ(LevelPresses(), 0);
}

TEST_F(LevelMapTest, OfTwoOverlappingStonesTheFirstListedOpens) {
    Play(6, 6);
    // With both stones in one place a press hits both. The order of the list decides, so aiming at
    // stone 9 opens level 2.
    Find("Level9")->GetTransform()->SetPosition(Find("Level2")->GetTransform()->GetPosition());
    app.Frames(2);
    TapLevel(9, 0.1);
    auto* level = dynamic_cast<LevelScreen*>(screens->GetCurrent());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(*level->context->Resolve<int>(std::string(LevelScreen::LEVEL_NUM)), 2);
}

TEST_F(LevelMapTest, TheCameraStartsNearThePlayersLevelAndFollowsTheScroll) {
    struct Case {
        int level;
        float z;  // none: 5.75 before the pet's point on the level
    };
    // Levels 5 and 20 expect the two ends of the camera's travel. Level 6 depends on where the
    // scene puts its point, so NAN asks for the value to be worked out below.
    for (Case c : std::vector<Case>{{5, -15.5f}, {6, NAN}, {20, 8.5f}}) {
        experience->level = c.level;
        // Null only on the first pass. Later passes reload the scene, so a new camera controller
        // picks its start from the new level.
        if (!screens) {
            StartGame();
            map = OpenMap();
        } else {
            scenes->LoadScene(std::string(kLevelMapSceneName), engine::LoadSceneMode::Single).Forget();
            app.Frames(10);
        }
        const engine::Vector3 at = MapCamera()->GetTransform()->GetLocalPosition();
        // Needs the loaded scene's points, so it cannot be written in the table.
        if (std::isnan(c.z)) c.z = Stand(c.level).z - 5.75f;
        EXPECT_NEAR(at.z, c.z, 0.01f) << "level " << c.level;
        EXPECT_NEAR(at.x, -0.12f, 0.001f);
        EXPECT_NEAR(at.y, 5.75f, 0.001f);
    }
    auto* controller = MapCamera()->GetGameObject()->GetComponent<LevelMapCameraController>();
    for (float scroll : {0.0f, 0.25f, 1.0f}) {
        // Calls the controller directly, which tests the mapping apart from the scroll view: 0
        // gives -15.5, 0.25 gives -9.5 and 1 gives 8.5.
        controller->UpdatePosition({0, scroll});
        app.Frames(1);
        EXPECT_NEAR(MapCamera()->GetTransform()->GetLocalPosition().z, -15.5f + 24 * scroll, 0.001f) << scroll;
    }
    auto scroll = MapContainer()->Resolve<engine::ScrollRect>(LevelMapCameraController::ScrollRectId);
    // This time the value travels through the scroll view: halfway is -15.5 + 12 = -3.5.
    scroll->SetVerticalNormalizedPosition(0.5f);
    app.Frames(2);
    EXPECT_NEAR(MapCamera()->GetTransform()->GetLocalPosition().z, -3.5f, 0.01f) << "the scroll view drives it";
}

TEST_F(LevelMapTest, TheCameraKeepsTheMapsWidthOnAnyScreenAndItsSizeWithoutOne) {
    StartGame();
    struct Case {
        const char* what;
        float aspect;  // 0: the screen's, 540 by 960
        bool drawsNowhere;
        float size;
    };
    // At aspect 0.75 the size drops to 3, and 3 * 0.75 equals 4 * 0.5625: the half-width stays
    // 2.25. A camera with an empty rect keeps its 4.
    for (const Case& c : std::vector<Case>{{"a 9:16 screen", 0, false, 4},
                                           {"a wider one", 0.75f, false, 4 * 0.5625f / 0.75f},
                                           {"a camera that draws nowhere", 0, true, 4}}) {
        // Created inactive, so the camera is set up and the controller injected before activation
        // starts them.
        engine::GameObject* go = engine::GameObject::Create("Camera", nullptr, false);
        auto* camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(4);
        if (c.aspect > 0) camera->SetAspect(c.aspect);
        if (c.drawsNowhere) camera->SetRect(engine::Rect(0, 0, 0, 0));
        go->AddComponent<LevelMapCameraController>();
        // The project's container, not the map scene's, which is where the scroll view and points
        // are bound; sizing has to work without them.
        engine::InjectGameObject(*project.GetContainer(), go);
        go->SetActive(true);
        app.Frames(2);
        EXPECT_NEAR(camera->GetOrthographicSize(), c.size, 1e-4f) << c.what;
        engine::GameObject::Destroy(go);
    }
}

TEST_F(LevelMapTest, TheFlowClosesTheMapOnlyWhenTheMapIsOnTop) {
    Play(5, 4, true);
    app.Seconds(3.3);
    ASSERT_EQ(presenter->opened, 1);
    // The player opened something over the presenter before it ended.
    screens->Push<PlainScreen>();
    app.Frames(30);
    auto* top = screens->GetCurrent();
    // The depth is compared as well, since a screen removed from below would leave the top one
    // unchanged.
    const int depth = screens->GetStackSize();
    // Completes the task the flow is waiting on while another screen covers the presenter.
    presenter->pending->TrySetResult();
    app.Frames(30);
    EXPECT_EQ(screens->GetCurrent(), top);
    EXPECT_EQ(screens->GetStackSize(), depth);
}

TEST_F(LevelMapTest, TheCameraSleepsUnderTheLevelPresenterAndLevelUpScreensOnly) {
    Play(6, 6);
    engine::GameObject* camera = MapCamera()->GetGameObject();
    ASSERT_TRUE(camera->ActiveSelf());
    // An unlisted screen comes first, to show that being covered is not enough to put the camera
    // to sleep.
    screens->Push<PlainScreen>();
    app.Frames(30);
    EXPECT_TRUE(camera->ActiveSelf()) << "another screen leaves it";
    screens->Pop();
    app.Frames(30);
    // The unary plus turns each lambda into a plain function pointer; without it the three have
    // different types and cannot share one list.
    for (auto push : {+[](Navigation::StackNavigator& s) { s.Push<LevelUpScreen>(); },
                      +[](Navigation::StackNavigator& s) { s.Push<PresenterStandIn>(); },
                      +[](Navigation::StackNavigator& s) { s.Push<LevelScreen>(); }}) {
        push(*screens);
        app.Frames(30);
        EXPECT_FALSE(camera->ActiveSelf());
        screens->Pop();
        app.Frames(30);
        EXPECT_TRUE(camera->ActiveSelf()) << "back on the map";
    }
}

}  // namespace
}  // namespace Game::LevelMap
