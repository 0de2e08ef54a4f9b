/*
 * Drives the stair scene through the real load command and checks its rules on score, pace, junk,
 * stars, camera, pause and continue. StairSceneTest prepares the app and opens the scene; the
 * fixtures derived from it either single out the ball or add a customization service. Tests reach
 * the scene's objects through its container and through Find, and bring about landings in one of
 * three ways: by calling the ball's trigger handler, by counting straight into the progress
 * manager, or by letting frames run. Remote settings, the random seed and the tutorial state are
 * put in place before Open in the tests that need them, and game time passes only when a test runs
 * frames or seconds. A continue replaces the ball and the scene's managers, so they have to be
 * fetched again afterwards.
 */
#include "minigames/stair/DuzevIdaravScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// First: a home header it includes names `Navigation::` unqualified, which the load command's own
// Navigation namespace would capture if that came first.
#include "minigames/framework/testing/MiniGameContract.h"

#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "contracts/minigames/framework/IStartGameHandler.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Text.h"
#include "foundation/engine/input/InputPointer.h"
#include "foundation/engine/input/InputServiceInstaller.h"
#include "home/commands/navigation/MiniGameLoadCommand.h"
#include "minigames/framework/impact/MiniGameImpactAccumulator.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"
#include "minigames/framework/progress/MiniGameExperienceAccumulator.h"
#include "minigames/stair/BallController.h"
#include "minigames/stair/DuzevIdaravPresentation.h"
#include "minigames/stair/DuzevIdaravProgressManager.h"
#include "minigames/stair/DuzevIdaravTutorial.h"
#include "minigames/stair/StairSpawner.h"
#include "minigames/stair/StairsMover.h"
#include "minigames/stair/World.h"
#include "pet/needs/EnergyProperty.h"
#include "ui/effects/FogFilter.h"

