/*
 * Checks how the cross-promotion service turns remote values into two lists and a popup record,
 * and which pictures it fetches ahead of time. The parsing tests go through Read, which bootstraps
 * a service over a fake remote config and hands it back so its getters can be compared. The
 * prefetch test also needs HTTP, a disk cache and running frames, so it uses a CrossPromoBed and a
 * loopback picture server instead. Its remote values must be in place before Begin, because the
 * service reads them there.
 */
#include "ads/crosspromo/CrossPromoService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "ads/crosspromo/testing/CrossPromoTestBed.h"
#include "engine/core/Log.h"
#include "foundation/engine/images/RemoteImageLoader.h"
#include "engine/di/Container.h"
#include "pet/needs/testing/PropertiesTestRun.h"

namespace Game::Services::CrossPromo {
namespace {

using nlohmann::ordered_json;

// Only the remote config is bound, so the service has to start here without analytics, a store or
// navigators. The local container pointer is released on return, while the service lives on in the
// returned one.
std::shared_ptr<CrossPromoService> Read(const Testing::CrossPromoBed::Values& values) {
    auto remote = std::make_shared<Game::Properties::Testing::FakeRemoteConfig>(values);
    auto container = std::make_shared<engine::Container>();
    container->Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
        std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(remote));
    auto service = container->Instantiate<CrossPromoService>();
    service->Bootstrap();
    return service;
}

TEST(CrossPromoServiceTest, TheBootstrapReadsEachListOrLeavesItEmpty) {
    struct Case {
        ordered_json value;
        std::size_t entries;
    };
    const auto tiles = ordered_json::parse(
        R"([{"Index": 2, "CrossPromoData": {"Title": "Farm", "PromoUrl": "https://promo.example/farm",
             "ImageUrl": "https://promo.example/farm.png"}},
            {"Index": 0, "CrossPromoData": {"Title": "Race"}}])");
    // A list may come as a JSON array or as a string holding one; both forms give two entries. One
    // bad record empties the whole list: an Index that is missing, a string or 1.5 is refused
    // rather than defaulted or rounded, and so is a numeric Title. Missing texts are accepted, as
    // the Race entry shows.
    for (const Case& c : {Case{tiles, 2}, Case{tiles.dump(), 2}, Case{nullptr, 0}, Case{"", 0}, Case{"[{\"Index\":", 0},
                          Case{R"({"Index": 1})", 0}, Case{R"([{"Index": "two", "CrossPromoData": {}}])", 0},
                          Case{R"([{"Index": 1.5, "CrossPromoData": {}}])", 0}, Case{R"([{"CrossPromoData": {}}])", 0},
                          Case{R"([{"Index": 1, "CrossPromoData": {"Title": 7}}])", 0}}) {
        SCOPED_TRACE(c.value.dump());
        engine::Log::Capture log;
        const auto service = Read({{"crossPromoMiniGameDataSet", c.value}});
        ASSERT_EQ(service->GetCrossPromoMiniGamesDataSet().size(), c.entries);
        EXPECT_TRUE(service->GetCrossPromoDataSet().empty());
        if (c.entries == 2) {
            const auto& farm = service->GetCrossPromoMiniGamesDataSet()[0];
            // The entry with Index 2 stays first, so the service keeps the order it was sent and
            // does not sort by Index.
            EXPECT_EQ(farm.Index, 2);
            EXPECT_EQ(farm.CrossPromoData.Title, "Farm");
            EXPECT_EQ(farm.CrossPromoData.PromoUrl, "https://promo.example/farm");
            EXPECT_EQ(farm.CrossPromoData.ImageUrl, "https://promo.example/farm.png");
            EXPECT_EQ(service->GetCrossPromoMiniGamesDataSet()[1].CrossPromoData.PromoUrl, "");
        }
    }
    const auto apps = ordered_json::parse(R"([{"Title": "Farm", "PromoUrl": "https://promo.example/farm"},
                                              {"Title": "Race", "ImageUrl": "https://promo.example/race.png"}])");
    const auto screen = Read({{"crossPromoDataSet", apps}});
    ASSERT_EQ(screen->GetCrossPromoDataSet().size(), 2u);
    EXPECT_EQ(screen->GetCrossPromoDataSet()[1].ImageUrl, "https://promo.example/race.png");
    // The capture begins after the good reads, so the single error counted below belongs to the
    // broken list, whose second element is 3 instead of an object.
    engine::Log::Capture log;
    EXPECT_TRUE(Read({{"crossPromoDataSet", R"([{"Title": "Farm"}, 3])"}})->GetCrossPromoDataSet().empty());
    EXPECT_EQ(log.Count("error"), 1) << "a broken list is logged";
}

