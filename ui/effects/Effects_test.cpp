/*
 * Runs the screen effects on a real camera object with a simulated clock, and checks the material
 * values, the enabled state and the number of passes on the camera. Timed tests move to absolute
 * moments with At and compare against the easing curves or loose bounds. The last test checks the
 * vertical fog matrix against points worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/testing/TestApp.h"
#include "ui/effects/BlackAndWhitePostRenderer.h"
#include "ui/effects/EffectShaders.h"
#include "ui/effects/FogFilter.h"
#include "ui/effects/SpeedLineFilter.h"
#include "ui/effects/VHSPostRenderer.h"
#include "ui/effects/VerticalFog.h"

namespace UI::Effects {
namespace {

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        EffectShaders::EnsureRegistered();
        cameraObject = engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
    }
    // Enabled effects with a material each add one pass, so this count shows whether switching
    // really reached the camera.
    std::size_t Passes() const { return camera->GetPostProcesses().size(); }
    // Runs until `seconds` after the start of the test's clock.
    void At(double seconds) { t.Seconds(seconds - elapsed), elapsed = seconds; }

    engine::testing::TestApp t;
    engine::Log::Capture log;
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    // The moment At last moved to; moments must be given in rising order, since At advances by the
    // difference.
    double elapsed = 0;
};

TEST_F(EffectsTest, TapeRewindRisesRollsAndCalmsThenSwitchesOff) {
    auto* vhs = cameraObject->AddComponent<VHSPostRenderer>();
    // Adding the component enables it, so it is switched off here to begin as it would between
    // plays.
    vhs->SetEnabled(false);
    EXPECT_EQ(Passes(), 0u);
    // The reference stays valid because Play keeps the material that Awake created.
    const auto& m = *vhs->GetMaterial();
    auto posY = [&] { return m.GetFloat(VHSPostRenderer::OffsetPosY()); };
    auto distortion = [&] { return m.GetFloat(VHSPostRenderer::OffsetDistortion()); };

    engine::Task<> play = vhs->Play(2, 1, 0.5f);
    EXPECT_TRUE(vhs->IsEnabled());
    EXPECT_EQ(Passes(), 1u);
    // At 1.0 s the rise is half done: 0.5^5 is 0.03125, giving a position of about 0.094 and a
    // distortion of about 290.7. At 3.25 s the calming is half done: 1 - cos(45°) is about 0.293,
    // giving about 88.6.
    struct Sample {
        double time;
        float posY, distortion, tolerance;
    };
    // In-quint over the first 2 s, a linear roll for 1 s, in-sine calming over 0.5 s.
    const Sample samples[] = {
        {1.0, 3 * 0.03125f, 300 - 299 * 0.03125f, 0.05f},
        {1.8, 3 * 0.59049f, 300 - 299 * 0.59049f, 0.12f},
        {2.5, 0.5f, 1, 0.03f},
        {3.25, 1, 1 + 299 * (1 - std::cos(0.25f * 3.14159265f)), 0.06f},
    };
    for (const Sample& s : samples) {
        At(s.time);
        // Position starts near 0, where a purely relative tolerance would vanish, hence the added
        // 1. Distortion never gets below 1, so a relative one is enough there.
        EXPECT_NEAR(posY(), s.posY, s.tolerance * (1 + s.posY)) << "at " << s.time;
        EXPECT_NEAR(distortion(), s.distortion, s.tolerance * s.distortion) << "at " << s.time;
        EXPECT_TRUE(vhs->IsEnabled());
    }
    // The play lasts 2 + 1 + 0.5 = 3.5 s; the rest is slack for frame steps.
    At(3.6);
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_FALSE(vhs->IsEnabled());
    EXPECT_EQ(Passes(), 0u);
    EXPECT_FLOAT_EQ(posY(), 0);
    EXPECT_FLOAT_EQ(distortion(), 300);
    EXPECT_EQ(log.Count("error"), 0) << log.All();
}

TEST_F(EffectsTest, ANewRewindRestartsAndTheReplacedOneLeavesItAlone) {
    auto* vhs = cameraObject->AddComponent<VHSPostRenderer>();
    vhs->SetEnabled(false);
    const auto& m = *vhs->GetMaterial();
    engine::Task<> first = vhs->Play(2, 1, 0.5f);
    At(2.2);  // rolling
    engine::Task<> second = vhs->Play(2, 1, 0.5f);
    // The second play is 0.1 s old, so its rise has hardly begun and the distortion is still close
    // to 300, whereas the first had brought it down to 1.
    At(2.3);
    EXPECT_GT(m.GetFloat(VHSPostRenderer::OffsetDistortion()), 250) << "the second rises from calm";
    At(3.6);  // the first has ended its wait and would have been calming, then off
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(vhs->IsEnabled());
    // 3.6 s is 1.4 s into the second play, or 0.7 of its rise: 0.7^5 is about 0.168, so the
    // distortion is near 249.7.
    EXPECT_NEAR(m.GetFloat(VHSPostRenderer::OffsetDistortion()), 300 - 299 * std::pow(0.7f, 5.0f), 3)
        << "only the second moves it";
    // Now 2.4 s into the second play, in its roll, where the distortion rests at 1.
    At(4.6);
    EXPECT_FLOAT_EQ(m.GetFloat(VHSPostRenderer::OffsetDistortion()), 1);
    EXPECT_TRUE(vhs->IsEnabled());
    At(5.8);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(vhs->IsEnabled());
    EXPECT_FLOAT_EQ(m.GetFloat(VHSPostRenderer::OffsetPosY()), 0);
}

TEST_F(EffectsTest, BlackAndWhiteFadesOutOffAndBackInFromZero) {
    auto* gray = cameraObject->AddComponent<BlackAndWhitePostRenderer>();
    // With no material given the renderer keeps its own and takes over just the intensity.
    gray->Setup(nullptr, 0.8f);
    EXPECT_FLOAT_EQ(gray->CurrentIntensity(), 0.8f);
    EXPECT_EQ(Passes(), 1u);

    gray->Off(0.5f);
    At(0.25);
    EXPECT_GT(gray->CurrentIntensity(), 0.05f);
    EXPECT_LT(gray->CurrentIntensity(), 0.75f);
    At(0.6);
    EXPECT_FLOAT_EQ(gray->CurrentIntensity(), 0);
    EXPECT_FALSE(gray->IsEnabled());
    EXPECT_EQ(Passes(), 0u);

    gray->On(1, 0.5f);
    EXPECT_TRUE(gray->IsEnabled());
    EXPECT_EQ(Passes(), 1u);
    // 0.05 s into a 0.5 s fade; a fade that began from the old 0.8 would fail the upper bound.
    At(0.65);
    EXPECT_GT(gray->CurrentIntensity(), 0);
    EXPECT_LT(gray->CurrentIntensity(), 0.3f) << "rising from 0";
    At(1.2);
    EXPECT_FLOAT_EQ(gray->CurrentIntensity(), 1);

    // Switched on again while fading out: it stays on.
    gray->Off(0.5f);
    At(1.4);
    gray->On(1, 0.2f);
    // Later than both the end of the new fade at 1.6 s and the moment the old one would have
    // switched off, 1.7 s.
    At(2.0);
    EXPECT_TRUE(gray->IsEnabled());
    EXPECT_FLOAT_EQ(gray->CurrentIntensity(), 1);
}

TEST_F(EffectsTest, FogColourIsSetAtOnceForNoTimeAndFadesOtherwise) {
    auto* fog = cameraObject->AddComponent<FogFilter>();
    fog->material = std::make_shared<engine::Material>(EffectShaders::Fog);
    // The material came after the component was first enabled, and it is read on enabling, so the
    // filter has to be switched off and on to get its pass.
    fog->SetEnabled(false);
    fog->SetEnabled(true);
    EXPECT_EQ(Passes(), 1u);
    fog->SetColor(engine::Color::Red(), 0);
    EXPECT_EQ(fog->GetColor(), engine::Color::Red()) << "no frame needed";
    fog->SetColor(engine::Color::Blue(), 1);
    At(0.5);
    const engine::Color mid = fog->GetColor();
    EXPECT_GT(mid.r, 0.05f);
    EXPECT_GT(mid.b, 0.05f);
    fog->SetColor(engine::Color::Green(), 0);
    // The blue fade would have ended at 1.0 s, so a tween left alive would have shown by now.
    At(1.2);
    EXPECT_EQ(fog->GetColor(), engine::Color::Green()) << "the unfinished fade does not come back";

    auto* lines = cameraObject->AddComponent<SpeedLineFilter>();
    lines->material = std::make_shared<engine::Material>(EffectShaders::SpeedLines);
    lines->SetColor(engine::Color::Yellow());
    EXPECT_EQ(lines->material->GetColor(SpeedLineFilter::Colour()), engine::Color::Yellow());
    fog->SetEnabled(false);
    EXPECT_EQ(Passes(), 0u) << "the speed lines got no material before they were enabled";
}

TEST_F(EffectsTest, VerticalFogMatrixTakesScreenPointsBackToTheWorld) {
    cameraObject->GetTransform()->SetPosition({0, 2, -5});
    camera->SetAspect(1);
    camera->SetNearClipPlane(1);
    camera->SetFarClipPlane(11);
    struct Case {
        bool orthographic;
        engine::Vector3 ndc, world;
    };
    // Half the height of the view at distance 11 with a 60 degree field: 11 * tan(30°), about
    // 6.35. Aspect 1 makes the half width the same.
    const float farHalf = 11 * std::tan(30 * 3.14159265f / 180);  // fov 60 at the far plane
    const Case cases[] = {
        {true, {0, 0, -1}, {0, 2, -4}},          // near plane centre
        {true, {1, 1, 1}, {5, 7, 6}},            // far top right: half-size 5
        {true, {-1, 0, 0}, {-5, 2, 1}},          // half way in depth
        {false, {0, 0, -1}, {0, 2, -4}},
        {false, {1, -1, 1}, {farHalf, 2 - farHalf, 6}},
    };
    // The camera stands at z = -5 and looks along +z, so depth -1 maps to -5 + 1 = -4 and depth 1
    // to -5 + 11 = 6. In the orthographic view depth 0 lies midway, at z = 1.
    for (const Case& c : cases) {
        camera->SetOrthographic(c.orthographic);
        camera->SetOrthographicSize(5);
        camera->SetFieldOfView(60);
        const engine::Vector3 world = VerticalFog::InverseViewProjection(*camera).MultiplyPoint(c.ndc);
        EXPECT_NEAR(world.x, c.world.x, 1e-3f) << c.orthographic << " " << c.ndc.x << "," << c.ndc.z;
        EXPECT_NEAR(world.y, c.world.y, 1e-3f) << c.orthographic << " " << c.ndc.x << "," << c.ndc.z;
        EXPECT_NEAR(world.z, c.world.z, 1e-3f) << c.orthographic << " " << c.ndc.x << "," << c.ndc.z;
    }

    // Turned: the camera looks along +x, so screen right is -z.
    cameraObject->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // The last case left the camera in perspective. With half-size 5, the right edge of the near
    // plane is at x = 0 + 1 and z = -5 - 5 = -10.
    camera->SetOrthographic(true);
    const engine::Vector3 turned = VerticalFog::InverseViewProjection(*camera).MultiplyPoint({1, 0, -1});
    EXPECT_NEAR(turned.x, 1, 1e-3f);
    EXPECT_NEAR(turned.z, -10, 1e-3f);

    auto* fog = cameraObject->AddComponent<VerticalFog>();
    fog->material = std::make_shared<engine::Material>(EffectShaders::VerticalFog);
    fog->SetEnabled(false);
    fog->SetEnabled(true);
    ASSERT_EQ(Passes(), 1u);
    // Called by hand in place of rendering a frame, to see that the callback stores the matrix of
    // the camera as it stands now.
    camera->GetPostProcesses()[0]->OnBeforeRender(*camera);
    const engine::Matrix4x4 sent = fog->material->GetMatrix(VerticalFog::MatrixInvVP());
    EXPECT_NEAR(sent.MultiplyPoint({1, 0, -1}).z, -10, 1e-3f) << "the pass refreshes the material";
}

}  // namespace
}  // namespace UI::Effects