namespace Game::MiniGames::DuzevIdarav {
namespace {

namespace World = Game::Mechanics::DuzevIdarav::World;

// A thing for the ball to touch, away from the scene's own flight.
template <class T>
T* Touchable(const std::string& name, engine::Transform* parent = nullptr, engine::Vector3 local = {}) {
    // The box is a trigger, and it sits on the same object as T, which is where ColliderOf looks
    // for it. With no parent, local is the world position.
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(local);
    go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    return go->AddComponent<T>();
}
// The ball's handler takes the collider it touched, while the tests hold the component, so this
// goes through their shared object.
engine::Collider* ColliderOf(engine::Component* c) {
    return c->GetGameObject()->GetComponent<engine::Collider>();
}

class StairSceneTest : public Testing::MiniGameContract {
protected:
    // Begin comes last: the game type, the scene's registration, the asset root and the input
    // service must be there before the app starts up. A derived fixture with bindings of its own
    // adds them before calling this.
    void SetUp() override {
        gameType = Services::MiniGames::MiniGameType::DuzevIdarav;
        gameScene = std::string(kSceneName);
        RegisterDuzevIdaravScene();
        app.app().Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);
        project.GetContainer()->Install<::Services::Input::InputServiceInstaller>();
        Begin();
    }
    // Runs the load command without awaiting it, as its task moves on only while frames run. The
    // wait ends at the first ball found or after 120 frames, and a timeout is not reported here,
    // so a scene that failed to load shows up in the test's own checks. The three extra frames let
    // the new scene settle. The extras carry the state of a continued run; without them the run is
    // a new one.
    void Open(std::optional<std::vector<Commands::Navigation::MiniGameLoadingParams::ExtraArg>> extras =
                  std::nullopt) {
        Commands::Navigation::MiniGameLoadingParams params;
        params.type = Services::MiniGames::MiniGameType::DuzevIdarav;
        params.multiplyer = 1;
        // This does not switch off the charge made during play: the energy test opens the scene
        // the same way and still sees 0.1 go at the tenth bounce.
        params.ignoreEnergy = true;
        params.extraArgs = std::move(extras);
        auto command = Utils::Commands::Command::Create<Commands::Navigation::MiniGameLoadCommand>(
            *project.GetContainer());
        command->WithParams(params);
        command->Execute().Forget();
        for (int i = 0; i < 120 && !Ball(); ++i) app.Frame();
        app.Frames(3);
    }
    // Looks the ball up afresh on each call, because a continue destroys it and creates another.
    // Null while there is no ball.
    static BallController* Ball() {
        engine::GameObject* go = engine::GameObject::Find("Ball");
        return go ? go->GetComponent<BallController>() : nullptr;
    }
    // Starts play as the first move would, without waiting for one.
    void Play() {
        Manager()->StartGame();
        app.Frames(2);
    }
    // Every "+N" in the scene, in scene order.
    std::vector<World::FloatingText*> Texts() const {
        // The combo's text has no parent while the junk's texts hang under their stair, so the
        // search begins at every root and goes down from there. Without a loaded scene the list is
        // empty.
        std::vector<World::FloatingText*> out;
        auto& manager = engine::SceneManager::Current();
        if (engine::Scene* scene = manager.GetScene(gameScene))
            for (engine::GameObject* root : scene->GetRootGameObjects())
                for (auto* text : root->GetComponentsInChildren<World::FloatingText>()) out.push_back(text);
        return out;
    }
    std::vector<std::string> TextStrings() const {
        std::vector<std::string> out;
        for (auto* text : Texts()) out.push_back(text->GetText());
        return out;
    }
    int Score() { return Get<Services::MiniGames::IMiniGameProgressManager>()->GetScore(); }
    // Resolves from the scene that is open now, so after a continue it returns the new scene's
    // object. Null when there is no scene, which callers that dereference the result at once must
    // rule out first.
    template <class T>
    std::shared_ptr<T> Get() {
        auto scene = GameScene();
        return scene ? scene->Resolve<T>() : nullptr;
    }
};

TEST_F(StairSceneTest, KeepsTheMiniGameContract) {
    Open();
    Play();
    // Play has to be under way before the contract runs, since its pause and resume checks look at
    // the playing flags of both the mover and the ball.
    auto mover = Get<StairsMover>();
    std::weak_ptr<StairsMover> weakMover = mover;
    engine::Ref<BallController> ball(Ball());
    int gameOvers = 0;
    Manager()->OnGameOver().AddListener(Utils::Events::Listener<>(this, [&gameOvers] { ++gameOvers; }));
    auto progress = Get<DuzevIdaravProgressManager>();
    Testing::ExpectKeepsTheMiniGameContract(
        *this,
        [&] {
            // Thirty landings go straight into the manager, so the run has something to its credit
            // without the ball having to bounce.
            for (int i = 0; i < 30; ++i) {
                int delta = 0;
                bool combo = false;
                progress->CountStairs(CollideObjects::Stair, 0, delta, combo);
            }
        },
        [&](const std::string& call) {
            // Answers 1 when the named call has had its effect on the game and 0 otherwise, an
            // unknown name included. The mover and the ball keep separate playing flags, so a
            // pause that halts just one of them counts as not seen. A game over must have been
            // raised exactly once.
            auto m = weakMover.lock();
            if (call == "Pause") return m && !m->IsPlaying() && ball && !ball->IsPlaying() ? 1 : 0;
            if (call == "Resume") return m && m->IsPlaying() && ball && ball->IsPlaying() ? 1 : 0;
            if (call == "GameOver") return m && !m->IsPlaying() && gameOvers == 1 ? 1 : 0;
            // The stair game has no quit handler of its own: its scene simply ends.
            if (call == "Quit") return GameScene() == nullptr ? 1 : 0;
            return 0;
        });
}

TEST_F(StairSceneTest, TheFirstMoveAfterOneAndAHalfSecondsStartsPlayOnceAndAFingerAtRestCounts) {
    Open();
    auto mover = Get<StairsMover>();
    auto& input = app.app().Extension<engine::InputSimulator>();
    int starts = 0;
    // Counts through a pointer to the test's own variable, so the number can be read without
    // asking the handler.
    struct Counter final : Services::MiniGames::IStartGameHandler {
        int* starts;
        engine::Task<> StartGame() override {
            ++*starts;
            co_return;
        }
    } counter;
    counter.starts = &starts;
    // The handler is a local registered by reference, which is why the test removes it again
    // before its end.
    GameScene()->Resolve<Services::MiniGames::IMiniGamesEventsProvider>()->AddHandler(counter);
    ASSERT_NE(engine::GameObject::Find("Hand"), nullptr) << "the hint's hand slides";
    // Early moves: nothing, but the hand goes.
    input.TouchDown(0, {270, 600});
    app.Frames(2);
    input.TouchMove(0, {300, 600});
    app.Frames(2);
    EXPECT_EQ(engine::GameObject::Find("Hand"), nullptr);
    // This second and the few frames before it stay below the 1.5 s wait; the 0.7 s further down
    // takes the total past it.
    app.Seconds(1.0);
    EXPECT_FALSE(mover->IsPlaying());
    EXPECT_EQ(starts, 0);
    // The finger rests where it is; once the wait is over that alone starts the game.
    app.Seconds(0.7);
    EXPECT_TRUE(mover->IsPlaying());
    EXPECT_TRUE(Ball()->IsPlaying());
    // Moving and lifting after the start must not start the game again, so the count is still one
    // at the end.
    input.TouchMove(0, {340, 600});
    app.Frames(3);
    input.TouchUp(0);
    app.Frames(2);
    EXPECT_EQ(starts, 1);
    GameScene()->Resolve<Services::MiniGames::IMiniGamesEventsProvider>()->RemoveHandler(counter);
}

TEST_F(StairSceneTest, APauseAndResumeBeforeTheFirstMoveKeepTheGameWaiting) {
    Open();
    // Resume normally sets things moving again, but here nothing had started, so the mover and the
    // ball must both still be waiting afterwards.
    Manager()->Pause();
    app.Frames(2);
    Manager()->Resume();
    app.Frames(2);
    EXPECT_FALSE(Get<StairsMover>()->IsPlaying());
    EXPECT_FALSE(Ball()->IsPlaying());
    EXPECT_EQ(Get<DuzevIdaravAudioManager>()->Background(), nullptr) << "no music before the start";
}

TEST_F(StairSceneTest, UsePeaksPicksTheSpikeTemplatesAndOtherwiseTheJunk) {
    for (bool peaks : {false, true}) {
        SCOPED_TRACE(peaks ? "peaks" : "junk");
        // Set before Open, because the scene chooses its barrier templates while it is being
        // built.
        remoteConfig->values["usePeaks"] = peaks;
        Open();
        const auto ids = GameScene()->Resolve<BarrierTemplates>()->ids;
        ASSERT_FALSE(ids.empty());
        // rfind with position 0 can match only at the very start, so this is a prefix test: an id
        // beginning with "spike" gives 0, any other gives npos.
        for (const std::string& id : ids) EXPECT_EQ(id.rfind("spike", 0) == 0, peaks) << id;
        // Junk comes on stairs spawned at even counts; spikes at half size.
        World::Stair* stair = Get<StairSpawner>()->SpawnStair();
        ASSERT_FALSE(stair->Barriers().empty());
        EXPECT_FLOAT_EQ(stair->Barriers().front()->GetTransform()->GetLocalScale().y, peaks ? 0.5f : 1.0f);
        // Open stops waiting at the first ball it finds, so this scene gets a second to end before
        // the next round opens its own.
        Manager()->Quit();
        app.Seconds(1);
    }
}

// The ball's judgement of what it touches; the ball is moved away from the scene's own stairs first.
class StairBallTest : public StairSceneTest {
protected:
    // Opens the scene but leaves the ball waiting, so a test can look at it before play. At x = 40
    // it is far from the flight, whose stairs would otherwise add touches of their own.
    void SetUp() override {
        StairSceneTest::SetUp();
        Open();
        ball = Ball();
        ball->GetTransform()->SetPosition({40, 5, 0});
        Manager()->OnGameOver().AddListener(Utils::Events::Listener<>(this, [this] { ++gameOvers; }));
    }
    void Start() {
        // Starts the ball directly instead of going through the manager as Play does. The one
        // frame lets the start take effect.
        ball->StartGame().Forget();
        app.Frames(1);
    }
    // Hands the collider to the ball's handler as the physics would, so the two need not overlap.
    // The frame afterwards lets anything put off to a later step happen; a test that needs two
    // touches in one step must call the handler itself.
    void Touch(engine::Component* c) {
        ball->OnTriggerEnter(ColliderOf(c));
        app.Frames(1);
    }
    // Long enough for the ball's collider to come back on and for a text to vanish: at a loop of 1
    // s it waits 0.55 s. The loop time is read on each call, since landings shorten it.
    void AfterHalfALoop() { app.Seconds(ball->LoopTime() * 0.5 + 0.05); }

