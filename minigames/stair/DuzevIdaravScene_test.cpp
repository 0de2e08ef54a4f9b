#include "minigames/stair/DuzevIdaravScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>
#include <optional>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSimulator.h"
#include "foundation/engine/input/InputServiceInstaller.h"
#include "minigames/framework/testing/MiniGameContract.h"
#include "home/commands/navigation/MiniGameLoadCommand.h"
#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "contracts/minigames/framework/IStartGameHandler.h"
#include "foundation/engine/input/InputPointer.h"
#include "minigames/stair/BallController.h"
#include "minigames/stair/DuzevIdaravPresentation.h"
#include "minigames/stair/DuzevIdaravProgressManager.h"
#include "minigames/stair/StairSpawner.h"
#include "minigames/stair/StairsMover.h"
#include "minigames/stair/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scenes/SceneManager.h"
#include "engine/signals/SignalBus.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"

namespace Game::MiniGames::DuzevIdarav {
namespace {

namespace World = Game::Mechanics::DuzevIdarav::World;

// A thing for the ball to touch, away from the scene's own flight.
template <class T>
T* Touchable(const std::string& name, engine::Transform* parent = nullptr, engine::Vector3 local = {}) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(local);
    go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    return go->AddComponent<T>();
}
engine::Collider* ColliderOf(engine::Component* c) { return c->GetGameObject()->GetComponent<engine::Collider>(); }

class StairSceneTest : public Testing::MiniGameContract {
protected:
    void SetUp() override {
        gameSceneName = std::string(kSceneName);
        RegisterDuzevIdaravScene();
        alsoListed = {Services::MiniGames::MiniGameType::DuzevIdarav};
        app.app().Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);
        project.GetContainer()->Install<::Services::Input::InputServiceInstaller>();
        Begin();
    }
    void Open(std::optional<std::vector<Commands::Navigation::MiniGameLoadingParams::ExtraArg>> extras = std::nullopt) {
        Commands::Navigation::MiniGameLoadingParams params;
        params.type = Services::MiniGames::MiniGameType::DuzevIdarav;
        params.multiplyer = 1;
        params.ignoreEnergy = true;
        params.extraArgs = std::move(extras);
        auto command = Utils::Commands::Command::Create<Commands::Navigation::MiniGameLoadCommand>(*project.GetContainer());
        command->WithParams(params);
        command->Execute().Forget();
        for (int i = 0; i < 120 && !Ball(); ++i) app.Frame();
        app.Frames(3);
    }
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
        std::vector<World::FloatingText*> out;
        auto& manager = engine::SceneManager::Current();
        if (engine::Scene* scene = manager.GetScene(gameSceneName))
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
    template <class T>
    std::shared_ptr<T> Get() {
        auto scene = GameScene();
        return scene ? scene->Resolve<T>() : nullptr;
    }
};


