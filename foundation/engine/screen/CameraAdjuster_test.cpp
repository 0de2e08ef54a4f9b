/*
 * Checks how the camera is fitted to different screens, where the display metrics come from, and
 * how a scene borrows the camera's size and returns it. Most tests set a screen size without real
 * rendering, create a camera with an adjuster and compare orthographic sizes; one renders a ball
 * and counts pixels. The screen size has to be set before the camera is made, since the adjuster
 * fits it as soon as it awakes.
 */
#include "foundation/engine/screen/CameraAdjuster.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Screen.h"
#include "foundation/bootstrap/scene/GameplayCameraInstaller.h"
#include "foundation/bootstrap/scene/GardenGameplayCameraInstaller.h"
#include "foundation/engine/screen/AndroidMetricsProvider.h"
#include "foundation/engine/screen/CameraAdjustingManager.h"
#include "foundation/engine/screen/GameplayCameraAdjusterInstaller.h"
#include "foundation/engine/screen/PhysicalScreenScaleProvider.h"
#include "foundation/engine/screen/TabletDetector.h"

namespace Services::Screen {
namespace {

class ScreenFittingTest : public ::testing::Test {
protected:
    ScreenFittingTest() {
        t.app().Extension<engine::TweenManager>();
        // The metrics cache is static and would otherwise carry values over from an earlier test.
        AndroidMetricsProvider::Reset();
    }
    ~ScreenFittingTest() override {
        engine::Screen::StopSimulating();
        AndroidMetricsProvider::Reset();
    }
    void ScreenOf(int width, int height) { t.app().Extension<engine::Graphics>().UseNull(width, height); }
    // The camera is added before the adjuster, whose Awake looks for it on the same object. The
    // starting size of 5 differs from the expected fits, so a fit that did not happen would show.
    CameraAdjuster* NewCamera(float targetSize = 8.5f) {
        engine::GameObject* go = engine::GameObject::Create("Camera");
        camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        return go->AddComponent<CameraAdjuster>(targetSize);
    }

    engine::testing::TestApp t;
    engine::Camera* camera = nullptr;
};

struct FitCase {
    const char* name;
    int width, height;
    bool tablet;
    float orthographicSize;
};

// Phones are scaled by their height-to-width ratio against 16:9. The 3:2 case gives 8.5 * 9/16 *
// 1.5, about 7.17, and the tablet cases keep 8.5.
TEST_F(ScreenFittingTest, TheCameraKeepsThePhoneWidthAndTheTabletHeight) {
    const FitCase cases[] = {
        {"tall phone", 1080, 2400, false, 10.625f},
        {"16:9 phone", 1080, 1920, false, 8.5f},
        {"4:3 tablet", 1536, 2048, true, 8.5f},
        {"3:2 counts as a phone", 1000, 1500, false, 8.5f / (16.0f / 9.0f) * 1.5f},
        {"landscape window", 1920, 1080, true, 8.5f},
    };
    for (const auto& c : cases) {
        ScreenOf(c.width, c.height);
        EXPECT_EQ(TabletDetector::IsTablet(), c.tablet) << c.name;
        CameraAdjuster* adjuster = NewCamera();
        EXPECT_NEAR(camera->GetOrthographicSize(), c.orthographicSize, 1e-4f) << c.name;
        // Tablets are left out because their ratio follows the screen instead of this constant.
        if (!c.tablet) {
            EXPECT_FLOAT_EQ(adjuster->TargetHWAspectRatio(), 16.0f / 9.0f) << c.name;
        }
        // Destroyed at once so that each case has a single camera. The fixture's camera pointer is
        // not valid again until the next NewCamera.
        engine::GameObject::DestroyImmediate(adjuster->GetGameObject());
    }
}

TEST_F(ScreenFittingTest, AScreenOrCameraWithNoSizeLeavesTheOrthographicSizeAlone) {
    EXPECT_FALSE(TabletDetector::IsTablet(0, 0));
    EXPECT_FALSE(TabletDetector::IsTablet(1080, 0));
    ScreenOf(540, 960);
    CameraAdjuster* adjuster = NewCamera();
    camera->SetRect({0, 0, 0, 0});  // a viewport with nothing in it
    // Awake has already fitted the camera to 8.5, so a known value is put back before the call
    // that must not change it.
    camera->SetOrthographicSize(5);
    adjuster->AdjustSize(4, false, 0.5f, false);
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 5);
    // The target is stored before the pixel size is checked, so it changes even though the camera
    // does not.
    EXPECT_FLOAT_EQ(adjuster->TargetSize(), 4);
    camera->SetRect({0, 0, 1, 1});
    // The target is already 4, so only a forced call such as this one gets past the early return.
    adjuster->ApplyManually();
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 4);
}

