/*
 * Checks that analytics and ads credentials are read from the settings and stay out of the log,
 * and that the mini-game scene list loads from its asset or ends up empty. A Log::Capture collects
 * messages, so each is created before the call it judges. Error counts are exact: a second message
 * for the same fault fails a test.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "sdk/config/assets/AdsConfig.h"
#include "sdk/config/assets/AnalyticsConfig.h"
#include "sdk/config/assets/MiniGamesScenesConfig.h"

namespace Configs {
namespace {

TEST(ConfigAssetsTest, CredentialsComeFromTheSettingsAndAreEmptyByDefault) {
    const auto offline = AnalyticsConfig::FromSettings(engine::Settings());
    EXPECT_EQ(offline.AndroidAnalyticsKeys.tirvelApiKey, "");
    EXPECT_EQ(AdsConfig::FromSettings(engine::Settings()).MediationSdkKey, "");

    // Created before the settings are built, so the empty-log check covers their construction too.
    engine::Log::Capture log;
    // "tirvelSdkToken" is in both maps and "env-token" is expected below, so the environment wins
    // over the file. Its names are the setting keys in capitals with underscores.
    const engine::Settings settings(
        {{"tirvelSdkToken", "file-token"}, {"adsAndroidBannerId", "banner-1"}},
        {{"TIRVEL_SDK_TOKEN", "env-token"},
         {"ADS_MEDIATION_SDK_KEY", "sdk-key"},
         {"ANALYTICS_IOS_ATTRIBUTION_DEV_KEY", "dev"}});
    const auto analytics = AnalyticsConfig::FromSettings(settings);
    EXPECT_EQ(analytics.AndroidAnalyticsKeys.tirvelApiKey, "env-token");
    EXPECT_EQ(analytics.IOSAnalyticsKeys.attributionDevKey, "dev");
    EXPECT_EQ(analytics.IOSAnalyticsKeys.tirvelApiKey, "env-token");
    const auto ads = AdsConfig::FromSettings(settings);
    EXPECT_EQ(ads.MediationSdkKey, "sdk-key");
    EXPECT_EQ(ads.AndroidUnitsIds.bannerId, "banner-1");
    // The Android id does not fill in for the missing iOS one.
    EXPECT_EQ(ads.IOSUnitsIds.bannerId, "");
    EXPECT_EQ(log.All(), "") << "credentials are never logged";
}

TEST(ConfigAssetsTest, MiniGameSceneNamesComeFromTheAssetFile) {
    engine::Log::Capture log;
    const auto config = MiniGamesScenesConfig::Load(std::filesystem::path(PET_ASSETS_DIR) /
                                                    MiniGamesScenesConfig::kAssetPath);
    EXPECT_EQ(log.All(), "");
    EXPECT_EQ(config.GetSceneNameOf(MiniGameSceneType::Melting), "Melting");

    // 2 has no enumerator, but the cast is valid because the enum's underlying type is fixed as
    // int.
    EXPECT_EQ(config.GetSceneNameOf(static_cast<MiniGameSceneType>(2)), "");
    EXPECT_EQ(log.Count("error"), 1);
}

TEST(ConfigAssetsTest, UnusableScenesFileLogsAndGivesNoScenes) {
    const auto file = std::filesystem::temp_directory_path() / "pet-minigame-scenes-test.json";
    for (const char* text : {"", R"({"_typesToNames": {}})", R"({"_typesToNames": [{"type": "Melting"}]})"}) {
        // The temporary stream closes at the end of this statement, so the text is written before
        // Load reads it.
        std::ofstream(file, std::ios::binary) << text;
        engine::Log::Capture log;
        EXPECT_TRUE(MiniGamesScenesConfig::Load(file).TypesToNames().empty()) << text;
        EXPECT_EQ(log.Count("error"), 1) << text;
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace Configs
