/*
 * Exercises the burner's motion on its own, then the whole melting scene as a finger would drive
 * it. The ToolController tests call the two const position functions on a bare burner with no
 * melter or camera. The MeltingSceneTest fixture prepares the project container with a fake input
 * service, loads the scene with the bindings a screen would supply, and steps frames by hand. Its
 * tests project world points to screen points, fire them as pointer events, and read back
 * progress, sound, burner position and the list of finished foods.
 */
#include "care/melting/MeltingScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "care/melting/Melter.h"
#include "care/melting/MeltingManager.h"
#include "care/melting/ToolController.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/ProjectContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "foundation/engine/assets/AssetsServiceInstaller.h"
#include "foundation/engine/input/IInputService.h"
#include "pet/food/FoodConfigSet.h"

namespace Game::Melting {
namespace {

using ::Services::Input::InputPointer;
using Configs::RemoteConfig::Data::Foods::FoodType;

// Stands in for the real input service: it stores the listeners the burner registers, and Fire
// calls them synchronously, so a test sees the effect of a press without running a frame.
class FakeInput final : public ::Services::Input::IInputService {
public:
    void AddPointerDownListener(PointerListener l) override { down.push_back(l); }
    // Removal ignores which listener was passed and empties the list, which is enough while one
    // burner is the subscriber.
    void RemovePointerDownListener(const PointerListener&) override { down.clear(); }
    void AddPointerMoveListener(PointerListener l) override { move.push_back(l); }
    void RemovePointerMoveListener(const PointerListener&) override { move.clear(); }
    void AddPointerUpListener(PointerListener l) override { up.push_back(l); }
    void RemovePointerUpListener(const PointerListener&) override { up.clear(); }
    static void Fire(std::vector<PointerListener>& list, engine::Vector3 at) {
        // Iterates over a copy, so a listener that subscribes or unsubscribes during the call
        // cannot invalidate the loop.
        for (auto& l : std::vector(list)) l(InputPointer(at, {}, 0));
    }
    std::vector<PointerListener> down, move, up;
};

// Tuned like the scene: a burner around a target at the origin.
ToolController* Tool(engine::Transform* target, ToolController::Settings settings) {
    auto* tool = engine::GameObject::Create("Burner")->AddComponent<ToolController>();
    // The missing melter and camera do no harm here, because TargetFor and StepTowards read
    // neither. Setup has to come before the first frame, since Start reads the target's position
    // from it.
    tool->Setup(nullptr, target, nullptr, settings);
    return tool;
}

// With centre (1, 2, 3), radius 2 and yCoef 4, the ellipse reaches 2 units sideways but 1 unit up
// or down. Inside it z is raised by the dome's height; outside, x and y are scaled back to the rim
// and the height is 0. The burner offset then takes 2 off z in both cases.
TEST(ToolControllerTest, TheBurnerRidesADomeInsideTheEllipseAndTheRimOutsideIt) {
    engine::testing::TestApp t;
    auto* target = engine::GameObject::Create("Target")->GetTransform();
    target->SetPosition({1, 2, 3});
    ToolController::Settings s;
    s.burnerOffset = {0, 0, -2};
    s.circleRadius = 2;
    s.yCoef = 4;
    ToolController* tool = Tool(target, s);
    t.Frame();  // Start takes the centre
    struct Case {
        engine::Vector3 finger, want;
    };
    // Fourth case: x is 10 from the centre, so the weighted square is 100, the scale 2 / 10 = 0.2
    // and the burner lands 2 to the right, at x = 3. Fifth case: y is -10, the weighted square
    // 400, the scale 0.1, so y = 2 - 1 = 1.
    const Case cases[] = {
        {{1, 2, -10}, {1, 2, 3 + 2 - 2}},                              // the top of the dome
        {{2, 2, 0}, {2, 2, 3 + std::sqrt(3.0f) - 2}},                  // inside, off centre
        {{1, 2.5f, 0}, {1, 2.5f, 3 + std::sqrt(4 - 4 * 0.25f) - 2}},  // y weighs four times
        {{11, 2, 0}, {3, 2, 3 - 2}},                                   // far right: on the rim's right
        {{1, -8, 0}, {1, 1, 3 - 2}},                                   // far below: a*a + 4*b*b = 4
    };
    for (const Case& c : cases) {
        const engine::Vector3 got = tool->TargetFor(c.finger);
        EXPECT_NEAR(got.x, c.want.x, 1e-4f) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(got.y, c.want.y, 1e-4f) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(got.z, c.want.z, 1e-4f) << c.finger.x << "," << c.finger.y;
    }
}

// Measures the share of the remaining distance covered in one frame, which is the speed times dt,
// capped at 1.
TEST(ToolControllerTest, TheFartherTheBurnerTheFasterItCatchesUpButNeverBelowTheMinimum) {
    engine::testing::TestApp t;
    ToolController::Settings s;
    s.minSpeed = 3;
    ToolController* tool = Tool(nullptr, s);
    const float dt = 1.0f / 60;
    // Starting from the origin along x, the new x divided by the distance is exactly that share.
    auto fraction = [&](float distance) { return tool->StepTowards({0, 0, 0}, {distance, 0, 0}, dt).x / distance; };
    // 0.5 * e^0.5 is about 0.82, below the minimum of 3, so the share is 3 / 60 = 0.05.
    EXPECT_NEAR(fraction(0.5f), 3 * dt, 1e-5f) << "close: the minimum speed";
    // 0.5 * e^3 is about 10.04, above the minimum, which gives a share of about 0.167.
    EXPECT_NEAR(fraction(3), 0.5f * std::exp(3.0f) * dt, 1e-5f);
    EXPECT_GT(fraction(4), fraction(3));
    // The uncapped share would be in the millions; the clamp keeps the burner from shooting past
    // its target.
    EXPECT_FLOAT_EQ(fraction(20), 1) << "very far: there in one frame";
}

// The whole scene as the melting screen loads it, with the screen's four bindings.
class MeltingSceneTest : public ::testing::Test {
protected:
    // Everything the scene resolves has to be bound before Load, so the project container is
    // filled and started here. The canvas and scene view belong to the test, outside the loaded
    // scene.
    MeltingSceneTest() {
        t.app().Extension<engine::Graphics>().UseNull(540, 960);
        // The game registers it at start-up; a test binary may leave that object file out.
        engine::SceneRegistry::Register(std::string(kMeltingSceneName), &BuildMeltingScene);
        t.app().Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);
        project.GetContainer()->Install<engine::SignalBusInstaller>();
        project.GetContainer()->Install<::Services::Assets::AssetsServiceInstaller>();
        // The burner resolves this same instance in Inject, so events fired on the fixture's input
        // reach it.
        project.GetContainer()->Bind<::Services::Input::IInputService>().FromInstance(input);
        project.Start();
        canvas = engine::UiFactory::CreateCanvas("Canvas", 0, {1080, 1920}, 0.5f);
        sceneView = engine::UiFactory::CreateStretched("SceneView", canvas->GetTransform())->GetGameObject();
        // Lays out the view now, because the burner tests presses against the view's rectangle.
        engine::UiSystem::Current().UpdateCanvases();
    }
    // Loads the scene for one food and waits until its melter is initialised. The ASSERT macros
    // return from this function alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as
    // well.
    void Load(FoodType type) {
        // The food's enum value serves as its index into the configs.
        const auto config = foods.FoodConfigs().at(static_cast<std::size_t>(type));
        // The config is captured by value, so the callback does not depend on this function's
        // local variable.
        auto extra = [this, config](engine::Container& c) {
            c.BindValue(Game::Services::Food::FoodConfig(*config));
            c.BindValue(MeltingFinishListener([this](FoodType melted) { finished.push_back(melted); }));
            c.Bind<engine::GameObject>().FromWeak(engine::Ref<engine::GameObject>(sceneView).Weak()).WithId(
                std::string(ToolController::SCENE_VIEW_DI_ID));
            c.Bind<engine::RenderTexture>().FromInstance(texture);
        };
        engine::SceneManager::Current().LoadSceneAsync(std::string(kMeltingSceneName), engine::LoadSceneMode::Additive, extra).Forget();
        // Building the scene and loading its assets can take several frames, so frames alternate
        // with waits for the catalog, up to 20 rounds. The check after the loop turns running out
        // of rounds into a failure.
        for (int i = 0; i < 20 && !(melter() && melter()->IsInit()); ++i) {
            t.Frame();
            ASSERT_TRUE(t.app().Extension<engine::AssetCatalog>().WaitIdle(5.0));
        }
        ASSERT_TRUE(melter() && melter()->IsInit());
    }
    // Looks the jelly up by name each time and gives null while it does not exist, which the
    // waiting loop in Load relies on.
    Melter* melter() const {
        auto* go = engine::GameObject::Find("Jelly");
        return go ? go->GetComponent<Melter>() : nullptr;
    }
    // Has no null check, so like camera() it may be called only after Load has succeeded.
    ToolController* tool() const { return engine::GameObject::Find("Burner")->GetComponent<ToolController>(); }
    engine::Camera* camera() const { return engine::GameObject::Find("MeltingCamera")->GetComponent<engine::Camera>(); }
    // The reverse of the projection in ToolController::Move: it gives the finger position that
    // lies over a world point.
    engine::Vector3 OnScreen(engine::Vector3 world) const { return camera()->WorldToScreenPoint(world); }

