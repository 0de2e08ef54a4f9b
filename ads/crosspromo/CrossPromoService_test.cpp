#include "ads/crosspromo/CrossPromoService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "pet/needs/testing/PropertiesTestRun.h"

namespace Game::Services::CrossPromo {
namespace {

TEST(CrossPromoServiceTest, TheBootstrapReadsTheListOrLeavesItEmpty) {
    struct Case {
        nlohmann::ordered_json value;
        std::size_t entries;
    };
    const auto list = nlohmann::ordered_json::parse(
        R"([{"Index": 2, "CrossPromoData": {"Title": "Farm", "PromoUrl": "https://promo.example/farm",
             "ImageUrl": "https://promo.example/farm.png"}},
            {"Index": 0, "CrossPromoData": {"Title": "Race"}}])");
    for (const Case& c : {Case{list, 2}, Case{list.dump(), 2}, Case{nullptr, 0}, Case{"", 0}, Case{"[{\"Index\":", 0},
                          Case{R"({"Index": 1})", 0}, Case{R"([{"Index": "two", "CrossPromoData": {}}])", 0},
                          Case{R"([{"CrossPromoData": {}}])", 0}}) {
        SCOPED_TRACE(c.value.dump());
        auto remote = std::make_shared<Game::Properties::Testing::FakeRemoteConfig>();
        remote->values["crossPromoMiniGameDataSet"] = c.value;
        auto container = std::make_shared<engine::Container>();
        container->Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(remote));
        auto service = container->Instantiate<CrossPromoService>();
        service->Bootstrap();
        ASSERT_EQ(service->MiniGamesDataSet().size(), c.entries);
        if (c.entries == 2) {
            const auto& farm = service->MiniGamesDataSet()[0];
            EXPECT_EQ(farm.Index, 2);
            EXPECT_EQ(farm.CrossPromoData.Title, "Farm");
            EXPECT_EQ(farm.CrossPromoData.PromoUrl, "https://promo.example/farm");
            EXPECT_EQ(farm.CrossPromoData.ImageUrl, "https://promo.example/farm.png");
            EXPECT_EQ(service->MiniGamesDataSet()[1].CrossPromoData.PromoUrl, "");
        }
    }
}

}  // namespace
}  // namespace Game::Services::CrossPromo