    BallController* ball = nullptr;
    int gameOvers = 0;
};

TEST_F(StairBallTest, JunkEndsTheRunOnce) {
    Start();
    Touch(Touchable<World::Barrier>("Junk"));
    EXPECT_EQ(gameOvers, 1);
    EXPECT_FALSE(ball->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(ball->IsPlaying());
    // The ball is already dead here, and the 0.7 s is longer than half a loop, so a second game
    // over raised late would show as well.
    Touch(Touchable<World::Barrier>("MoreJunk"));
    app.Seconds(0.7);
    EXPECT_EQ(gameOvers, 1) << "once";
}

TEST_F(StairBallTest, TheDeadZoneEndsTheRunOnceAtTheNextStep) {
    Start();
    Touch(Touchable<World::DeadCollider>("Dead"));
    // The dead zone's verdict is put off to the next physics step, so the single frame inside
    // Touch may not be enough to see it.
    app.Frames(2);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_FALSE(ball->GetGameObject()->ActiveSelf());
    Touch(Touchable<World::DeadCollider>("Dead2"));
    app.Seconds(0.7);
    EXPECT_EQ(gameOvers, 1) << "once";
}

TEST_F(StairBallTest, AStairInTheSameStepAsTheDeadZoneWinsIt) {
    Start();
    // The engine reports one step's contacts in collider order: here the dead zone's comes first.
    ball->OnTriggerEnter(ColliderOf(Touchable<World::DeadCollider>("Dead")));
    // Both contacts are reported with no frame between them. Touch would run one, and the dead
    // zone could end the run before the stair was heard of.
    ball->OnTriggerEnter(ColliderOf(Touchable<World::Stair>("Stair")));
    app.Frames(3);
    EXPECT_EQ(gameOvers, 0);
    EXPECT_TRUE(ball->IsPlaying());
}

TEST_F(StairBallTest, AStairScoresOneAndSwitchesTheColliderOffForHalfALoop) {
    Start();
    auto* collider = ball->GetGameObject()->GetComponent<engine::Collider>();
    ASSERT_TRUE(collider->IsEnabled());
    Touch(Touchable<World::Stair>("Stair"));
    EXPECT_EQ(TextStrings(), std::vector<std::string>{"+1"});
    EXPECT_EQ(Score(), 1);
    EXPECT_FALSE(collider->IsEnabled());
    // A second landing and junk in that half loop count nothing.
    Touch(Touchable<World::Stair>("Stair2"));
    Touch(Touchable<World::Barrier>("Junk"));
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(gameOvers, 0);
    // At a loop of 1 s the collider is off for 0.5 s. The three touches ran a frame each, so after
    // 0.4 s more it must still be off, and the next 0.15 s carries it past the end.
    app.Seconds(ball->LoopTime() * 0.5 - 0.1);
    EXPECT_FALSE(collider->IsEnabled());
    app.Seconds(0.15);
    EXPECT_TRUE(collider->IsEnabled());
}

TEST_F(StairBallTest, StarsInARowScoreOneTwoThreeAndAFourthClearsItsStairsJunkForAFiveScore) {
    Start();
    const std::vector<std::string> expected{"+1", "+2", "+3"};
    for (int i = 0; i < 3; ++i) {
        // A star pays its place in the row, 1 + 2 + 3 = 6 for the three. The wait after it is
        // needed for the next star to count at all, and it also removes the old text, so the list
        // holds one entry each time.
        Touch(Touchable<World::Star>("Star" + std::to_string(i)));
        EXPECT_EQ(TextStrings(), std::vector<std::string>{expected[static_cast<std::size_t>(i)]});
        AfterHalfALoop();
    }
    EXPECT_TRUE(TextStrings().empty()) << "each text goes after its half second";
    EXPECT_EQ(Score(), 6);
    engine::GameObject* stair = engine::GameObject::Create("StairWithJunk");
    stair->GetTransform()->SetPosition({40, 0, 0});
    stair->AddComponent<World::Stair>();
    // Junk and star hang under the same stair, because the fourth star clears the junk of the
    // stair it belongs to. The local height of 0.15 is half the default slab thickness of 0.3,
    // which puts them on its top.
    auto* left = Touchable<World::Barrier>("Left", stair->GetTransform(), {-1, 0.15f, 0});
    auto* right = Touchable<World::Barrier>("Right", stair->GetTransform(), {1, 0.15f, 0});
    auto* star = Touchable<World::Star>("ComboStar", stair->GetTransform(), {0, 0.15f, 0});
    Touch(star);
    // The fourth star pays 3 and each of the two pieces of junk pays 1, so the score goes from 6
    // to 11.
    EXPECT_EQ(Score(), 6 + 5);
    std::vector<std::string> texts = TextStrings();
    // Sorted so that the comparison does not depend on where the texts stand in the scene.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"+1", "+1", "+3"}));
    for (auto* text : Texts())
        if (text->GetText() == "+3") {
            EXPECT_EQ(text->GetTransform()->GetParent(), nullptr);
            EXPECT_NE(text->GetColor(), engine::Color::White()) << "the combo colour";
        } else {
            EXPECT_EQ(text->GetTransform()->GetParent(), stair->GetTransform()) << "over the junk";
        }
    EXPECT_TRUE(Get<DuzevIdaravProgressManager>()->IsCombo());
    app.Seconds(0.6);
    for (auto* junk : {left, right})
        EXPECT_NEAR(junk->GetTransform()->GetLocalScale().x, 0, 1e-4) << "shrunk away";
    // Any stair ends the streak and the combo; the next star counts one again.
    AfterHalfALoop();
    Touch(Touchable<World::Stair>("Stair"));
    EXPECT_FALSE(Get<DuzevIdaravProgressManager>()->IsCombo());
    AfterHalfALoop();
    Touch(Touchable<World::Star>("Again"));
    // 11 so far, 1 for the plain stair and 1 for a star that begins a new row: 13. Had the row
    // survived the stair, the star would have paid more.
    EXPECT_EQ(Score(), 6 + 5 + 1 + 1);
}

TEST_F(StairBallTest, MovesCountOnlyWhilePlayingAndTheClampHoldsUntilTheUnlock) {
    // Back to the middle, since x = 40 lies far outside the clamp and the distances below are
    // measured from 0.
    ball->GetTransform()->SetPosition({0, 5, 0});
    // Sends one pointer move of dx pixels straight to the ball and returns where it ended up. A
    // hundred pixels are 0.8 world units, so 50 pixels give 0.4.
    const auto move = [this](float dx) {
        ball->OnPointerMove(::Services::Input::InputPointer({}, {dx, 0, 0}, 0));
        return ball->GetTransform()->GetPosition().x;
    };
    EXPECT_EQ(move(50), 0) << "before the start";
    Start();
    EXPECT_NEAR(move(50), 50 * 0.8f / 100, 1e-5);
    // From 0.4 the 1000 pixels would add 8 and reach 8.4; the clamp stops the ball at 1.
    EXPECT_FLOAT_EQ(move(1000), 1) << "clamped";
    Manager()->Pause();
    app.Frames(2);
    EXPECT_FLOAT_EQ(move(-100), 1) << "while paused";
    Manager()->Resume();
    app.Frames(2);
    GameScene()->Resolve<engine::SignalBus>()->Fire(UnlockLimitForXAxisMovement{});
    // The same 1000 pixels now count in full: 1 + 8 = 9. This also shows that the move made during
    // the pause was dropped and not saved up, as it would have taken 0.8 off.
    EXPECT_NEAR(move(1000), 9, 1e-4) << "free after the unlock";
    ball->GetTransform()->SetPosition({40, 5, 0});
    Touch(Touchable<World::Barrier>("Junk"));
    EXPECT_FLOAT_EQ(move(-100), 40) << "after death";
}

// Counts landings straight into the score manager, as the ball reports them.
void Land(DuzevIdaravProgressManager& progress, CollideObjects what = CollideObjects::Stair, int times = 1) {
    // The manager's two outputs are ignored. No ball is involved, so there is no half loop to wait
    // out between landings and a hundred of them can be counted without running a frame.
    for (int i = 0; i < times; ++i) {
        int delta = 0;
        bool combo = false;
        progress.CountStairs(what, 0, delta, combo);
    }
}

TEST(StairSpawnDataTest, TheFirstRowAboveTheCounterDecidesAndTheLastRowHoldsBeyond) {
    const auto rows = StairSpawner::ParseRows(
        R"([{"LvlStair":50,"AmountOfBarrier":1,"FrequencyStair":2,"FrequencyDynamicStair":20},
            {"LvlStair":100,"AmountOfBarrier":2,"FrequencyStair":1,"FrequencyDynamicStair":20}])");
    using Data = StairSpawner::SpawnData;
    struct Row {
        int counter;
        Data expected;
    };
    // A row holds for counters strictly below its LvlStair: 49 still takes the first row and 50
    // the second. At 100 no row lies above the counter, so the last one stays in force, at 400
    // too.
    for (const Row& row : {Row{0, {1, 2, 20}}, Row{49, {1, 2, 20}}, Row{50, {2, 1, 20}}, Row{57, {2, 1, 20}},
                           Row{100, {2, 1, 20}}, Row{400, {2, 1, 20}}}) {
        SCOPED_TRACE(row.counter);
        EXPECT_EQ(StairSpawner::GetSpawnData(rows, row.counter), row.expected);
    }
    // An empty list and unreadable text have different defaults: no rows give one piece of junk,
    // while text that fails to parse becomes a single row with two.
    EXPECT_EQ(StairSpawner::GetSpawnData({}, 3), (Data{1, 1, 20})) << "no rows";
    // In turn: nothing at all, a cut-off text, an object where an array belongs, a string where a
    // number belongs, and an array whose element is no row.
    for (const char* bad : {"", "{", "{\"LvlStair\": 5}", "[{\"LvlStair\": \"x\"}]", "[5]"}) {
        SCOPED_TRACE(bad);
        const auto fallback = StairSpawner::ParseRows(bad);
        ASSERT_EQ(fallback.size(), 1u);
        EXPECT_EQ(StairSpawner::GetSpawnData(fallback, 0), (Data{2, 1, 20}));
        EXPECT_EQ(fallback[0].LvlStair, 50);
    }
}

TEST_F(StairSceneTest, ALoopTimeChangedMidStepStretchesTheStepFromTheNextPhysicsStepOn) {
    Open();
    auto mover = Get<StairsMover>();
    World::Stair* front = mover->Stairs().front().Get();
    World::Stair* second = mover->Stairs()[1].Get();
    const engine::Vector3 from = second->StartLerpPos(), to = second->FinishLerpPos();
    const float dt = engine::Time::FixedDeltaTime();
    // The number of physics steps in half of the initial loop of 1 s; with a step of 0.02 s that
    // is 25. Rounding keeps a quotient just below a whole number from losing a step.
    const int half = static_cast<int>(std::lround(0.5f / dt));
    // The game has not been started, so the stairs move by these calls alone, one physics step
    // each.
    for (int i = 0; i < half; ++i) mover->LerpPostions();
    EXPECT_NEAR(second->GetTransform()->GetPosition().z, from.z + (to.z - from.z) * 0.5f, 1e-3);
    GameScene()->Resolve<engine::SignalBus>()->Fire(UpdateLoopTimeSignal{0.6f});
    mover->LerpPostions();
    // The elapsed time is kept and only the length it is divided by changes. With a step of 0.02 s
    // the fraction goes from 0.5 to 0.52 / 0.6, about 0.87.
    EXPECT_NEAR(second->GetTransform()->GetPosition().z, from.z + (to.z - from.z) * (0.5f + dt) / 0.6f, 1e-3)
        << "the stair jumps forward within its step";
    int more = 0;
    // A new front stair marks the end of the step. The cap of 20 keeps the loop finite if that
    // never comes. With steps of 0.02 s the calls reach 0.54, 0.56, 0.58 and 0.60, and the fifth
    // finds the time up; if the float sum falls just short of 0.6, it takes a sixth.
    while (mover->Stairs().front().Get() == front && more < 20) {
        mover->LerpPostions();
        ++more;
    }
    // The step ends at the first physics step that finds 0.6 s elapsed (give or take the float sum's
    // rounding).
    EXPECT_GE(more, 5);
    EXPECT_LE(more, 6);
    // The stair that left the front is replaced by another, so the conveyor keeps its length while
    // the second stair moves up.
    EXPECT_EQ(mover->Stairs().size(), 10u);
    EXPECT_EQ(mover->Stairs().front().Get(), second);
}

TEST_F(StairSceneTest, ASwayingStairSwaysByItsDeltaEachWayAndAStaticOneKeepsItsX) {
    Open();
    auto spawner = Get<StairSpawner>();
    World::Stair* swaying = spawner->SpawnStair();  // the counter is 0: a multiple of every sway frequency
    ASSERT_NE(dynamic_cast<World::DinamicStair*>(swaying), nullptr);
    World::Stair* still = Get<StairsMover>()->Stairs()[3].Get();
    const float x0 = swaying->GetTransform()->GetPosition().x,
                still0 = still->GetTransform()->GetPosition().x;
    float low = x0, high = x0;
    for (int frame = 0; frame < 260; ++frame) {
        // Both stairs get the same call in each frame, so the still one keeps its x because of
        // what it is and not because it was left alone. The lowest and highest x start from x0,
        // which makes each side's reach measurable on its own.
        swaying->MoveStair(0.3f);
        still->MoveStair(0.3f);
        app.Frame();
        low = std::min(low, swaying->GetTransform()->GetPosition().x);
        high = std::max(high, swaying->GetTransform()->GetPosition().x);
        ASSERT_EQ(still->GetTransform()->GetPosition().x, still0);
    }
    EXPECT_NEAR(high, x0 + 1, 0.03f) << "the first leg goes to the plus side";
    EXPECT_NEAR(low, x0 - 1, 0.03f);
}

TEST_F(StairSceneTest, BeyondFiftyStairsEveryStairCarriesTwoJunkPiecesAndNeverOnTheStarsSlot) {
    // The 57 is the stair count the run continues from; being past fifty, it brings in the row
    // with two pieces of junk on every stair.
    StairProgressData carried{10, 57, 0.79f, {}, 1};
    Open(std::vector{Commands::Navigation::MiniGameLoadingParams::ExtraArg::Of(
        std::make_shared<StairProgressData>(carried))});
    auto spawner = Get<StairSpawner>();
    for (int i = 0; i < 60; ++i) {
        World::Stair* stair = spawner->SpawnStair();
        ASSERT_NE(stair->GetStar(), nullptr);
        ASSERT_EQ(stair->Barriers().size(), 2u);
        // Stairs come from a pool, so one that is still travelling could be given out twice; it
        // would then jump away from its place in the flight.
        for (const auto& travelling : Get<StairsMover>()->Stairs())
            ASSERT_NE(travelling.Get(), stair) << "a stair on the conveyor is never handed out";
        const engine::Vector3 star = stair->GetStar()->GetTransform()->GetLocalPosition();
        std::vector<float> xs{star.x};
        for (const auto& barrier : stair->Barriers())
            xs.push_back(barrier->GetTransform()->GetLocalPosition().x);
        // After sorting, equal positions are neighbours, so adjacent_find reports any two things
        // sharing a slot, be it junk with junk or junk with the star.
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(std::adjacent_find(xs.begin(), xs.end()), xs.end()) << "three slots of their own";
        EXPECT_NE(stair->Barriers()[0]->Id(), stair->Barriers()[1]->Id()) << "two templates";
    }
}

TEST_F(StairSceneTest, AFrequencyBelowOneMeansNeverAndTooManyJunkPiecesAreCutToTheSlotsAndTemplates) {
    struct Row {
        const char* rows;
        std::size_t barriers;
    };
    for (const Row& row :
         {Row{R"([{"LvlStair":1000,"AmountOfBarrier":2,"FrequencyStair":0,"FrequencyDynamicStair":-3}])", 0},
          Row{R"([{"LvlStair":1000,"AmountOfBarrier":9,"FrequencyStair":1,"FrequencyDynamicStair":0}])",
              4}}) {
        SCOPED_TRACE(row.rows);
        remoteConfig->values["stairBarrierCount"] = row.rows;
        Open();
        auto spawner = Get<StairSpawner>();
        for (int i = 0; i < 10; ++i) {
            World::Stair* stair = spawner->SpawnStair();
            ASSERT_NE(stair, nullptr);
            EXPECT_EQ(stair->Id(), "static");
            EXPECT_EQ(stair->Barriers().size(), row.barriers);
            EXPECT_NE(stair->GetStar(), nullptr);
        }
    }
}

TEST_F(StairSceneTest, ThePaceQuickensEveryFifthStairDownToItsFloorAndColoursChangeAtTheMilestones) {
    Open();
    auto progress = Get<DuzevIdaravProgressManager>();
    auto mover = Get<StairsMover>();
    float expected = 1;
    std::vector<std::string> levels;
    for (int stair = 1; stair <= 110; ++stair) {
        Land(*progress);
        // Subtracts step by step in float, as the pace itself builds up, so rounding errors gather
        // in the same way on both sides.
        if (stair % 5 == 0) expected = std::max(expected - 0.03f, 0.4f);
        ASSERT_FLOAT_EQ(mover->LoopTime(), expected) << stair;
        ASSERT_FLOAT_EQ(Ball()->LoopTime(), expected) << stair;
        // A default ColorData means no palette entry has been taken yet; the first change cannot
        // come before the fifth landing.
        if (stair == 4) {
            EXPECT_EQ(progress->GetProgressData().colorData, ColorData{}) << "no change before the fifth";
        }
        // Twenty reductions of 0.03 make 0.6, so the exact result would be the floor of 0.4. In
        // float the sum ends slightly above it, and only the reduction at stair 105 is caught by
        // the floor and gives 0.4 itself.
        if (stair == 100) {
            EXPECT_GT(mover->LoopTime(), 0.4f);
            EXPECT_LT(mover->LoopTime(), 0.401f);
        }
    }
    EXPECT_FLOAT_EQ(mover->LoopTime(), 0.4f);
    for (const auto& e : analytics->Events())
        if (e.category == "duzev_idarav" && e.action == "stairs_completed")
            levels.push_back(e.parameters.at("level"));
    // Reported every five stairs up to 30 and every ten from then on: 35 and 45 are missing
    // although the pace changes there too.
    EXPECT_EQ(levels, (std::vector<std::string>{"5", "10", "15", "20", "25", "30", "40", "50", "60", "70",
                                                "80", "90", "100", "110"}));
    EXPECT_NE(progress->GetProgressData().colorData, ColorData{}) << "a palette entry";
}

TEST_F(StairSceneTest, AShortestLoopBelowATenthOfASecondCountsAsATenth) {
    remoteConfig->values["maxLoopSpeed"] = 0;
    remoteConfig->values["deltaLoopSpeed"] = 0.5;
    Open();
    auto progress = Get<DuzevIdaravProgressManager>();
    // Five landings make one reduction, 1 - 0.5 = 0.5. The ten that follow make two more: the
    // first would reach 0 and is held at 0.1, the second shows that it stays there. A stair's
    // position is elapsed time over loop time, so a loop of 0 would leave nothing to divide by.
    Land(*progress, CollideObjects::Stair, 5);
    EXPECT_FLOAT_EQ(Get<StairsMover>()->LoopTime(), 0.5f);
    Land(*progress, CollideObjects::Stair, 10);
    EXPECT_FLOAT_EQ(Get<StairsMover>()->LoopTime(), 0.1f);
    EXPECT_FLOAT_EQ(Ball()->LoopTime(), 0.1f);
}

TEST_F(StairSceneTest, JunkBackInItsPoolComesOutWholeThoughItWasShrinking) {
    // Junk on every stair, four pieces each, so the next stair needs as many as the first one
    // gives back and has to take them from the pool.
    remoteConfig->values["stairBarrierCount"] =
        R"([{"LvlStair":1000,"AmountOfBarrier":4,"FrequencyStair":1,"FrequencyDynamicStair":0}])";
    Open();
    auto spawner = Get<StairSpawner>();
    World::Stair* stair = spawner->SpawnStair();
    ASSERT_EQ(stair->Barriers().size(), 4u);
    std::vector<World::Barrier*> shrinking;
    for (const auto& barrier : stair->Barriers()) {
        barrier->Destroy();
        shrinking.push_back(barrier.Get());
    }
    // Six frames leave the shrinking under way but unfinished, so the pieces go back to the pool
    // in the middle of it.
    app.Frames(6);
    stair->DespawnBarriers();
    World::Stair* next = spawner->SpawnStair();
    // Long enough for a shrink still running to finish. If the return to the pool did not stop it,
    // the pieces would be at zero size by now and not at 1.
    app.Seconds(0.6);
    ASSERT_EQ(next->Barriers().size(), 4u);
    for (const auto& barrier : next->Barriers()) {
        EXPECT_NE(std::find(shrinking.begin(), shrinking.end(), barrier.Get()), shrinking.end())
            << "from the pool";
        EXPECT_FLOAT_EQ(barrier->GetTransform()->GetLocalScale().x, 1) << barrier->Id();
    }
}

TEST_F(StairSceneTest, TheClampLiftsAtTheConfiguredStair) {
    struct Row {
        int setting;
        int stairs;
        bool limited;
    };
    // A setting of 0 lifts the clamp at the first landing and -1 keeps it for good. With 12 it
    // still holds after 11 landings and is gone after the twelfth.
    for (const Row& row : {Row{0, 1, false}, Row{-1, 30, true}, Row{12, 11, true}, Row{12, 12, false}}) {
        SCOPED_TRACE(std::to_string(row.setting) + " after " + std::to_string(row.stairs));
        remoteConfig->values["stairsHorizontalLimitsIterationsCount"] = row.setting;
        Open();
        EXPECT_TRUE(Ball()->IsLimitedOnX());
        Land(*Get<DuzevIdaravProgressManager>(), CollideObjects::Stair, row.stairs);
        EXPECT_EQ(Ball()->IsLimitedOnX(), row.limited);
    }
}

TEST_F(StairSceneTest, AContinueCarriesScorePaceAndColoursExactlyAndTheNextSpeedUpComesAtFortyFive) {
    Open();
    auto progress = Get<DuzevIdaravProgressManager>();
    Land(*progress, CollideObjects::Stair, 40);
    // Set to something other than the 40 stairs, so a continue that mixed up the score and the
    // stair count would be noticed.
    Get<Services::MiniGames::IMiniGameProgressManager>()->SetScore(37);
    // A copy taken before the respawn, to compare the new scene against. Forty stairs make eight
    // reductions: 1 - 8 * 0.03 = 0.76.
    const StairProgressData before = progress->GetProgressData();
    EXPECT_NEAR(before.currentSpeed, 0.76f, 1e-4);
    auto impact = Get<Services::MiniGames::MiniGameImpactAccumulator>();
    engine::Ref<BallController> oldBall(Ball());
    Manager()->Respawn();
    // Looking for a ball alone would find the old one at once. The reference turns false when the
    // old ball is destroyed, so the loop runs until that one has gone and a new one is there, for
    // at most 180 frames.
    for (int i = 0; i < 180 && (oldBall || !Ball()); ++i) app.Frame();
    app.Frames(3);
    ASSERT_NE(Ball(), nullptr);
    auto carried = Get<DuzevIdaravProgressManager>();
    // The old manager is still held by progress, so its address cannot have been used again and
    // unequal pointers do mean a new object.
    ASSERT_NE(carried, progress);
    const StairProgressData after = carried->GetProgressData();
    EXPECT_EQ(after.score, 37);
    EXPECT_EQ(after.stairsScore, 40);
    // Compared exactly and not within a tolerance: the loop time has to be handed over as it is,
    // not worked out again from the stair count.
    EXPECT_EQ(after.currentSpeed, before.currentSpeed);
    EXPECT_EQ(after.countRespawn, before.countRespawn);
    EXPECT_EQ(Get<Services::MiniGames::MiniGameImpactAccumulator>(), impact) << "the visit's accumulator";
    EXPECT_EQ(engine::GameObject::Find("Score")->GetComponent<engine::Text>()->GetText(), "37");
    EXPECT_EQ(engine::GameObject::Find("StairCamera")->GetComponent<UI::Effects::FogFilter>()->GetColor(),
              before.colorData.fogColor);
    EXPECT_EQ(
        Get<StairsMover>()->Stairs()[0]->GetComponent<engine::MeshRenderer>()->GetSharedMaterial()->GetColor(
            "_Color"),
        before.colorData.stairColor);
    EXPECT_EQ(Get<StairsMover>()->LoopTime(), before.currentSpeed);
    EXPECT_FALSE(Get<StairsMover>()->IsPlaying()) << "waiting for a new first move";
    // The count goes on from 40, so these four reach 44 and change nothing. The next landing is
    // the forty-fifth and takes the loop from 0.76 to 0.73.
    Land(*carried, CollideObjects::Stair, 4);
    EXPECT_EQ(Get<StairsMover>()->LoopTime(), before.currentSpeed);
    Land(*carried);
    EXPECT_FLOAT_EQ(Get<StairsMover>()->LoopTime(), before.currentSpeed - 0.03f);
}

TEST_F(StairSceneTest, EveryBounceCountsForTheNeedImpactAndTheEnergyIsChargedOnceAtTheTenthAcrossAContinue) {
    const auto energy = [this] { return properties->Get<Game::Properties::EnergyProperty>()->Progress(); };
    const float full = energy();
    int jumps = 0;
    // The listener belongs to the ball it was added to, so this has to be called again after the
    // continue. The total lives in the test and runs on.
    const auto count = [this, &jumps] {
        Ball()->OnJump().AddListener(Utils::Events::Listener<>(this, [&jumps] { ++jumps; }));
    };
    Open();
    count();
    app.Seconds(1.0);
    EXPECT_EQ(jumps, 0) << "no bounce before the start";
    Play();
    // The frame cap keeps a ball that never bounces from hanging the test; the check after the
    // loop then fails instead.
    for (int i = 0; i < 600 && jumps < 6; ++i) app.Frame();
    ASSERT_EQ(jumps, 6);
    EXPECT_EQ(energy(), full);
    engine::Ref<BallController> oldBall(Ball());
    Manager()->Respawn();
    for (int i = 0; i < 180 && (oldBall || !Ball()); ++i) app.Frame();
    app.Frames(3);
    count();
    Play();
    for (int i = 0; i < 600 && jumps < 9; ++i) app.Frame();
    ASSERT_EQ(jumps, 9);
    EXPECT_EQ(energy(), full) << "the continued run keeps counting towards the same activation";
    // Six bounces before the continue and four after it make ten. The two extra frames give the
    // charge time to arrive.
    for (int i = 0; i < 300 && jumps < 10; ++i) app.Frame();
    app.Frames(2);
    EXPECT_NEAR(full - energy(), 0.1f, 1e-4f) << "charged at the tenth bounce";
    for (int i = 0; i < 300 && jumps < 12; ++i) app.Frame();
    EXPECT_NEAR(full - energy(), 0.1f, 1e-4f) << "once";
}

TEST_F(StairSceneTest, TheCameraFollowsTheBallSidewaysWithinItsBoundsAndStaysWhilePaused) {
    Open();
    engine::Transform* camera = engine::GameObject::Find("StairCamera")->GetTransform();
    const engine::Vector3 at = camera->GetPosition();
    Ball()->GetTransform()->SetPosition({0.5f, 5, 0});
    app.Frames(2);
    EXPECT_EQ(camera->GetPosition().x, at.x) << "still before the start";
    Play();
    EXPECT_FLOAT_EQ(camera->GetPosition().x, 0.5f);
    // Far past the camera's bound, so x stops at 0.7 while the height and distance stay as they
    // were.
    Ball()->GetTransform()->SetPosition({3, 5, 0});
    app.Frames(1);
    EXPECT_FLOAT_EQ(camera->GetPosition().x, 0.7f);
    EXPECT_EQ(camera->GetPosition().y, at.y);
    EXPECT_EQ(camera->GetPosition().z, at.z);
    Manager()->Pause();
    app.Frames(2);
    // The ball moves while the camera is held by the pause. After the resume the camera goes to
    // the bound on the other side, so it follows where the ball is now and not where it was when
    // paused.
    Ball()->GetTransform()->SetPosition({-3, 5, 0});
    app.Frames(2);
    EXPECT_FLOAT_EQ(camera->GetPosition().x, 0.7f);
    Manager()->Resume();
    app.Frames(2);
    EXPECT_FLOAT_EQ(camera->GetPosition().x, -0.7f);
}

class StairColourTest : public StairSceneTest {
protected:
    class Wardrobe final : public Game::Services::Customization::ICustomizationService {
    public:
        void Bootstrap() override {}
        Game::Quorbeline::View::Customization::CustomizationProfile CurrentProfile() const override {
            Game::Quorbeline::View::Customization::CustomizationProfile profile;
            auto body = std::make_shared<Game::Quorbeline::View::Customization::Configs::Generic::BodyConfig>(
                "body_test");
            body->SetLooks(nullptr, nullptr, engine::Color(0.9f, 0.3f, 0.6f, 1));
            profile.body = body;
            return profile;
        }
        bool ShouldShowBadgeForType(Game::Services::Customization::CustomizationType) const override {
            return false;
        }
        std::shared_ptr<const Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig>
        GetPriorItem(bool) const override {
            return nullptr;
        }
    };
    void SetUp() override {
        // Bound before the base SetUp, which starts the app and from then on may resolve the
        // service.
        project.GetContainer()->Bind<Game::Services::Customization::ICustomizationService>().FromInstance(
            std::make_shared<Wardrobe>());
        StairSceneTest::SetUp();
    }
};

TEST_F(StairColourTest, TheBallWearsThePetsBodyColour) {
    Open();
    // The visible body is a child of the ball's object, so the renderer is searched for below it.
    auto* renderer = Ball()->GetGameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(renderer->GetSharedMaterial()->GetColor("_BaseColor"), engine::Color(0.9f, 0.3f, 0.6f, 1));
}

TEST_F(StairSceneTest, TheFirstRunGameEndsOnTheRewardScreenHalfASecondAfterItsFifteenthNewStairOnce) {
    // Forgets the finished tutorial steps so that the first-run game applies. It must come before
    // Open, as the scene decides while it is built whether to have that manager.
    tutorial->completed.clear();
    Open();
    // TryResolve gives null when nothing is bound, so a missing manager fails the check below in
    // an orderly way.
    auto stairs = GameScene()->TryResolve<TutorialStairsManager>();
    ASSERT_NE(stairs, nullptr);
    EXPECT_EQ(stairs->Goal(), 15);
    Land(*Get<DuzevIdaravProgressManager>(), CollideObjects::Stair,
         30);  // a run that earned coins has a result
    auto spawner = Get<StairSpawner>();
    for (int i = 0; i < 14; ++i) spawner->SpawnStair();
    app.Seconds(1);
    EXPECT_EQ(RewardScreen(), nullptr) << "the placed stairs do not count";
    spawner->SpawnStair();
    // The reward screen comes 0.5 s after the fifteenth new stair: at 0.4 s it must not be there
    // yet, at 0.6 s it must.
    app.Seconds(0.4);
    EXPECT_EQ(RewardScreen(), nullptr);
    app.Seconds(0.2);
    ASSERT_NE(RewardScreen(), nullptr);
    EXPECT_TRUE(Manager()->IsPaused());
    // The stack's depth is kept so that a second reward screen on top of the first would show,
    // which a look for the screen alone would miss.
    const int depth = screens->GetStackSize();
    spawner->SpawnStair();
    app.Seconds(1);
    EXPECT_EQ(screens->GetStackSize(), depth) << "one reward screen";
}

TEST_F(StairSceneTest, WithTheFirstRunStepDoneThereIsNoFirstRunGame) {
    Open();
    // The tutorial state is left as the fixture sets it, with the step done, so the manager is not
    // bound at all.
    EXPECT_EQ(GameScene()->TryResolve<TutorialStairsManager>(), nullptr);
}

// A finger that steers the ball towards a world x, lifting and landing again near the middle when it
// nears an edge of the screen.
class Steering {
public:
    Steering(engine::InputSimulator& input, BallController& ball) : _input(input), _ball(ball) {}
    // The finger lands in the middle of its range, from where it can travel either way. Landing
    // moves nothing; the ball follows the moves after it.
    void Down() {
        _x = 270;
        _input.TouchDown(0, {_x, 600});
        _down = true;
    }
    // Does one thing per call: land, lift or move. Past 80 or 460 it lifts, and the next call
    // lands at 270 again, so the ball rests for two calls and then goes on from where it was.
    void Towards(float worldX) {
        if (!_down) {
            Down();
            return;
        }
        if (_x < 80 || _x > 460) {
            _input.TouchUp(0);
            _down = false;
            return;
        }
        // The ball's own scale turned round: a distance of 0.4 world units needs 0.4 * 100 / 0.8 =
        // 50 pixels.
        const float pixels = (worldX - _ball.GetTransform()->GetPosition().x) * 100 / 0.8f;
        // At most 60 pixels, or 0.48 units, per call. As x was between 80 and 460 before, it stays
        // between 20 and 520.
        _x += std::clamp(pixels, -60.0f, 60.0f);
        _input.TouchMove(0, {_x, 600});
    }

private:
    engine::InputSimulator& _input;
    // Holds the ball of one scene, so a Steering must not be used after a continue has replaced
    // it.
    BallController& _ball;
    float _x = 270;
    bool _down = false;
};

TEST_F(StairSceneTest, ARoundSteeredByAFingerReachesAComboHitsJunkAndAContinueCarriesTheScore) {
    // Seeded before Open, since the stairs are drawn at random and the round has to be the same
    // each time for the finger to meet a combo and junk within its frames.
    engine::Random::Shared().Seed(5);
    Open();
    auto mover = Get<StairsMover>();
    auto progress = Get<DuzevIdaravProgressManager>();
    int gameOvers = 0;
    Manager()->OnGameOver().AddListener(Utils::Events::Listener<>(this, [&gameOvers] { ++gameOvers; }));
    auto& input = app.app().Extension<engine::InputSimulator>();
    Steering finger(input, *Ball());
    finger.Down();
    app.Seconds(1.6);
    ASSERT_TRUE(mover->IsPlaying()) << "the resting finger started the game";
    // Land on every star until the combo, then aim at the junk beside the next star.
    bool comboSeen = false;
    for (int frame = 0; frame < 60 * 40 && gameOvers == 0; ++frame) {
        // Remembered once seen, because the combo itself ends with the next plain stair while the
        // switch to aiming at junk must last.
        comboSeen = comboSeen || progress->IsCombo();
        const auto& stairs = mover->Stairs();
        float target = 0;
        // The front stair is the one the ball stands on or has just left, so index 1 is the one it
        // comes down on next. Without such a stair or a star on it the finger steers to the
        // middle.
        if (stairs.size() > 1)
            if (World::Stair* next = stairs[1].Get()) {
                if (World::Star* star = next->GetStar()) target = star->GetTransform()->GetPosition().x;
                if (comboSeen && !next->Barriers().empty() && next->GetStar())
                    target = next->Barriers().front()->GetTransform()->GetPosition().x;
            }
        finger.Towards(target);
        app.Frame();
    }
    ASSERT_TRUE(comboSeen) << "four stars in a row";
    ASSERT_EQ(gameOvers, 1) << "the junk ended the run";
    input.TouchUp(0);
    const int score = Score();
    EXPECT_GT(score, 10);
    app.Seconds(0.6);
    ASSERT_NE(ContinueOffer(), nullptr);
    // The offer is accepted and the rewarded ad reported as watched to the end, which is what
    // brings the scene back with the score.
    ContinueOffer()->HandleAdButtonClick();
    app.Frames(2);
    rewarded->Finish(true);
    engine::Ref<BallController> oldBall(Ball());
    for (int i = 0; i < 240 && (oldBall || !Ball()); ++i) app.Frame();
    app.Frames(3);
    ASSERT_NE(Ball(), nullptr) << "the scene came back";
    EXPECT_EQ(engine::GameObject::Find("Score")->GetComponent<engine::Text>()->GetText(),
              std::to_string(score));
    EXPECT_EQ(Score(), score);
}

// Junk stands tall enough that even at the shortest loop the falling ball meets it a physics step before
// the top of its stair, so the stair under it never counts.
TEST_F(StairSceneTest, AtTheShortestLoopJunkIsMetBeforeTheStairItStandsOn) {
    engine::Random::Shared().Seed(11);
    // Continues at stair 57, where every stair carries junk, with the loop already at its floor of
    // 0.4 s, the fastest the ball can fall.
    auto carried = std::make_shared<StairProgressData>(StairProgressData{100, 57, 0.4f, {}, 1});
    Open(std::vector{Commands::Navigation::MiniGameLoadingParams::ExtraArg::Of(carried)});
    auto mover = Get<StairsMover>();
    auto progress = Get<DuzevIdaravProgressManager>();
    int gameOvers = 0;
    Manager()->OnGameOver().AddListener(Utils::Events::Listener<>(this, [&gameOvers] { ++gameOvers; }));
    // Without the clamp the ball can be put over a piece of junk in any slot and stay there.
    GameScene()->Resolve<engine::SignalBus>()->Fire(UnlockLimitForXAxisMovement{});
    Play();
    BallController* ball = Ball();
    for (int frame = 0; frame < 60 * 10 && gameOvers == 0; ++frame) {
        // Sit over the first piece of junk on the stair that arrives next.
        const auto& stairs = mover->Stairs();
        // The placed stairs have no junk, so until the first spawned one is next the ball keeps
        // its x and lands as usual.
        if (stairs.size() > 1)
            if (World::Stair* next = stairs[1].Get(); next && !next->Barriers().empty()) {
                // Only x is replaced. Height and depth stay the ball's own, so its fall is the one
                // the game gives it.
                const engine::Vector3 at = ball->GetTransform()->GetPosition();
                ball->GetTransform()->SetPosition(
                    {next->Barriers().front()->GetTransform()->GetPosition().x, at.y, at.z});
            }
        app.Frame();
    }
    ASSERT_EQ(gameOvers, 1);
    // The ball starts resting on the front stair: the nine placed stairs behind it counted, the junk's did
    // not.
    EXPECT_EQ(progress->StairCounter(), 57 + 9);
}

}  // namespace
}  // namespace Game::MiniGames::DuzevIdarav