// This screen scales targets by (2400/1080) / (16/9) = 1.25, so the resize runs from 8.5 * 1.25 =
// 10.625 to 4.25 * 1.25 = 5.3125.
TEST_F(ScreenFittingTest, AnAnimatedResizeEasesInAndTheSameSizeNeedsForce) {
    ScreenOf(1080, 2400);
    CameraAdjuster* adjuster = NewCamera();
    adjuster->AdjustSize(4.25f, true, 0.5f, false);
    t.Frames(15);  // halfway: an in-quart ease has covered a sixteenth
    // Halfway through, the ease stands at 0.5 to the fourth power, or 1/16, so the size is about
    // 10.29. The tolerance allows for a frame or so of difference.
    EXPECT_NEAR(camera->GetOrthographicSize(), 10.625f - (10.625f - 5.3125f) / 16, 0.2f);
    // Together 35 frames, past the 30 that 0.5 s takes.
    t.Frames(20);
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 5.3125f);

    // A size the adjuster would not choose. It survives the next call, because an unforced request
    // for the current target starts no tween.
    camera->SetOrthographicSize(1);
    adjuster->AdjustSize(4.25f, true, 0.5f, false);
    t.Frames(40);
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 1);
    adjuster->AdjustSize(4.25f, false, 0.5f, true);
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 5.3125f);
}

TEST_F(ScreenFittingTest, MetricsComeFromTheSimulatedPhoneAndAnUnknownDensityIsTheBaseline) {
    ScreenOf(540, 960);
    // The simulated phone must win over the 540x960 screen set just before.
    engine::Screen::Simulate(engine::ScreenSimulation::NotchedPhone());
    EXPECT_EQ(AndroidMetricsProvider::WidthPixels(), 1080);
    EXPECT_EQ(AndroidMetricsProvider::HeightPixels(), 2340);
    EXPECT_EQ(AndroidMetricsProvider::DensityDPI(), 420);
    EXPECT_FLOAT_EQ(PhysicalScreenScaleProvider::GetPhysicalScreenScaleFactor(), 420.0f / 160);

    engine::Screen::StopSimulating();
    // Stopping the simulation does not empty the cache, so the phone's width is still reported.
    EXPECT_EQ(AndroidMetricsProvider::WidthPixels(), 1080);  // read once
    AndroidMetricsProvider::Reset();
    struct NoDensity final : engine::IDeviceInfo {
        std::string Model() const override { return ""; }
        std::string Manufacturer() const override { return ""; }
        std::string OsName() const override { return ""; }
        std::string OsVersion() const override { return ""; }
        std::string Locale() const override { return ""; }
        engine::DisplayMetrics Display() const override { return {}; }
        std::string AdvertisingId() const override { return ""; }
    };
    // The provider holds the device weakly, so this local pointer is what keeps it alive during
    // the checks.
    auto device = std::make_shared<NoDensity>();
    AndroidMetricsProvider::UseDeviceInfo(device);
    EXPECT_EQ(AndroidMetricsProvider::WidthPixels(), 540);
    EXPECT_EQ(AndroidMetricsProvider::DensityDPI(), 160);
    EXPECT_FLOAT_EQ(AndroidMetricsProvider::Density(), 1);
}

// A one-metre ball seen through a fitted camera takes the same share of the width on every phone shape.
TEST(ScreenFittingRenderTest, ThePetTakesTheSameShareOfTheWidthOnEveryPhone) {
    // The last argument, 0, keeps a driver already chosen in the environment. The variable is set
    // before the graphics start, which is when SDL would read it.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
    float shares[2] = {};
    const int heights[2] = {480, 600};  // 16:9, and a tall 20:9 phone
    for (int i = 0; i < 2; ++i) {
        // A new app for each pass, so the second shape starts without the first one's objects.
        engine::testing::TestApp t;
        auto& graphics = t.app().Extension<engine::Graphics>();
        std::string error;
        ASSERT_TRUE(graphics.UseOffscreen(270, heights[i], &error)) << error;
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        eye->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetBackgroundColor(engine::Color::Black());
        // With target 3 the sizes are 3 and 3.75, and the visible width is 3.375 in both: 2 * 3 *
        // 270/480 and 2 * 3.75 * 270/600. The ball is 1 wide, so it should cover about 0.30 of the
        // row.
        eye->AddComponent<CameraAdjuster>(3.0f);
        engine::GameObject* ball = engine::GameObject::Create("Ball");
        ball->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshGenerator::Sphere(0.5f));
        auto material = std::make_shared<engine::Material>("Unlit");
        material->SetColor(engine::Color::White());
        ball->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        t.Frame();
        auto shot = graphics.Screenshot();
        int lit = 0;
        // Counts the white pixels in the middle row, where the ball is widest.
        for (int x = 0; x < shot->Width(); ++x) lit += shot->GetPixel(x, heights[i] / 2).r > 0.5f ? 1 : 0;
        shares[i] = static_cast<float>(lit) / static_cast<float>(shot->Width());
    }
    // Guards against two empty pictures, whose shares would also be equal.
    EXPECT_GT(shares[0], 0.1f);
    // On a 270-pixel row, 0.01 allows a difference of less than three pixels.
    EXPECT_NEAR(shares[0], shares[1], 0.01f);
}

