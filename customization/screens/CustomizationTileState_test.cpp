/*
 * Checks which control a slider tile shows and when its badge lights, by asking the two static
 * deciders about items of a started test wardrobe and about one hat unknown to a stub. The
 * expectations follow from the wardrobe's state, so items are dressed, unlocked or marked before
 * the deciders are asked. Each test builds its own wardrobe, which keeps balance, ownership and
 * marks from leaking into the next.
 */
#include "customization/screens/CustomizationTileState.h"

#include <gtest/gtest.h>

#include <string>

#include "customization/service/testing/WardrobeTestBed.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {
namespace {

using Game::Services::Customization::CustomizationType;
using Game::Services::Customization::ICustomizationService;
using Game::Services::Customization::Testing::WardrobeItems;
using Game::Services::Customization::Testing::WardrobeTestBed;
namespace Generic = Game::Quorbeline::View::Customization::Configs::Generic;
using enum CustomizationTileView;

// The wardrobe of a newcomer at level 1 who has dressed the free hat and won the pink body.
TEST(CustomizationTileStateTest, TheViewFollowsWornOwnedAndAccess) {
    WardrobeTestBed bed;
    bed.Start();
    const auto& items = bed.items;
    ASSERT_TRUE(bed.service->TrySelectItem(items.freeHat));
    // False keeps the unlock from being announced as new. The body becomes owned but is not put
    // on, which is what the second row needs.
    bed.service->ForceUnlock(items.pink, false);
    struct Case {
        const char* what;
        ICustomizationService::Item item;
        CustomizationType type;
        CustomizationTileView view;
        bool overlay;
        int level;
        int price;
    };
    // The 5 of the lock row is the reward's index plus one, as IsItemLockedByLevel counts levels.
    // The two empty tiles differ only by slot: the hat slot holds freeHat, so its empty tile
    // offers Select, while nothing is worn on the nose, so that one is Selected.
    const Case cases[] = {
        {"worn", items.freeHat, CustomizationType::Hat, Selected, false, 0, 0},
        {"owned, not worn", items.pink, CustomizationType::Body, Select, false, 0, 0},
        {"owned premium", items.premiumHat, CustomizationType::Hat, Select, false, 0, 0},
        {"coins", items.coinHat, CustomizationType::Hat, Coin, false, 0, 50},
        {"advert", items.adHat, CustomizationType::Hat, Ad, false, 0, 0},
        {"free, of an unreached level", items.levelHat, CustomizationType::Hat, Lock, true, 5, 0},
        {"the empty tile while a hat is worn", nullptr, CustomizationType::Hat, Select, false, 0, 0},
        {"the empty tile of an empty slot", nullptr, CustomizationType::Nose, Selected, false, 0, 0},
    };
    for (const Case& c : cases) {
        const CustomizationTileState state = CustomizationTileState::Choose(*bed.service, c.item, c.type);
        EXPECT_EQ(state.view, c.view) << c.what;
        EXPECT_EQ(state.overlay, c.overlay) << c.what;
        EXPECT_EQ(state.level, c.level) << c.what;
        EXPECT_EQ(state.price, c.price) << c.what;
    }
}

// Knows one hat, with no access record and no level.
class RecordlessWardrobe final : public ICustomizationService {
public:
    // These three are all the stub answers itself; the interface's default bodies answer the rest.
    void Bootstrap() override {}
    bool ShouldShowBadgeForType(CustomizationType) const override { return false; }
    Item GetPriorItem(bool) const override { return nullptr; }
};

TEST(CustomizationTileStateTest, AnItemWithoutAnAccessRecordCountsAsFreeAndShowsItsLock) {
    RecordlessWardrobe wardrobe;
    const auto hat = WardrobeItems::Make<Generic::HatConfig>("hat_unknown");
    const CustomizationTileState state = CustomizationTileState::Choose(wardrobe, hat, CustomizationType::Hat);
    EXPECT_EQ(state.view, Lock);
    EXPECT_TRUE(state.overlay);
    EXPECT_EQ(state.level, 0);
}

TEST(CustomizationTileStateTest, AnUnownedAdvertItemLightsItsTileButNotItsCategory) {
    WardrobeTestBed bed;
    bed.Start();
    const auto& items = bed.items;
    // Rules out a new-item mark, so the lit badge below can come only from the advert access.
    ASSERT_TRUE(bed.service->IsItemWatched("hat_ads"));
    EXPECT_TRUE(CustomizationTileState::ShouldShowTileBadge(*bed.service, items.adHat));
    EXPECT_FALSE(bed.service->ShouldShowBadgeForType(CustomizationType::Hat)) << "no coins for the coin hat";
    EXPECT_FALSE(CustomizationTileState::ShouldShowTileBadge(*bed.service, items.coinHat)) << "not affordable";
    EXPECT_FALSE(CustomizationTileState::ShouldShowTileBadge(*bed.service, items.freeHat)) << "owned, looked at";
    EXPECT_FALSE(CustomizationTileState::ShouldShowTileBadge(*bed.service, nullptr)) << "the empty tile";

    // Takes effect because hat_premium has no mark yet: MarkUnwatchedItem leaves an existing entry
    // alone.
    bed.service->MarkUnwatchedItem("hat_premium");
    EXPECT_TRUE(CustomizationTileState::ShouldShowTileBadge(*bed.service, items.premiumHat)) << "new, though owned";
    *bed.shops->balance = 100;
    // The price of 50 now fits the balance of 100.
    EXPECT_TRUE(CustomizationTileState::ShouldShowTileBadge(*bed.service, items.coinHat)) << "affordable now";
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::Customization
