// The level map and the reward pictures page as `pet --open` shows them, over a save at level 7.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/testing/TutorialSave.h"
#include "engine/core/Color.h"
#include "engine/data/KeyValueStore.h"
#include "engine/render/Texture2D.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Each run's data and screenshot go when the test process ends.
struct ScratchDirs {
    std::vector<fs::path> dirs;
    ~ScratchDirs() {
        std::error_code ignored;
        for (const fs::path& dir : dirs) fs::remove_all(dir, ignored);
    }
};

fs::path Scratch(const std::string& name) {
    static ScratchDirs scratchDirs;
    const fs::path dir = fs::path(::testing::TempDir()) / ("pet-levelmap-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir / "home");
    fs::create_directories(dir / "data");
    scratchDirs.dirs.push_back(dir);
    return dir;
}

// A player at level 7 past the tutorial, whose levels' rewards were paid and whose map ran at level 7.
void SeedLevelSeven(const fs::path& data) {
    auto kv = engine::KeyValueStore::Open(data / "pet.db");
    Testing::StoreTutorialDone(kv);
    kv.SetInt("EXPERIENCE/LEVEL", 7);
    kv.SetInt("LEVELS_REWARDS/LAST_FREE_APPLIED_LVL", 7);
    kv.SetInt("LEVELS_REWARDS/LAST_PREMIUM_APPLIED_LVL", 7);
    kv.SetInt("levelMapSavedLevel", 7);
    ASSERT_TRUE(kv.Save());
}

std::shared_ptr<engine::Texture2D> Shoot(const fs::path& scratch, const std::string& open, int frames) {
    const fs::path png = scratch / "shot.png";
    const std::string command = "env -u XDG_DATA_HOME HOME=" + (scratch / "home").string() + " " + PET_PET_BINARY +
                                " --seed 3 --screenshot " + png.string() + " --frames " + std::to_string(frames) +
                                " --open " + open + " --data-dir " + (scratch / "data").string() + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    return engine::Texture2D::LoadFromFile(png.string());
}

// Window pixels from the top-left of the 540x960 frame.
engine::Color At(const engine::Texture2D& image, int x, int y) { return image.GetPixel(x, image.Height() - 1 - y); }

// How many pixels of the box (window pixels, corners included) pass.
template <class Pred>
int CountIn(const engine::Texture2D& image, int x0, int y0, int x1, int y1, Pred pass) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += pass(At(image, x, y));
    return n;
}

bool Reached(engine::Color c) { return c.r > 0.85f && c.g > 0.7f && c.b < 0.6f; }

// The widest run of reached-stone colour on the row.
int ReachedRun(const engine::Texture2D& image, int y, int x0, int x1) {
    int best = 0, run = 0;
    for (int x = x0; x <= x1; ++x) {
        run = Reached(At(image, x, y)) ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

TEST(LevelMapBinaryTest, TheMapAtLevelSevenShowsPassedCurrentAndFutureStonesWithThePetOnTheSeventh) {
    const fs::path scratch = Scratch("map");
    SeedLevelSeven(scratch / "data");
    const auto image = Shoot(scratch, "level-map", 200);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->Width(), 540);
    // The camera centres the pet's stone, level 7; level 6 just below it, 8 and 9 above.
    EXPECT_GT(CountIn(*image, 240, 380, 285, 405, [](engine::Color c) { return c.b > c.r + 0.15f; }), 200)
        << "the sky-blue pet stands above the seventh stone";
    const int passed = ReachedRun(*image, 530, 270, 400);
    const int current = ReachedRun(*image, 462, 190, 340);
    EXPECT_GT(passed, 40) << "the sixth stone's done plate in the reached colour";
    EXPECT_GT(current, passed * 6 / 5) << "the current stone's plate is the larger one";
    EXPECT_GT(CountIn(*image, 150, 270, 180, 300,
                      [](engine::Color c) { return c.b > c.r && c.g > 0.6f && !Reached(c); }),
              600)
        << "the ninth stone in the future colour";
}

TEST(LevelMapBinaryTest, ThePicturesPageShowsTheCoinAndFoodPicturesOfTheBundledTable) {
    const fs::path scratch = Scratch("pictures");
    SeedLevelSeven(scratch / "data");
    const auto image = Shoot(scratch, "reward-pictures", 150);
    ASSERT_TRUE(image);
    auto coloured = [](engine::Color c) { return c.r > 0.7f && c.b < 0.35f; };
    // Five cards a row, 95 pixels apart: level 1's item (the cat ears), levels 2 to 6 open a game and show
    // nothing (a kind outside the order comes first), level 7 its food (a carrot).
    EXPECT_GT(CountIn(*image, 60, 175, 100, 215, coloured), 150) << "level 1";
    EXPECT_EQ(CountIn(*image, 155, 175, 195, 215, coloured), 0) << "level 2";
    EXPECT_GT(CountIn(*image, 155, 290, 195, 330, coloured), 100) << "level 7";
}

}  // namespace
}  // namespace app
