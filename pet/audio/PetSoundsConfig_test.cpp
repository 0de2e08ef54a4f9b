/*
 * Loads three descriptions, each from its own temporary assets folder, and checks both the errors
 * logged and what survives in the config. Two cannot be read at all; the third is valid JSON with
 * bad entries beside good ones, which shows that a fault stays with its entry.
 */
#include "pet/audio/PetSoundsConfig.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace Game::Quorbeline::Audio {
namespace {

namespace fs = std::filesystem;

// An assets folder holding one real clip and the given PetSounds.json.
fs::path Assets(const std::string& name, const std::string& document) {
    const fs::path root = fs::path(::testing::TempDir()) / ("pet-sounds-" + name);
    // Leftovers of an earlier run must go first: copy_file fails when its target already exists.
    fs::remove_all(root);
    fs::create_directories(root / "audio");
    fs::copy_file(fs::path(PET_ASSETS_DIR) / "audio/chewing.wav", root / "audio/bite.wav");
    // An empty text writes no file, which makes the "no file" case. The temporary stream closes at
    // the end of the statement, so the text is on disk before Load reads it.
    if (!document.empty()) std::ofstream(root / "audio/PetSounds.json") << document;
    return root;
}

TEST(PetSoundsConfigTest, WhatCannotBeReadIsLeftOutWithAnError) {
    struct Case {
        const char* name;
        const char* document;
        // Whether the document parses to an object, which selects the expectations below.
        bool readable;
    };
    const Case cases[] = {
        {"no file", "", false},
        {"not json", "{ nope", false},
        {"bad entries",
         R"({"phrases": {"feeding": {"chance": 2, "clips": ["audio/bite.wav", "audio/gone.wav", 5]},
                         "squishing": {"clips": "audio/bite.wav"}, "customization": {"clips": []},
                         "washing": {"chance": "often", "clips": ["audio/bite.wav"]}, "volume": -1},
             "chewing": {"clip": 3}, "music": {"day": ["audio/bite.wav"], "sleep": "audio/gone.wav"}})",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::Capture log;
        // `c` is a reference into `cases`, so the subtraction gives its index, and the folders end
        // in 0, 1 and 2.
        const auto config = PetSoundsConfig::Load(Assets(std::to_string(&c - cases), c.document));
        EXPECT_GE(log.Count("error"), 1) << log.All();
        EXPECT_FALSE(config.chewing);
        EXPECT_FALSE(config.sleepTrack);
        if (!c.readable) {
            EXPECT_TRUE(log.Contains("the pet is silent")) << log.All();
            EXPECT_TRUE(config.dayTracks.empty());
        } else {
            // The feeding error comes from the 5 in its list, and the squishing one from a plain
            // string where an array is needed.
            for (const char* what : {"the feeding phrases names no clip", "the squishing phrases has no list",
                                     "the chewing names no clip", "audio/gone.wav of the sleep music"})
                EXPECT_TRUE(log.Contains(what)) << what << "\n" << log.All();
            EXPECT_EQ(config.feeding.clips.size(), 1u) << "the readable clip stays";
            EXPECT_FLOAT_EQ(config.feeding.chance, 0.3f) << "a chance beyond 1 falls back";
            // "often" is not a number, so it ends at the same fallback as the feeding chance of 2.
            EXPECT_FLOAT_EQ(config.washing.chance, 0.3f);
            EXPECT_TRUE(config.squishing.clips.empty());
            // The given -1 is out of range.
            EXPECT_FLOAT_EQ(config.phraseVolume, 1);
            EXPECT_EQ(config.dayTracks.size(), 1u);
        }
    }
}

}  // namespace
}  // namespace Game::Quorbeline::Audio
