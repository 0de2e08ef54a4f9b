/*
 * Checks the wardrobe service from the outside: each test builds a bed, sets balance, level or
 * remote values, starts it, and then compares answers, saved entries and heard signals. The bed's
 * fakes record what the service asked of them, so a test can tell a payment that was refused from
 * one that was not requested. Settings that belong to a saved game or to the remote config go in
 * before Start. The restart test chains several beds over one store directory, and there the order
 * of the blocks matters.
 */
#include "customization/service/CustomizationService.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "customization/service/testing/WardrobeTestBed.h"
#include "engine/core/Random.h"
#include "engine/testing/StoreDir.h"

namespace Game::Services::Customization {
namespace {

using Testing::AccessType;
using Testing::ShopPrice;
using Testing::WardrobeTestBed;
using Item = ICustomizationService::Item;
using Strings = std::vector<std::string>;

// Keeps the order of the list, so the comparisons below check order as well as content.
std::vector<std::string> Ids(const std::vector<Item>& items) {
    std::vector<std::string> ids;
    for (const Item& item : items) ids.push_back(item->Id());
    return ids;
}

// Who owns, may buy and may dress what: access, level reward, level, stored flag and balance together.
TEST(CustomizationServiceTest, OwnershipBuyingAndDressingFollowAccessLevelStoreAndBalance) {
    struct Case {
        const char* item;
        int level;
        int storedOwned;  // -1: nothing stored
        int balance;
        bool owned, buyable, buyableWithAds, dresses;
    };
    // The two buyable columns differ for adverts alone: hat_ads is not for sale with adverts
    // excluded, yet is with them allowed, even once owned. Free and premium hats count as owned
    // with nothing stored.
    const Case cases[] = {
        {"hat_free", 1, -1, 0, true, true, true, true},
        {"hat_coins", 1, -1, 49, false, false, false, false},
        {"hat_coins", 1, -1, 50, false, true, true, false},  // a price equal to the balance is met
        {"hat_coins", 1, 1, 0, true, false, false, true},
        {"hat_coins", 1, 0, 500, false, true, true, false},
        {"hat_ads", 1, -1, 0, false, false, true, false},
        {"hat_ads", 1, 1, 0, true, false, true, true},
        {"hat_premium", 1, -1, 0, true, true, true, true},
        // A free level reward: not the player's before its level, never for sale, yet dressed without the
        // ownership test.
        {"hat_level", 4, -1, 999, false, false, false, true},
        {"hat_level", 5, -1, 999, true, false, false, true},
        // A coin item that is also a level reward stays unbuyable once the level is reached.
        {"body_pink", 1, -1, 999, false, false, false, false},
        {"body_pink", 3, -1, 999, false, false, false, false},
        {"body_pink", 3, 1, 999, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " at level " + std::to_string(c.level) + ", stored " +
                     std::to_string(c.storedOwned) + ", balance " + std::to_string(c.balance));
        // A fresh bed for each row, because TrySelectItem at the end of the loop changes the
        // profile and the store.
        WardrobeTestBed bed;
        // Makes body_pink a level-2 reward on top of its 30-coin price, so the rows at levels 1
        // and 3 stand on either side of that level.
        bed.levels->AddItemReward(2, "body_pink");
        bed.experience->level = c.level;
        *bed.shops->balance = c.balance;
        // Written straight into the store before Start, as a saved game would have it. With -1 the
        // key stays absent, which is a different case from a stored 0.
        if (c.storedOwned >= 0) bed.store->SetInt(std::string("CUSTOMIZATION_OWNED_ITEMS/") + c.item, c.storedOwned);
        bed.Start();
        const Item item = bed.service->FindActualItem(c.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(bed.service->IsItemOwned(*item), c.owned);
        EXPECT_EQ(bed.service->IsItemOwned(c.item), c.owned);
        // The flag is excludeAds, so true asks about coins and the like, and false lets adverts
        // count too.
        EXPECT_EQ(bed.service->CanBeBought(*item, true), c.buyable);
        EXPECT_EQ(bed.service->CanBeBought(*item, false), c.buyableWithAds);
        // Comes after the ownership and price checks, since a successful call dresses the item and
        // the next line reads that result from the profile.
        EXPECT_EQ(bed.service->TrySelectItem(item), c.dresses);
        EXPECT_EQ(bed.service->CurrentProfile().IsSelected(item.get()), c.dresses);
    }

    WardrobeTestBed bed;
    bed.Start();
    // Without an access record an item counts as owned but is never sold nor dressed.
    const auto unlisted = Testing::WardrobeItems::Make<Testing::Generic::HatConfig>("hat_unlisted");
    EXPECT_TRUE(bed.service->IsItemOwned(*unlisted));
    EXPECT_FALSE(bed.service->CanBeBought(*unlisted, false));
    EXPECT_FALSE(bed.service->TrySelectItem(unlisted));
    // An id is first looked up among the items, so an unknown one is not owned, unlike the item
    // object without a record above.
    EXPECT_FALSE(bed.service->IsItemOwned("no_such_item"));
    // Starts at a value that neither call returns, so the checks prove that both calls write it: 5
    // for the level hat, then 0 for the free one.
    int level = -1;
    EXPECT_TRUE(bed.service->IsItemLockedByLevel(bed.items.levelHat.get(), level));
    EXPECT_EQ(level, 5);
    EXPECT_FALSE(bed.service->IsItemLockedByLevel(bed.items.freeHat.get(), level));
    EXPECT_EQ(level, 0);
    EXPECT_FALSE(bed.service->IsItemLockedByLevel(nullptr, level));
}

// Three cases, each on its own bed. The shop's price list counts the payments asked for, the
// journal holds the signals, and StoredOwned reads the saved flag, so a payment, its announcement
// and its record are checked apart.
TEST(CustomizationServiceTest, UnlockingPaysOnceAndStoresOnlyWhatThePaymentDecided) {
    {
        SCOPED_TRACE("coins");
        WardrobeTestBed bed;
        *bed.shops->balance = 50;
        bed.Start();
        EXPECT_EQ(bed.Run(bed.service->TryUnlockItem(bed.items.coinHat)), true);
        // The price of 50 took the whole balance of 50.
        EXPECT_EQ(*bed.shops->balance, 0);
        ASSERT_EQ(bed.shops->prices.size(), 1u);
        EXPECT_EQ(bed.shops->prices[0], (ShopPrice{ShopPrice::Type::Coins, 50}));
        EXPECT_EQ(bed.shops->placements, Strings{"customization"});
        EXPECT_EQ(bed.journal, Strings{"unlocked hat_coins"});
        EXPECT_EQ(bed.StoredOwned("hat_coins"), 1);
        EXPECT_TRUE(bed.service->IsItemOwned(*bed.items.coinHat));
        EXPECT_FALSE(bed.service->CurrentProfile().IsSelected(bed.items.coinHat.get())) << "the caller dresses it";
        // Owned now: a second press answers at once and pays nothing.
        EXPECT_EQ(bed.Run(bed.service->TryUnlockItem(bed.items.coinHat)), true);
        EXPECT_EQ(bed.Run(bed.service->TryUnlockItem(bed.items.freeHat)), true);
        EXPECT_EQ(bed.shops->prices.size(), 1u);
        // The free hat is owned through its access type, so answering true for it writes no flag.
        EXPECT_EQ(bed.StoredOwned("hat_free"), -1);
    }
    {
        SCOPED_TRACE("an advert not watched to its end");
        WardrobeTestBed bed;
        bed.shops->adWatched = false;
        bed.Start();
        EXPECT_EQ(bed.Run(bed.service->TryUnlockItem(bed.items.adHat)), false);
        ASSERT_EQ(bed.shops->prices.size(), 1u);
        EXPECT_EQ(bed.shops->prices[0], (ShopPrice{ShopPrice::Type::Ads, 0}));
        EXPECT_TRUE(bed.journal.empty());
        // A failed payment leaves a stored 0, as opposed to -1 for an item that was not tried.
        EXPECT_EQ(bed.StoredOwned("hat_ads"), 0);
        // A failed advert takes back nothing the player already has.
        bed.service->ForceUnlock(bed.items.coinHat, false);
        // The advert is still set to fail, and the hat already carries a flag of 1. The answer is
        // false for this advert, but the flag must not drop to 0.
        EXPECT_EQ(bed.Run(bed.service->ForceUnlockWithAd(bed.items.coinHat)), false);
        EXPECT_EQ(bed.StoredOwned("hat_coins"), 1);
        EXPECT_TRUE(bed.analytics->events.empty());
    }
    {
        SCOPED_TRACE("two quick presses");
        WardrobeTestBed bed;
        *bed.shops->balance = 120;
        // Payments now stay open until Finish, which leaves time for the second press to arrive
        // during the first.
        bed.shops->hold = true;
        bed.Start();
        auto first = bed.Begin(bed.service->TryUnlockItem(bed.items.coinHat));
        auto second = bed.Begin(bed.service->TryUnlockItem(bed.items.coinHat));
        // Gives both tasks time to run up to their waits before the payments are counted.
        bed.bed.app.Frames(2);
        EXPECT_EQ(bed.shops->prices.size(), 1u) << "the second awaits the first payment";
        EXPECT_FALSE(first->has_value());
        // Settle takes 50 from the 120 coins and answers true; Finish passes that answer to the
        // waiting payment, and both presses wake from it.
        bed.shops->Finish(bed.shops->Settle(bed.shops->prices[0]));
        bed.bed.app.Frames(2);
        // Comparing the optional with true checks two things at once: that the task has ended and
        // that it ended in success.
        EXPECT_EQ(*first, true);
        EXPECT_EQ(*second, true);
        // 120 less one price of 50. A second charge would have left 20.
        EXPECT_EQ(*bed.shops->balance, 70);
        EXPECT_EQ(bed.journal, Strings{"unlocked hat_coins"});
        // Once one payment has ended, a new one may start: a failed one does not stick.
        auto again = bed.Begin(bed.service->TryUnlockItem(bed.items.pink));
        // Called with no frame in between, so Begin must already have run the task as far as the
        // shop: Finish takes the front of the queue and needs a payment there.
        bed.shops->Finish(false);
        bed.bed.app.Frames(2);
        EXPECT_EQ(*again, false);
        auto retry = bed.Begin(bed.service->TryUnlockItem(bed.items.pink));
        bed.bed.app.Frames(2);
        // One payment for the coin hat and two for the pink body. Had the failed task been kept,
        // the retry would have received its old answer and the count would stay at 2.
        EXPECT_EQ(bed.shops->prices.size(), 3u);
        bed.shops->Finish(true);
        bed.bed.app.Frames(2);
        EXPECT_EQ(*retry, true);
    }
}

TEST(CustomizationServiceTest, ALevelItemOpensTheLevelMapOnItsLevelInsteadOfPaying) {
    // Level 3 is below the hat's level and 5 is exactly on it. At 5 the hat already counts as
    // owned, and the call still opens the map and answers false.
    for (int level : {3, 5}) {
        SCOPED_TRACE(level);
        WardrobeTestBed bed;
        bed.experience->level = level;
        bed.Start();
        EXPECT_EQ(bed.Run(bed.service->TryUnlockItem(bed.items.levelHat)), false);
        // Stops the test on a missing map, since the next line dereferences it.
        ASSERT_NE(bed.OpenedMap(), nullptr);
        EXPECT_EQ(bed.OpenedMap()->targetLevel, 5);
        EXPECT_TRUE(bed.shops->prices.empty());
        // No flag at all, not even a 0, because no payment took place.
        EXPECT_EQ(bed.StoredOwned("hat_level"), -1);
    }
}

TEST(CustomizationServiceTest, AnAdvertUnlocksAnyItemWithItsShortNameReportedAndNoSignal) {
    WardrobeTestBed bed;
    bed.Start();
    // The balance is 0 and the hat costs 50, so the unlock can come from the advert alone.
    EXPECT_EQ(bed.Run(bed.service->ForceUnlockWithAd(bed.items.coinHat)), true);
    ASSERT_EQ(bed.shops->prices.size(), 1u);
    EXPECT_EQ(bed.shops->prices[0].type, ShopPrice::Type::Ads);
    EXPECT_EQ(bed.StoredOwned("hat_coins"), 1);
    EXPECT_TRUE(bed.service->IsItemOwned(*bed.items.coinHat));
    // The item is reported by its short name, which the bed's localization returns as the bare
    // key.
    EXPECT_EQ(bed.analytics->events,
              Strings{R"(customization/unlocked_premium_with_ad {"item":"customization.hat_coins.short"})"});
    EXPECT_TRUE(bed.journal.empty());

    // These two calls differ in the isNewItem flag, and the journal below shows that it alone
    // decides the announcement.
    bed.service->ForceUnlock(bed.items.pink, true);
    bed.service->ForceUnlock(bed.items.freeHat, false);
    EXPECT_EQ(bed.journal, Strings{"unlocked body_pink"}) << "only a new item is announced";
    // ForceUnlock writes the flag even for an item that is free anyway, which TryUnlockItem does
    // not do.
    EXPECT_EQ(bed.StoredOwned("hat_free"), 1);
}

TEST(CustomizationServiceTest, RemoteOverridesAndIgnoredChestsMergeIntoTheServicesOwnTables) {
    using Records = std::vector<CustomizationItemAccessConfig>;
    // The untouched table for comparison. Records are compared in order, so the checks also prove
    // that a replaced record keeps its place and a new one goes to the end.
    const Records asset = Testing::WardrobeItems::Access();
    {
        SCOPED_TRACE("no overrides, an ignored chest");
        // An empty list changes no record, and an unknown chest id is passed over without harm to
        // the known one beside it.
        WardrobeTestBed bed(nullptr, {{"customItemsAccessOverrides", nlohmann::ordered_json::array()},
                                      {"chestsToIgnore", {"chest_pair", "no_such_chest"}}});
        bed.Start();
        EXPECT_EQ(bed.service->ActualAccessSetConfig(), asset);
        EXPECT_TRUE(bed.service->ChestsSetConfig().empty());
        // The chest holds hat_ads and nose_chest, so six of the eight items are left, in their old
        // order.
        EXPECT_EQ(Ids(bed.service->ActualItemsSetConfig()),
                  (Strings{"body_blue", "body_pink", "hat_free", "hat_coins", "hat_premium", "hat_level"}));
        // The access record of nose_chest is still in the table and says Free, but the item itself
        // is gone, so a lookup by id finds nothing to own.
        EXPECT_FALSE(bed.service->IsItemOwned("nose_chest")) << "gone before any lookup";
        EXPECT_EQ(Ids(bed.service->GetUnwatchedItemsForCustomizationType(CustomizationType::Nose)), Strings{});
        auto asSet = bed.bed.Container().Resolve<Quorbeline::View::Customization::CustomizationItemsSet>();
        EXPECT_EQ(asSet->Items().size(), 8u) << "the asset itself stays whole";
    }
    {
        SCOPED_TRACE("replace and append");
        // The new id is listed before the known one on purpose: hat_free must still be replaced at
        // its old place, and hat_new must still land at the end.
        WardrobeTestBed bed(nullptr, {{"customItemsAccessOverrides",
                                       nlohmann::ordered_json::parse(R"([{"id":"hat_new","accessType":1,"amount":0},
                                           {"id":"hat_free","accessType":2,"amount":10}])")}});
        bed.Start();
        Records expected = asset;
        expected[2] = {"hat_free", AccessType::Coins, 10};
        expected.push_back({"hat_new", AccessType::Ads, 0});
        EXPECT_EQ(bed.service->ActualAccessSetConfig(), expected);
        // The hat now costs 10 coins and has no stored flag, so it is no longer owned.
        EXPECT_FALSE(bed.service->IsItemOwned(*bed.items.freeHat));
        EXPECT_EQ(bed.service->ChestsSetConfig().size(), 1u);
    }
    {
        SCOPED_TRACE("overrides broken halfway: nothing merged, no chest read");
        // The value is a text cut off in the middle of a record. The parse fails before the table
        // is touched, and the chest list after it is not applied either.
        WardrobeTestBed bed(nullptr, {{"customItemsAccessOverrides", R"([{"id":"hat_free","accessType":2,)"},
                                      {"chestsToIgnore", {"chest_pair"}}});
        bed.Start();
        EXPECT_EQ(bed.service->ActualAccessSetConfig(), asset);
        EXPECT_EQ(bed.service->ChestsSetConfig().size(), 1u);
    }
    {
        SCOPED_TRACE("chests broken halfway: the merge done so far stays");
        // Here the overrides are whole and the chest list is cut off. The overrides are handled
        // first, so their result stays while the chests remain as in the asset.
        WardrobeTestBed bed(nullptr, {{"customItemsAccessOverrides",
                                       nlohmann::ordered_json::parse(R"([{"id":"hat_free","accessType":3,"amount":0}])")},
                                      {"chestsToIgnore", R"(["chest_pair",)"}});
        bed.Start();
        EXPECT_EQ(bed.service->ActualAccessSetConfig()[2], (CustomizationItemAccessConfig{"hat_free", AccessType::Premium, 0}));
        EXPECT_EQ(bed.service->ChestsSetConfig().size(), 1u);
        // The hat belongs to the chest that could not be ignored, so it must still be found.
        EXPECT_NE(bed.service->FindActualItem("hat_ads"), nullptr);
    }
    {
        SCOPED_TRACE("repeated ids and bad records");
        // Of the eight records two take effect: hat_ads at 10 coins and hat_extra as Free. The
        // later records of those ids lose to the first, and the others fail on an unknown access
        // type, a negative amount, an id that is no text, and an entry that is no object.
        WardrobeTestBed bed(nullptr, {{"customItemsAccessOverrides", nlohmann::ordered_json::parse(R"([
            {"id":"hat_ads","accessType":2,"amount":10},
            {"id":"hat_ads","accessType":0,"amount":0},
            {"id":"hat_coins","accessType":9,"amount":1},
            {"id":"hat_premium","accessType":2,"amount":-5},
            {"id":7,"accessType":0},
            "hat_free",
            {"id":"hat_extra","accessType":0,"amount":0},
            {"id":"hat_extra","accessType":2,"amount":5}])")}});
        *bed.shops->balance = 10;
        bed.Start();
        Records expected = asset;
        // Place 4 of the asset's table is hat_ads; hat_extra becomes the ninth record.
        expected[4] = {"hat_ads", AccessType::Coins, 10};
        expected.push_back({"hat_extra", AccessType::Free, 0});
        EXPECT_EQ(bed.service->ActualAccessSetConfig(), expected) << "the first of an id holds, bad ones are skipped";
        // Every lookup still answers.
        EXPECT_TRUE(bed.service->CanBeBought(*bed.items.adHat, true));
        EXPECT_TRUE(bed.service->TrySelectItem(bed.items.premiumHat));
    }
}

// Follows one bed through a series of changes, so later checks build on earlier ones; the journal
// at the end covers the whole run.
TEST(CustomizationServiceTest, AccessChangesAndUndressingKeepToTheirSlot) {
    WardrobeTestBed bed;
    bed.Start();
    bed.service->ChangeItemAccessType("hat_coins", AccessType::Free);
    // The old price of 50 stays in the record although the type is now Free.
    EXPECT_EQ(bed.service->TryGetItemAccessById("hat_coins"), (CustomizationItemAccessConfig{"hat_coins", AccessType::Free, 50}));
    EXPECT_TRUE(bed.service->TrySelectItem(bed.items.coinHat));
    // An unknown id is ignored; the size check below would show a record added for it.
    bed.service->ChangeItemAccessType("no_such_item", AccessType::Free);
    EXPECT_EQ(bed.service->ActualAccessSetConfig().size(), Testing::WardrobeItems::Access().size());

    // The coin hat is on, while the default profile has no hat.
    EXPECT_FALSE(bed.service->IsDefaultItemSetForType(CustomizationType::Hat));
    EXPECT_TRUE(bed.service->TrySelectItem(bed.items.premiumHat));
    EXPECT_EQ(bed.store->GetString("CUSTOMIZATION_PROFILE/HAT"), "hat_premium");
    bed.service->RemoveItem(CustomizationType::Hat);
    EXPECT_EQ(bed.service->CurrentProfile().hat, nullptr) << "the default profile has no hat";
    // The key must exist after the removal, so that a restart can tell a hat taken off from a slot
    // that was not saved. The fallback text in the next line would show up if it were missing.
    EXPECT_TRUE(bed.store->HasKey("CUSTOMIZATION_PROFILE/HAT"));
    EXPECT_EQ(bed.store->GetString("CUSTOMIZATION_PROFILE/HAT", "?"), "");
    EXPECT_TRUE(bed.service->IsDefaultItemSetForType(CustomizationType::Hat));
    bed.service->RemoveItem(CustomizationType::Hat);  // an empty slot: nothing to do
    EXPECT_FALSE(bed.service->IsDefaultItemSetForType(CustomizationType::Stickers));

    // The pink body costs 30 and the balance is 0, so it has to be given before it can be dressed.
    // Passing false keeps the unlock out of the journal.
    bed.service->ForceUnlock(bed.items.pink, false);
    EXPECT_TRUE(bed.service->TrySelectItem(bed.items.pink));
    // Unlike the hat, the body slot has a default, so the blue body returns and its id is saved.
    bed.service->RemoveItem(bed.items.pink);
    EXPECT_EQ(bed.service->CurrentProfile().body, bed.items.blue);
    EXPECT_EQ(bed.store->GetString("CUSTOMIZATION_PROFILE/BODY"), "body_blue");
    EXPECT_EQ(bed.journal, (Strings{"dressed hat_coins", "dressed hat_premium", "dressed body_pink"}))
        << "undressing fires nothing";
}

// The balance starts at 0, so badges can come from new marks alone until the last step raises it.
TEST(CustomizationServiceTest, NewItemMarksLightBadgesUntilLookedAt) {
    WardrobeTestBed bed;
    bed.Start();
    // Selected once, never new again.
    EXPECT_TRUE(bed.service->TrySelectItem(bed.items.freeHat));
    // Dressing already recorded the hat as looked at, and a later mark does not undo that.
    bed.service->MarkUnwatchedItem("hat_free");
    EXPECT_TRUE(bed.service->IsItemWatched("hat_free"));

    // A level reward arrives new; dressing it announces it while it still reads new, then marks it looked at.
    bed.experience->level = 5;
    // The mark is set separately from the unlock: the item must be marked for the badge and the
    // list, while ForceUnlock stores the flag and announces it.
    bed.service->MarkUnwatchedItem("hat_level");
    bed.service->ForceUnlock(bed.items.levelHat, true);
    EXPECT_EQ(Ids(bed.service->GetUnwatchedItemsForCustomizationType(CustomizationType::Hat)), Strings{"hat_level"});
    EXPECT_TRUE(bed.service->ShouldShowBadgeForType(CustomizationType::Hat));
    EXPECT_TRUE(bed.service->TrySelectItem(bed.items.levelHat));
    // The bed adds the (new) ending by asking IsItemWatched while the signal is being handled. It
    // therefore proves the order: signal first, then the mark is cleared. The free hat had no mark
    // and gets no ending.
    EXPECT_EQ(bed.journal, (Strings{"dressed hat_free", "unlocked hat_level", "dressed hat_level (new)"}));
    EXPECT_TRUE(bed.service->IsItemWatched("hat_level"));

    // Nothing new and no coins: the advert hat alone lights no category badge, until it is marked new.
    EXPECT_FALSE(bed.service->ShouldShowBadgeForType(CustomizationType::Hat));
    // The pink body costs 30 and there are no coins; the blue one is already owned.
    EXPECT_FALSE(bed.service->ShouldShowBadgeForType(CustomizationType::Body));
    bed.service->MarkUnwatchedItem("hat_ads");
    EXPECT_TRUE(bed.service->ShouldShowBadgeForType(CustomizationType::Hat));
    bed.service->MarkWatchedItem("hat_ads");
    EXPECT_FALSE(bed.service->ShouldShowBadgeForType(CustomizationType::Hat));
    // A coin item within reach lights it.
    *bed.shops->balance = 30;
    // A balance of 30 just meets the price of the pink body, without any new mark.
    EXPECT_TRUE(bed.service->ShouldShowBadgeForType(CustomizationType::Body));
    // The item set has no body pattern, so there is nothing to light the badge for.
    EXPECT_FALSE(bed.service->ShouldShowBadgeForType(CustomizationType::BodyPattern));
}

TEST(CustomizationServiceTest, ThePriorItemIsARandomNewItemElseABuyableOne) {
    WardrobeTestBed bed;
    *bed.shops->balance = 50;
    bed.Start();
    EXPECT_EQ(bed.service->GetPriorItem(true), nullptr) << "nothing new, whatever is for sale";
    std::set<std::string> picked;
    // Forty fixed seeds give repeatable picks and enough draws to meet both candidates.
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        engine::Random::Shared().Seed(seed);
        const Item item = bed.service->GetPriorItem(false);
        ASSERT_NE(item, nullptr);
        picked.insert(item->Id());
        // Puts the generator back to the same state, so the second pick must match the first.
        engine::Random::Shared().Seed(seed);
        EXPECT_EQ(bed.service->GetPriorItem(false), item) << "a seed repeats its pick";
    }
    // Their prices of 30 and 50 are both within the balance of 50.
    EXPECT_EQ(picked, (std::set<std::string>{"body_pink", "hat_coins"})) << "for coins, not owned, never an advert";

    bed.service->MarkUnwatchedItem("hat_ads");
    bed.service->MarkUnwatchedItem("nose_chest");
    picked.clear();
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        engine::Random::Shared().Seed(seed);
        // Dereferenced without a check, which is sound because two items are marked new. Both
        // forms of the call must now draw from those two, even though the coin items are still
        // within reach.
        picked.insert(bed.service->GetPriorItem(true)->Id());
        picked.insert(bed.service->GetPriorItem(false)->Id());
    }
    EXPECT_EQ(picked, (std::set<std::string>{"hat_ads", "nose_chest"}));

    *bed.shops->balance = 0;
    bed.service->MarkWatchedItem("hat_ads");
    bed.service->MarkWatchedItem("nose_chest");
    // With no marks left and no coins, there is no candidate of either kind.
    EXPECT_EQ(bed.service->GetPriorItem(false), nullptr);
}


// Four sessions on one saved game, in order. Each block reads what the ones before it saved.
TEST(CustomizationServiceTest, TheWardrobeOutlivesRestartsAndTheFirstSessionFixesTheBody) {
    engine::testing::StoreDir dir("customization");
    {
        // Session number 1 with a remote body: the one case in which the choice is made and
        // stored.
        WardrobeTestBed first(dir.Open(), {{"defaultBodyColor", "body_pink"}}, 1);
        first.Start();
        EXPECT_EQ(first.service->DefualtProfile().body, first.items.pink);
        EXPECT_EQ(first.service->CurrentProfile().body, first.items.pink);
        // The pink body costs 30 and the balance is 0, so it is owned because it was made the
        // default.
        EXPECT_TRUE(first.service->IsItemOwned(*first.items.pink));
        EXPECT_TRUE(first.journal.empty()) << "the default body is no news";
        EXPECT_EQ(first.store->GetString("CUSTOMIZATION_DEFAULT_BODY_COLOR"), "body_pink");
        EXPECT_TRUE(first.service->TrySelectItem(first.items.freeHat));
        // Written out before the next bed opens the same directory.
        ASSERT_TRUE(first.store->Save());
    }
    {
        // The remote value has changed to blue, but the session number is 2, so the stored choice
        // must win over it.
        WardrobeTestBed second(dir.Open(), {{"defaultBodyColor", "body_blue"}}, 2);
        second.Start();
        EXPECT_EQ(second.service->DefualtProfile().body, second.items.pink) << "the first session's choice holds";
        EXPECT_EQ(second.service->CurrentProfile().body, second.items.pink);
        EXPECT_EQ(second.service->CurrentProfile().hat, second.items.freeHat);
        ASSERT_TRUE(second.store->Save());
    }
    {
        // The saved free hat became a coin item: the slot shows its default, the saved id stays.
        WardrobeTestBed third(dir.Open(), {{"customItemsAccessOverrides",
                                            nlohmann::ordered_json::parse(R"([{"id":"hat_free","accessType":2,"amount":10}])")}},
                              3);
        third.Start();
        // The hat now costs 10 coins and was not bought, so it cannot be worn. The next check
        // shows that the saved choice is not overwritten at start.
        EXPECT_EQ(third.service->CurrentProfile().hat, nullptr);
        EXPECT_EQ(third.store->GetString("CUSTOMIZATION_PROFILE/HAT"), "hat_free");
        EXPECT_TRUE(third.service->TrySelectItem(third.items.premiumHat));
        // Replaces the saved hat with a removed slot, which the last session relies on.
        third.service->RemoveItem(CustomizationType::Hat);
        ASSERT_TRUE(third.store->Save());
    }
    {
        // Without overrides hat_free is free again. If the removal had not been saved over its id,
        // the hat would be back on.
        WardrobeTestBed fourth(dir.Open(), {}, 4);
        fourth.Start();
        EXPECT_EQ(fourth.service->CurrentProfile().hat, nullptr) << "a removed hat stays off";
        EXPECT_EQ(fourth.service->CurrentProfile().body, fourth.items.pink);
    }
}

TEST(CustomizationServiceTest, ADefaultBodyThatIsNoBodyIsRefusedAndTheAssetsBodyStays) {
    // One id belongs to a real item of another slot, the other to no item at all.
    for (const char* remote : {"hat_coins", "no_such_item"}) {
        SCOPED_TRACE(remote);
        WardrobeTestBed bed(nullptr, {{"defaultBodyColor", remote}}, 1);
        bed.Start();
        EXPECT_EQ(bed.service->DefualtProfile().body, bed.items.blue);
        EXPECT_EQ(bed.service->CurrentProfile().body, bed.items.blue);
        // For hat_coins this also shows that the refusal comes before the unlock, which would have
        // left a 1.
        EXPECT_EQ(bed.StoredOwned(remote), -1) << "nothing unlocked";
        EXPECT_EQ(bed.service->CurrentProfile().hat, nullptr);
    }
}

}  // namespace
}  // namespace Game::Services::Customization
