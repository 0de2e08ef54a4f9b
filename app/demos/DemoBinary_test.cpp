/*
 * Runs the built binary as a child process for the registered demo scenes and checks the pictures
 * they leave behind. Registration here fills this process's own registry, so it proves the names
 * exist, while the exit code and PNG prove that the binary can build and draw them. Two bad
 * command lines at the end must fail.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/demos/Demos.h"
#include "engine/render/Texture2D.h"
#include "engine/scenes/SceneRegistry.h"

namespace app {
namespace {

// Each demo scene runs in the real binary and writes a phone-sized screenshot.
TEST(DemoBinaryTest, EachDemoSceneWritesAPhoneSizedScreenshot) {
    const std::string pet = PET_PET_BINARY;
    RegisterDemoScenes();
    for (const char* scene : {"kit-demo", "render-demo", "ui-demo", "effects-demo"}) {
        SCOPED_TRACE(scene);
        EXPECT_TRUE(engine::SceneRegistry::IsRegistered(scene));
        // The process id keeps runs going on at the same time from sharing files.
        const std::string stem = ::testing::TempDir() + "pet-" + scene + "-" + std::to_string(getpid());
        const std::string png = stem + ".png";
        // A leftover picture would otherwise pass for this run's output.
        std::remove(png.c_str());
        const int code = std::system(
            (pet + " --screenshot " + png + " --scene " + scene + " --frames 30 --data-dir " + stem + " 2>/dev/null")
                .c_str());
        std::filesystem::remove_all(stem);
        ASSERT_EQ(code, 0);
        auto shot = engine::Texture2D::LoadFromFile(png);
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->Width(), 540);
        EXPECT_EQ(shot->Height(), 960);
        std::remove(png.c_str());
    }
    EXPECT_NE(std::system((pet + " --scene nope --headless --frames 1 2>/dev/null").c_str()), 0);
    EXPECT_NE(std::system((pet + " --screenshot 2>/dev/null").c_str()), 0);
}

}  // namespace
}  // namespace app
