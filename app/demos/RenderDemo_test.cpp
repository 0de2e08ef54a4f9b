/*
 * Builds the render demo twice, once drawing into an offscreen window and once without a display,
 * and expects visible renderers and no logged errors both ways. The offscreen pass also samples
 * two pixels of the picture.
 */
#include <gtest/gtest.h>


#include <string>

#include "app/demos/Demos.h"
#include "app/demos/RenderDemo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Render.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/testing/TestApp.h"

namespace app {
namespace {

TEST(RenderDemoTest, BuildsAndDrawsOffscreenAndHeadless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
    for (bool offscreen : {true, false}) {
        // Created anew for each pass, so neither messages nor objects from the first reach the
        // second.
        engine::Log::Capture log;
        engine::testing::TestApp t;
        auto& g = t.app().Extension<engine::Graphics>();
        if (offscreen) {
            std::string error;
            ASSERT_TRUE(g.UseOffscreen(270, 480, &error)) << error;
        }
        BuildRenderDemo();
        t.Frames(30);
        EXPECT_EQ(log.Count("error"), 0) << log.All();
        // Ground, shadow, body, two eyes, heart, trail, sparkles and caption make nine, so one may
        // be out of view.
        EXPECT_GE(g.LastFrameStats().visibleRenderers, 8);
        if (!offscreen) continue;
        auto shot = g.Screenshot();
        const engine::Color corner = shot->GetPixel(2, shot->Height() - 3);
        EXPECT_NEAR(corner.r, 0.96f, 0.02f) << "the camera's background";
        EXPECT_NEAR(corner.b, 0.85f, 0.02f);
        auto* cam = engine::Camera::Main();
        ASSERT_NE(cam, nullptr);
        // The point of the unit body nearest the camera's side, between and below the eyes.
        const engine::Vector3 c = cam->WorldToScreenPoint({0, 0, -1});
        const engine::Color body = shot->GetPixel(static_cast<int>(c.x), static_cast<int>(c.y));
        EXPECT_GT(body.b, body.r) << "the blue body is in the middle";
    }
    RegisterDemoScenes();
    EXPECT_TRUE(engine::SceneRegistry::IsRegistered("render-demo"));
}

}  // namespace
}  // namespace app
