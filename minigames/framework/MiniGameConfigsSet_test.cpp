/*
 * Checks the type names, the lookup order, the shipped catalogue and the error for a bad entry.
 * The first two tests work in memory, the third reads the real assets, and the last writes a small
 * catalogue of its own to a temporary directory and loads that.
 */
#include "minigames/framework/MiniGameConfigsSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scenes/SceneRegistry.h"

namespace Game::Services::MiniGames {
namespace {

using enum MiniGameType;

// Leaves the thumbnail and the localization unset; the key serves as a marker that tells a test
// which entry a lookup found.
std::shared_ptr<const MiniGameConfig> Config(MiniGameType id, std::string key) {
    auto config = std::make_shared<MiniGameConfig>();
    config->Id = id;
    config->GameNameLocalizationKey = std::move(key);
    return config;
}

TEST(MiniGameTypeNamesTest, EveryValueHasOneNameAndTheTeasersAreFiveToTwelve) {
    // Covers the values 0 to 14; 15, the first one past them, must give an empty name further
    // down.
    for (int value = 0; value <= 14; ++value) {
        const auto type = static_cast<MiniGameType>(value);
        const std::string_view name = ToString(type);
        // Stops the test at once, as the checks after it make no sense for a value without a name.
        ASSERT_FALSE(name.empty()) << value;
        EXPECT_EQ(MiniGameTypeFromName(name), type) << name;
        EXPECT_EQ(IsTeaser(type), value >= 5 && value <= 12) << name;
    }
    EXPECT_EQ(ToString(Plank), "Plank");
    EXPECT_EQ(ToString(Teaser12), "Teaser12");
    EXPECT_EQ(ToString(static_cast<MiniGameType>(15)), "");
    EXPECT_EQ(MiniGameTypeFromName("plank"), std::nullopt) << "names are case-sensitive";
    EXPECT_EQ(MiniGameTypeFromName("2"), std::nullopt);
}

TEST(MiniGameConfigsSetTest, AGameIsLookedUpAmongTheRealGamesFirstThenTheTeasers) {
    // Plank stands in both lists under different keys, so the key returned shows which list won.
    const MiniGameConfigsSet set({Config(Plank, "real plank"), Config(Snake, "snake")},
                                 {Config(Plank, "teaser plank"), Config(Teaser5, "teaser")});
    struct Row {
        std::string name;
        const char* key;  // nullptr: none
    };
    // The last three rows find nothing for different reasons: "plank" has the wrong case,
    // "Teaser6" is a real type that neither list holds, and the empty string names no type.
    for (const Row& row : {Row{"Plank", "real plank"}, Row{"Teaser5", "teaser"}, Row{"Snake", "snake"},
                           Row{"plank", nullptr}, Row{"Teaser6", nullptr}, Row{"", nullptr}}) {
        const auto byName = set.TryGetConfigById(row.name);
        // A missing result and a null key both become "none", so the comparison never reads
        // through a null pointer.
        EXPECT_EQ(byName ? byName->GameNameLocalizationKey : std::string("none"), row.key ? row.key : "none")
            << row.name;
        // Both overloads must return the same object. Rows that name no type are skipped; for
        // Teaser6 both results are null and compare equal.
        if (const auto type = MiniGameTypeFromName(row.name)) {
            EXPECT_EQ(set.TryGetConfigById(*type), byName) << row.name;
        }
    }
    EXPECT_TRUE(set.CheckNoDuplicates()) << "a teaser may share a real game's id";
    // The two Plank entries are not neighbours, so a check of adjacent entries alone would miss
    // them.
    EXPECT_FALSE(MiniGameConfigsSet({Config(Plank, "a"), Config(Snake, "b"), Config(Plank, "c")}, {})
                     .CheckNoDuplicates());
}

TEST(MiniGameConfigsSetTest, TheShippedCatalogueHasOnlyPlayableGamesAndNamedTeasers) {
    const std::filesystem::path assets(PET_ASSETS_DIR);
    const auto set = MiniGameConfigsSet::Load(assets);
    EXPECT_TRUE(set.CheckNoDuplicates());
    // The English table is read directly, to prove that each game's name key has an entry there.
    std::ifstream in(assets / "localization" / "en.json");
    const auto english = nlohmann::json::parse(in);
    for (const auto& config : set.AllConfigs()) {
        const std::string name(ToString(config->Id));
        EXPECT_FALSE(IsTeaser(config->Id)) << name;
        EXPECT_TRUE(engine::SceneRegistry::IsRegistered(name))
            << name << ": no tile may load a missing scene";
        EXPECT_TRUE(english.contains(config->GameNameLocalizationKey)) << name;
    }
    // Eight is the number of teaser types, 5 to 12.
    EXPECT_EQ(set.FakeConfigs().size(), 8u);
    for (const auto& config : set.FakeConfigs()) {
        EXPECT_TRUE(IsTeaser(config->Id)) << ToString(config->Id);
        EXPECT_TRUE(english.contains(config->GameNameLocalizationKey)) << config->GameNameLocalizationKey;
        // Load does not fail on a picture it cannot make, so a broken teaser thumbnail would show
        // up only here.
        EXPECT_NE(config->GameThumbnail, nullptr) << ToString(config->Id);
    }
}

TEST(MiniGameConfigsSetTest, AnEntryNamingNoGameIsRefusedWithItsPlace) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("pet-catalogue-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir / "minigames");
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // Load reads it. The bad entry comes second in the second list, so the message must carry both
    // the right list name and index 1, not just default values.
    std::ofstream(dir / "minigames" / "MiniGameConfigsSet.json")
        << R"({"allConfigs": [], "fakeConfigs": [{"id": "Teaser5", "gameNameLocalizationKey": "a"}, {"id": "Tetris", "gameNameLocalizationKey": "b"}]})";
    try {
        MiniGameConfigsSet::Load(dir);
        // Reached only if Load accepted the bad entry.
        ADD_FAILURE() << "read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("fakeConfigs: [1]: no game is named \"Tetris\""),
                  std::string::npos)
            << e.what();
    }
    // The checks above are non-fatal, so the directory is also removed when one of them fails.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Game::Services::MiniGames