TEST_F(StairSceneTest, KeepsTheMiniGameContract) {
    Open();
    Play();
    auto mover = Get<StairsMover>();
    std::weak_ptr<StairsMover> weakMover = mover;
    engine::Ref<BallController> ball(Ball());
    int gameOvers = 0;
    Manager()->OnGameOver().AddListener(Utils::Events::Listener<>(this, [&gameOvers] { ++gameOvers; }));
    auto progress = Get<DuzevIdaravProgressManager>();
    Testing::ExpectKeepsTheMiniGameContract(
        *this,
        [&] {
            for (int i = 0; i < 30; ++i) {
                int delta = 0;
                bool combo = false;
                progress->CountStairs(CollideObjects::Stair, 0, delta, combo);
            }
        },
        [&](const std::string& call) {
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
    struct Counter final : Services::MiniGames::IStartGameHandler {
        int* starts;
        engine::Task<> StartGame() override {
            ++*starts;
            co_return;
        }
    } counter;
    counter.starts = &starts;
    GameScene()->Resolve<Services::MiniGames::IMiniGamesEventsProvider>()->AddHandler(counter);
    // Early moves: nothing.
    input.TouchDown(0, {270, 600});
    app.Frames(2);
    input.TouchMove(0, {300, 600});
    app.Seconds(1.0);
    EXPECT_FALSE(mover->IsPlaying());
    EXPECT_EQ(starts, 0);
    // The finger rests where it is; once the wait is over that alone starts the game.
    app.Seconds(0.7);
    EXPECT_TRUE(mover->IsPlaying());
    EXPECT_TRUE(Ball()->IsPlaying());
    input.TouchMove(0, {340, 600});
    app.Frames(3);
    input.TouchUp(0);
    app.Frames(2);
    EXPECT_EQ(starts, 1);
    GameScene()->Resolve<Services::MiniGames::IMiniGamesEventsProvider>()->RemoveHandler(counter);
}

TEST_F(StairSceneTest, APauseAndResumeBeforeTheFirstMoveKeepTheGameWaiting) {
    Open();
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
        remoteConfig->values["usePeaks"] = peaks;
        Open();
        const auto ids = GameScene()->Resolve<BarrierTemplates>()->ids;
        ASSERT_FALSE(ids.empty());
        for (const std::string& id : ids) EXPECT_EQ(id.rfind("spike", 0) == 0, peaks) << id;
        Manager()->Quit();
        app.Seconds(1);
    }
}

// The ball's judgement of what it touches; the ball is moved away from the scene's own stairs first.
class StairBallTest : public StairSceneTest {
protected:
    void SetUp() override {
        StairSceneTest::SetUp();
        Open();
        ball = Ball();
        ball->GetTransform()->SetPosition({40, 5, 0});
        Manager()->OnGameOver().AddListener(Utils::Events::Listener<>(this, [this] { ++gameOvers; }));
    }
    void Start() {
        ball->StartGame().Forget();
        app.Frames(1);
    }
    void Touch(engine::Component* c) {
        ball->OnTriggerEnter(ColliderOf(c));
        app.Frames(1);
    }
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
    Touch(Touchable<World::Barrier>("MoreJunk"));
    app.Seconds(0.7);
    EXPECT_EQ(gameOvers, 1) << "once";
}

TEST_F(StairBallTest, TheDeadZoneEndsTheRunOnceAtTheNextStep) {
    Start();
    Touch(Touchable<World::DeadCollider>("Dead"));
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
    app.Seconds(ball->LoopTime() * 0.5 - 0.1);
    EXPECT_FALSE(collider->IsEnabled());
    app.Seconds(0.15);
    EXPECT_TRUE(collider->IsEnabled());
}

TEST_F(StairBallTest, StarsInARowScoreOneTwoThreeAndAFourthClearsItsStairsJunkForAFiveScore) {
    Start();
    const std::vector<std::string> expected{"+1", "+2", "+3"};
    for (int i = 0; i < 3; ++i) {
        Touch(Touchable<World::Star>("Star" + std::to_string(i)));
        EXPECT_EQ(TextStrings(), std::vector<std::string>{expected[static_cast<std::size_t>(i)]});
        AfterHalfALoop();
    }
    EXPECT_TRUE(TextStrings().empty()) << "each text goes after its half second";
    EXPECT_EQ(Score(), 6);
    engine::GameObject* stair = engine::GameObject::Create("StairWithJunk");
    stair->GetTransform()->SetPosition({40, 0, 0});
    stair->AddComponent<World::Stair>();
    auto* left = Touchable<World::Barrier>("Left", stair->GetTransform(), {-1, 0.15f, 0});
    auto* right = Touchable<World::Barrier>("Right", stair->GetTransform(), {1, 0.15f, 0});
    auto* star = Touchable<World::Star>("ComboStar", stair->GetTransform(), {0, 0.15f, 0});
    Touch(star);
    EXPECT_EQ(Score(), 6 + 5);
    std::vector<std::string> texts = TextStrings();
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
    for (auto* junk : {left, right}) EXPECT_NEAR(junk->GetTransform()->GetLocalScale().x, 0, 1e-4) << "shrunk away";
    // Any stair ends the streak and the combo; the next star counts one again.
    AfterHalfALoop();
    Touch(Touchable<World::Stair>("Stair"));
    EXPECT_FALSE(Get<DuzevIdaravProgressManager>()->IsCombo());
    AfterHalfALoop();
    Touch(Touchable<World::Star>("Again"));
    EXPECT_EQ(Score(), 6 + 5 + 1 + 1);
}

TEST_F(StairBallTest, MovesCountOnlyWhilePlayingAndTheClampHoldsUntilTheUnlock) {
    ball->GetTransform()->SetPosition({0, 5, 0});
    const auto move = [this](float dx) {
        ball->OnPointerMove(::Services::Input::InputPointer({}, {dx, 0, 0}, 0));
        return ball->GetTransform()->GetPosition().x;
    };
    EXPECT_EQ(move(50), 0) << "before the start";
    Start();
    EXPECT_NEAR(move(50), 50 * 0.8f / 100, 1e-5);
    EXPECT_FLOAT_EQ(move(1000), 1) << "clamped";
    Manager()->Pause();
    app.Frames(2);
    EXPECT_FLOAT_EQ(move(-100), 1) << "while paused";
    Manager()->Resume();
    app.Frames(2);
    GameScene()->Resolve<engine::SignalBus>()->Fire(UnlockLimitForXAxisMovement{});
    EXPECT_NEAR(move(1000), 9, 1e-4) << "free after the unlock";
    ball->GetTransform()->SetPosition({40, 5, 0});
    Touch(Touchable<World::Barrier>("Junk"));
    EXPECT_FLOAT_EQ(move(-100), 40) << "after death";
}

}  // namespace
}  // namespace Game::MiniGames::DuzevIdarav