    // Members are built in this order and destroyed in reverse, so the app exists before the
    // project context and outlives the objects declared after it.
    engine::testing::TestApp t;
    engine::ProjectContext project;
    std::shared_ptr<FakeInput> input = std::make_shared<FakeInput>();
    // The same 540 by 960 as the null screen, so points in the camera's picture can serve as
    // finger positions.
    std::shared_ptr<engine::RenderTexture> texture = std::make_shared<engine::RenderTexture>(540, 960);
    Game::Services::Food::FoodConfigSet foods = Game::Services::Food::FoodConfigSet::Load(
        std::filesystem::path(PET_ASSETS_DIR) / std::string(Game::Services::Food::FoodConfigSet::kAssetPath));
    engine::Canvas* canvas = nullptr;
    engine::GameObject* sceneView = nullptr;
    std::vector<FoodType> finished;
};

// Follows a full melt: idle, touch, drag until the finish is reported, shrink, and a late touch
// that must change nothing.
TEST_F(MeltingSceneTest, DraggingTheBurnerOverTheJellyMeltsItAndReportsTheFoodOnce) {
    ASSERT_NO_FATAL_FAILURE(Load(FoodType::Cake));
    EXPECT_EQ(camera()->GetTargetTexture(), texture) << "the scene's camera draws into the screen's texture";
    EXPECT_EQ(melter()->Config().foodType, FoodType::Cake);
    auto* sound = engine::GameObject::Find("Melting")->GetComponent<engine::AudioSource>();
    const engine::Vector3 centre = melter()->GetTransform()->GetPosition();

    t.Frames(10);
    EXPECT_FLOAT_EQ(melter()->Progress(), 0) << "nothing melts before a touch";
    FakeInput::Fire(input->down, OnScreen(centre));
    EXPECT_TRUE(tool()->IsMeltingStarted());
    EXPECT_TRUE(sound->IsPlaying());
    const engine::Vector3 offsets[] = {{0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}};
    // The finger stays 20 frames at each corner of a square around the jelly: frames 0 to 19 use
    // the first offset, 20 to 39 the second, and frame 80 returns to the first. The 3000 frame
    // limit ends the loop if the jelly never finishes.
    for (int frame = 0; frame < 3000 && finished.empty(); ++frame) {
        FakeInput::Fire(input->move, OnScreen(centre + offsets[(frame / 20) % 4]));
        t.Frame();
    }
    ASSERT_EQ(finished, (std::vector<FoodType>{FoodType::Cake}));
    EXPECT_FALSE(sound->IsPlaying()) << "the hiss stops at the end";
    // Waits 0.1 seconds beyond the shrink, because the burner is parked and marked finished only
    // after that tween completes.
    t.Seconds(ToolController::ShrinkSeconds + 0.1);
    EXPECT_TRUE(tool()->IsMeltingFinished());
    const engine::Vector3 parked = tool()->GetTransform()->GetPosition();
    EXPECT_FLOAT_EQ(parked.x, ToolController::ParkPosition.x);
    EXPECT_FLOAT_EQ(parked.y, ToolController::ParkPosition.y);
    FakeInput::Fire(input->down, OnScreen(centre));
    EXPECT_FALSE(tool()->IsMeltingStarted()) << "touches are ignored once finished";
    t.Frames(5);
    // A few more frames show that the late touch produced no second report.
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(MeltingSceneTest, TheIdleBurnerWaitsInSightAndLiftingTheFingerSilencesItAndStopsTheMelting) {
    ASSERT_NO_FATAL_FAILURE(Load(FoodType::Apple));
    auto* sound = engine::GameObject::Find("Melting")->GetComponent<engine::AudioSource>();
    const engine::Vector3 centre = melter()->GetTransform()->GetPosition();
    // In the scene camera's picture, below the jelly, and harmless there.
    const auto inSight = [this, centre] {
        const engine::Vector3 at = tool()->GetTransform()->GetPosition();
        const engine::Vector3 viewport = camera()->WorldToViewportPoint(at);
        EXPECT_GT(viewport.x, 0.1f);
        EXPECT_LT(viewport.x, 0.9f);
        EXPECT_GT(viewport.y, 0.1f);
        EXPECT_LT(at.y, centre.y) << "under the jelly";
        EXPECT_FLOAT_EQ(melter()->_heatPoint.x, ToolController::ParkPosition.x) << "the heat is far away";
    };
    inSight();
    t.Frames(30);
    EXPECT_FLOAT_EQ(melter()->Progress(), 0) << "the waiting burner melts nothing";

    FakeInput::Fire(input->down, OnScreen(centre));
    for (int i = 0; i < 30; ++i) {
        // The burner steps only inside a move event, so a resting finger must be sent again each
        // frame for it to keep approaching.
        FakeInput::Fire(input->move, OnScreen(centre));
        t.Frame();
    }
    const float progress = melter()->Progress();
    EXPECT_GT(progress, 0);
    FakeInput::Fire(input->up, OnScreen(centre));
    EXPECT_FALSE(sound->IsPlaying());
    inSight();
    t.Frames(30);
    // Equal to the value before the lift: the melted part neither grows nor recovers while the
    // burner rests.
    EXPECT_FLOAT_EQ(melter()->Progress(), progress);

    // A touch outside the scene view never starts heating.
    sceneView->GetComponent<engine::RectTransform>()->SetSizeDelta({-1000, -1800});
    engine::UiSystem::Current().UpdateCanvases();
    FakeInput::Fire(input->down, {5, 5, 0});
    EXPECT_FALSE(tool()->IsMeltingStarted());
}

}  // namespace
}  // namespace Game::Melting