TEST(CrossPromoServiceTest, ThePopupRecordOrTheBlankOne) {
    struct Case {
        ordered_json value;
        bool top;
        const char* title;
    };
    // The record may also come as an object or as a string. A missing showTitleAtTop means false,
    // but one of the wrong type discards the whole record, so the last case loses its Farm title
    // too.
    for (const Case& c :
         {Case{ordered_json::parse(R"({"showTitleAtTop": true, "CrossPromoData": {"Title": "Farm"}})"), true, "Farm"},
          Case{R"({"CrossPromoData": {"Title": "Race", "PromoUrl": "https://promo.example/race"}})", false, "Race"},
          Case{ordered_json::object(), false, ""}, Case{nullptr, false, ""}, Case{"[1, 2]", false, ""},
          Case{R"({"showTitleAtTop": "yes", "CrossPromoData": {"Title": "Farm"}})", false, ""}}) {
        SCOPED_TRACE(c.value.dump());
        // The popup is taken by value because the pointer returned by Read is released at the end
        // of this statement.
        const auto popup = Read({{"crossPromoPopupData", c.value}})->GetCrossPromoPopupData();
        EXPECT_EQ(popup.showTitleAtTop, c.top);
        EXPECT_EQ(popup.CrossPromoData.Title, c.title);
    }
}

TEST(CrossPromoServiceTest, PrefetchesOnlyThePicturesThatMayBeShownWithoutWaitingForThem) {
    Testing::PromoPictureServer server;
    const auto dir = std::filesystem::temp_directory_path() / ("pet-cross-promo-prefetch-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The store is created outside the bed's scope so that it outlives the bed and can be searched
    // afterwards.
    auto store = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    {
        Testing::CrossPromoBed bed(store, dir);
        bed.values = {
            {"preloadPromoImages", true},
            {"showPromoAtMiniGamesScreen", true},
            {"showCrossPromoInter", false},
            {"crossPromoMiniGameDataSet",
             ordered_json::array({{{"Index", 0}, {"CrossPromoData", {{"ImageUrl", server.Url("/wide.png")}}}}})},
            {"crossPromoPopupData", {{"CrossPromoData", {{"ImageUrl", server.Url("/square.png")}}}}},
            {"crossPromoDataSet", ordered_json::array({{{"ImageUrl", server.Url("/missing.png")}}})},
        };
        bed.Begin();
        const auto service = std::dynamic_pointer_cast<CrossPromoService>(bed.service);
        ASSERT_TRUE(service);
        EXPECT_FALSE(service->Prefetch().IsCompleted()) << "the bootstrap does not wait for the pictures";
        // Prefetch has to complete although one of its pictures answers 404; a failed download
        // must not hold it up.
        ASSERT_TRUE(bed.Until([&] { return service->Prefetch().IsCompleted(); }));
        EXPECT_EQ(server.Requests("/wide.png"), 1);
        EXPECT_EQ(server.Requests("/missing.png"), 1);
        EXPECT_EQ(server.Requests("/square.png"), 0) << "the modal is not allowed";
    }
    // A fresh loader over the same store and directory finds the picture, so it was really kept
    // and not just held in the bed's memory.
    EXPECT_TRUE(::Services::Images::RemoteImageLoader(dir, store).ImageCached(server.Url("/wide.png")));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Game::Services::CrossPromo
