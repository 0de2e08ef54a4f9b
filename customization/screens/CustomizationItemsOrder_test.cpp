/*
 * Checks the item order from the remote JSON text through to the sorted ids, using a test wardrobe
 * with one hat for each way of getting an item. The table test varies the remote text, including
 * text that cannot be parsed. The second test settles which group wins when an item is both sold
 * for coins and locked by level.
 */
#include "customization/screens/CustomizationItemsOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customization/service/testing/WardrobeTestBed.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {
namespace {

using Game::Services::Customization::CustomizationType;
using Game::Services::Customization::ICustomizationService;
using Game::Services::Customization::Testing::WardrobeTestBed;
using Ids = std::vector<std::string>;

// The hats start in an order that no test expects, so a Sort that left them untouched would fail.
Ids SortedHats(WardrobeTestBed& bed) {
    const auto& items = bed.items;
    std::vector<ICustomizationService::Item> hats{items.premiumHat, items.levelHat, items.freeHat, items.coinHat,
                                                  items.adHat};
    CustomizationItemsOrder::Sort(hats, CustomizationItemsOrder::ReadOrder(bed.remoteConfig.get()), *bed.service);
    Ids ids;
    for (const auto& hat : hats) ids.push_back(hat->Id());
    return ids;
}

// Free and premium hats are owned; the level hat waits for level 5; names read as their keys, so by id.
TEST(CustomizationItemsOrderTest, GroupsFollowTheRemoteOrderAndNamesBreakTies) {
    struct Case {
        const char* what;
        const char* order;
        Ids expected;
    };
    // The last two cases expect the same ids as "[0, 2, 3, 1, 4]" because the built-in order lists
    // the same groups. The premium hat is owned and so sits in group 0, which leaves group 1
    // without a hat.
    const Case cases[] = {
        {"the default empty list: by name alone", "[]",
         {"hat_ads", "hat_coins", "hat_free", "hat_level", "hat_premium"}},
        {"owned, coins, ads, premium, level", "[0, 2, 3, 1, 4]",
         {"hat_free", "hat_premium", "hat_coins", "hat_ads", "hat_level"}},
        {"unlisted groups first", "[2]", {"hat_ads", "hat_free", "hat_level", "hat_premium", "hat_coins"}},
        {"unreadable: the built-in order", "[0, 2,", {"hat_free", "hat_premium", "hat_coins", "hat_ads", "hat_level"}},
        {"not a list: the built-in order", "{\"a\": 1}",
         {"hat_free", "hat_premium", "hat_coins", "hat_ads", "hat_level"}},
    };
    for (const Case& c : cases) {
        // The remote text is passed in at construction, so each case needs a bed of its own.
        WardrobeTestBed bed(nullptr, {{"orderCustomizationsByAccessOverride", c.order}});
        bed.Start();
        EXPECT_EQ(SortedHats(bed), c.expected) << c.what;
    }
}

TEST(CustomizationItemsOrderTest, ALevelLockedCoinItemStaysWithTheCoinItems) {
    WardrobeTestBed bed(nullptr, {{"orderCustomizationsByAccessOverride", "[4, 2]"}});
    bed.levels->AddItemReward(3, "hat_coins");
    bed.Start();
    int level = 0;
    // Makes sure the hat really is level-locked; otherwise the Coins result below would prove
    // nothing.
    ASSERT_TRUE(bed.service->IsItemLockedByLevel(bed.items.coinHat.get(), level));
    EXPECT_EQ(CustomizationItemsOrder::GetCustomizationOrderType(*bed.service, *bed.items.coinHat), OrderType::Coins);
    // Level has position 0 and Coins 1, while the three unlisted hats get -1 and lead by name.
    // Were the coin hat grouped by its lock, it would come before hat_level, as "hat_coins" is the
    // smaller name.
    EXPECT_EQ(SortedHats(bed), (Ids{"hat_ads", "hat_free", "hat_premium", "hat_level", "hat_coins"}));
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::Customization
