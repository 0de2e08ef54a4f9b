// The configuration that ships for offline players holds real gifts and reminders.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "progression/notifications/NotificationVariant.h"
#include "sdk/config/RemoteConfigJson.h"
#include "sdk/config/data/DailyRewardConfig.h"
#include "sdk/config/data/FortuneWheelSlotConfig.h"

namespace Game::Services::Presents {
namespace {

using namespace Configs::RemoteConfig::Data::LevelsRewards;

// Gives the value of the parameter with this key. The file is read anew on each call; a missing
// key fails the test and yields a JSON null, so the caller's own checks then run on that.
nlohmann::json Bundled(const std::string& key) {
    std::ifstream in(std::filesystem::path(PET_ASSETS_DIR) / "config" / "BundledRemoteConfig.json");
    const auto document = nlohmann::json::parse(in);
    for (const auto& parameter : document["remote_config"]["parameters"])
        if (parameter["key"] == key) return parameter["value"];
    ADD_FAILURE() << key << " is not bundled";
    return nullptr;
}

// A parameter may hold its JSON as a string or inline. A string is passed on as it is, because
// dump would wrap it in quotes and the parser would see one string instead of a list.
std::string Text(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

TEST(BundledGiftsTest, TheWheelHasTwentyFilledSlotsOneAJackpot) {
    // The empty fallback makes text that can't be parsed show up as a wrong size below.
    const auto slots = Configs::RemoteConfig::ParseJsonOr("fortuneWheelSlots", Text(Bundled("fortuneWheelSlots")),
                                                          std::vector<FortuneWheelSlotConfig>{});
    ASSERT_EQ(slots.size(), 20u);
    int jackpots = 0;
    for (const auto& slot : slots) {
        // A bool adds as 0 or 1, so this counts the jackpot slots.
        jackpots += slot.isJackpot;
        ASSERT_FALSE(slot.rewardsConfig.rewards.empty());
        for (const auto& reward : slot.rewardsConfig.rewards)
            EXPECT_TRUE(reward.type == RewardType::Coins || reward.type == RewardType::Food || reward.type == RewardType::Soap);
    }
    EXPECT_EQ(jackpots, 1);
}

TEST(BundledGiftsTest, TheDailyRewardKeepsWholeWeeksAndSidePresentsAreOn) {
    const auto sets = Configs::RemoteConfig::ParseJsonOr("dailyRewardConfig", Text(Bundled("dailyRewardConfig")),
                                                         std::vector<DailyRewardConfig>{});
    ASSERT_GE(sets.size(), 2u);
    for (const auto& set : sets) EXPECT_EQ(set.rewardsConfig.size(), 7u);
    // Compares JSON values, so the text "true" would fail here; a real boolean is required.
    EXPECT_EQ(Bundled("showSidePresent"), true);
}

TEST(BundledGiftsTest, EveryReminderKindHasTextsAndHoursAndTheNeedsAreAnHourApart) {
    for (const char* key : {"energyDrainNotifications", "energyFullNotifications", "moodDrainNotifications",
                            "satietyDrainNotifications", "washingDrainNotifications", "cleaningDrainNotifications",
                            "absenceNotifications", "gardenNotifications"}) {
        SCOPED_TRACE(key);
        const auto variant = Notifications::NotificationVariant::Parse(key, Text(Bundled(key)));
        // Stops the test before the variant is dereferenced; the trace above names the key that
        // failed.
        ASSERT_TRUE(variant);
        EXPECT_FALSE(variant->NotificationTexts.front().Title.empty());
        EXPECT_FALSE(variant->NotificationTexts.front().TitleLocalizationKey.empty());
    }
    EXPECT_EQ(Bundled("minPropertiesNotificationsInterval"), 1);
}

}  // namespace
}  // namespace Game::Services::Presents