// Adds a project container and a way to enter a scene, using the real installer and manager.
class CameraAdjustingTest : public ScreenFittingTest {
protected:
    CameraAdjustingTest() {
        // On a 16:9 screen the orthographic size equals the target, so the tests can compare both
        // with the same number.
        ScreenOf(1080, 1920);
        adjuster = NewCamera(8.5f);
    }
    // Plays the part of a scene load: a child container with the installer in it. Start makes the
    // manager take over the size, and disposing of the returned container gives it back.
    std::shared_ptr<engine::Container> EnterScene(float targetSize) {
        auto scene = project->CreateSubContainer();
        engine::GameObject* go = engine::GameObject::Create("Installer");
        scene->Install(*go->AddComponent<GameplayCameraAdjusterInstaller>(adjuster, targetSize));
        scene->Start();
        return scene;
    }

    std::shared_ptr<engine::Container> project = std::make_shared<engine::Container>();
    CameraAdjuster* adjuster = nullptr;
};

TEST_F(CameraAdjustingTest, LeavingASceneRestoresTheSizeFoundOnEntry) {
    // With the default of 8.5 on entry, the test could not tell a restored size from a reset one.
    adjuster->AdjustSize(6, false, 0.5f, false);  // not the adjuster's default
    auto scene = EnterScene(4);
    // Forty frames outlast the 0.5 s move, which takes about 30.
    t.Frames(40);
    EXPECT_FLOAT_EQ(adjuster->TargetSize(), 4);
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 4);
    scene->Dispose();
    t.Frames(40);
    EXPECT_FLOAT_EQ(adjuster->TargetSize(), 6);
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 6);
}

// Entry asks for 8.5 while the target is 8.5, and leaving asks for the same again. Neither call is
// forced, so both return before touching the camera.
TEST_F(CameraAdjustingTest, ASceneAtTheCurrentSizeLeavesTheCameraAlone) {
    camera->SetOrthographicSize(3);  // moved by someone else; the adjuster must not snap it back
    auto scene = EnterScene(8.5f);
    t.Frames(40);
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 3);
    scene->Dispose();
    t.Frames(40);
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 3);
}

TEST_F(CameraAdjustingTest, AnAdjusterDestroyedFirstIsSkipped) {
    auto scene = EnterScene(4);
    engine::GameObject::Destroy(adjuster->GetGameObject());
    // Gives the destruction time to take effect before the scene is torn down.
    t.Frames(2);
    scene->Dispose();
    t.Frames(40);
    // There is no value to compare: the test passes if leaving the scene without an adjuster does
    // not crash.
    SUCCEED();
}

// Both installers sit on the camera's own object, and each must bind that very adjuster under its
// own id. Separate containers keep the two sets of bindings apart.
TEST_F(CameraAdjustingTest, TheGameplayCameraInstallersBindTheirAdjusters) {
    engine::GameObject* go = adjuster->GetGameObject();
    auto home = project->CreateSubContainer();
    home->Install(*go->AddComponent<Services::Bootstrap::GameplayCameraInstaller>());
    EXPECT_EQ(home->TryResolve<CameraAdjuster>("GameplayCameraAdjuster").get(), adjuster);

    auto garden = project->CreateSubContainer();
    garden->Install(*go->AddComponent<Services::Bootstrap::GardenGameplayCameraInstaller>());
    EXPECT_EQ(garden->TryResolve<CameraAdjuster>("GardenGameplayCameraAdjuster").get(), adjuster);
    EXPECT_EQ(garden->TryResolve<engine::Camera>("GardenGameplayCamera").get(), camera);
}

}  // namespace
}  // namespace Services::Screen
