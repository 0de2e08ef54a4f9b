#include "sdk/config/BundledRemoteConfig.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "sdk/config/RemoteConfigDefaults.h"
#include "sdk/config/RemoteConfigJson.h"
#include "sdk/config/RemoteConfigService.h"
#include "sdk/config/data/DailyRewardConfig.h"
#include "sdk/config/data/FoodImpact.h"
#include "sdk/config/data/FortuneWheelSlotConfig.h"
#include "sdk/config/data/LevelRewardsConfig.h"
#include "sdk/config/data/PropertyMinMax.h"
#include "sdk/config/data/SoapShopItem.h"
#include "sdk/config/data/SubstanceShopItem.h"
#include "sdk/config/varnoth/Varnoth.h"
#include "sdk/config/varnoth/VarnothClient.h"
#include "sdk/testing/SdkTestRun.h"

namespace Configs::RemoteConfig {
namespace {

using Json = nlohmann::ordered_json;
using namespace Data;

std::shared_ptr<const BundledRemoteConfig> Bundled() {
    static const auto bundled = std::make_shared<const BundledRemoteConfig>(
        BundledRemoteConfig::Load(std::filesystem::path(PET_ASSETS_DIR) / BundledRemoteConfig::kAssetPath));
    return bundled;
}

std::shared_ptr<const RemoteConfigDefaults> Defaults() {
    static const auto defaults = std::make_shared<const RemoteConfigDefaults>(
        RemoteConfigDefaults::Load(std::filesystem::path(PET_ASSETS_DIR) / RemoteConfigDefaults::kAssetPath));
    return defaults;
}

template <class T>
std::size_t Count(const std::string& text, const std::string& key) {
    std::string error;
    const auto parsed = TryParseJson<std::vector<T>>(text, &error);
    EXPECT_TRUE(parsed.has_value()) << key << ": " << error;
    return parsed ? parsed->size() : 0;
}

// Records that have no reader yet: objects with whole-number members only.
std::size_t CountStock(const Json& value, std::initializer_list<const char*> members) {
    std::size_t n = 0;
    for (const auto& record : value) {
        for (const char* member : members) EXPECT_TRUE(record.at(member).is_number_integer()) << record.dump();
        n += record.size() == members.size();
    }
    return n;
}

TEST(BundledRemoteConfigTest, EveryMemberIsAServiceParameterAndReadsWithItsRecordReader) {
    ASSERT_TRUE(Bundled()->Document().has_value());
    const auto document = TirvelSdk::Varnoth::ReadDocument(*Bundled()->Document());
    EXPECT_TRUE(document.experiments.Experiments().empty());
    EXPECT_TRUE(document.conditions.Conditions().empty());
    ASSERT_FALSE(document.parameters.empty());
    for (const auto& parameter : document.parameters) {
        const std::string& key = parameter.Key();
        SCOPED_TRACE(key);
        EXPECT_TRUE(Defaults()->GetDefaults().contains(key)) << "not a key of the defaults table";
        const std::string text = parameter.SelectedVariant().StringValue();
        std::size_t records = 0;
        if (key == "foodsImpact") records = Count<Foods::FoodImpact>(text, key);
        else if (key == "soapsShop") records = Count<Shops::SoapShopItem>(text, key);
        else if (key == "substancesShop") records = Count<Shops::SubstanceShopItem>(text, key);
        else if (key == "levelsRewards") records = Count<LevelsRewards::LevelRewardsConfig>(text, key);
        else if (key == "dailyRewardConfig") records = Count<LevelsRewards::DailyRewardConfig>(text, key);
        else if (key == "fortuneWheelSlots") records = Count<LevelsRewards::FortuneWheelSlotConfig>(text, key);
        else if (key == "initialFoods" || key == "initialSubstances" || key == "adsBoxFoods") records = CountStock(parameter.DefaultValue(), {"type", "count"});
        else if (key == "initialSoaps") records = CountStock(parameter.DefaultValue(), {"type", "count", "resource"});
        else if (key.ends_with("BubbleActivation")) records = Count<Bubble::PropertyMinMax>(text, key);
        else if (key == "propertyActivationThreshold") records = parameter.DefaultValue().is_number();
        else if (key == "showLevelMap") records = parameter.DefaultValue().is_boolean();
        else if (key == "showSidePresent") records = parameter.DefaultValue().is_boolean();
        else if (key == "miniGameNameForTutorial") records = parameter.DefaultValue().is_string();
        else if (key == "minPropertiesNotificationsInterval") records = parameter.DefaultValue().is_number();
        else if (key.ends_with("Notifications")) records = nlohmann::json::parse(text, nullptr, false).value("NotificationTexts", nlohmann::json::array()).size();
        else ADD_FAILURE() << "a key without a reader in this test";
        EXPECT_GT(records, 0u);
    }
}

TEST(BundledRemoteConfigTest, OnAnEmptyStoreTheServiceReadsTheBundledValuesWhileTheDefaultsKeepTheirOwn) {
    TirvelSdk::Testing::SdkTestRun run;
    run.StartInitialized();
    Services::RemoteConfig::RemoteConfigService service(Defaults(), std::make_shared<TirvelSdk::VarnothClient>(Bundled()));
    run.Await(service.Bootstrap());
    EXPECT_TRUE(service.HasValue("soapsShop"));
    EXPECT_GT(ReadJsonOr(service, "soapsShop", std::vector<Shops::SoapShopItem>{}).size(), 0u);
    EXPECT_GT(ReadJsonOr(service, "fortuneWheelSlots", std::vector<LevelsRewards::FortuneWheelSlotConfig>{}).size(), 0u);
    EXPECT_TRUE(ParseJsonOr("soapsShop", Defaults()->GetValue("soapsShop").StringValue(),
                            std::vector<Shops::SoapShopItem>{{}})
                    .empty());
    EXPECT_FALSE(service.HasValue("interTimeoutInSeconds"));
    EXPECT_EQ(service.GetValue("interTimeoutInSeconds").LongValue(), 15);
    // A new player walks the guided first run.
    EXPECT_FALSE(service.HasValue("skipTutorial"));
    EXPECT_FALSE(service.GetValue("skipTutorial").BoolValue());
}

}  // namespace
}  // namespace Configs::RemoteConfig
