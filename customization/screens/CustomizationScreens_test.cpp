/*
 * Drives the customization tab, the items screen, the chest screens and their small widgets
 * through a test bed and checks what ends up worn, previewed, tracked, charged and shown. Each
 * test builds its own bed, so profile, balance and event lists start fresh. A typical test opens a
 * screen, presses a tile or its control, lets the app run some frames or seconds so navigation and
 * tweens can move on, and then compares the bed's recorded lists. Payments and adverts can be held
 * open and settled by hand, which lets a test act while one is still running. Chest tests use a
 * bed extended with two more chests.
 */
#include "customization/screens/CustomizationItemsScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "customization/preview/CustomizationPreviewService.h"
#include "customization/screens/CustomizationChests.h"
#include "customization/screens/CustomizationScreen.h"
#include "customization/screens/CustomizationScreensPrefabs.h"
#include "customization/screens/testing/CustomizationScreensTestBed.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/async/CompletionSource.h"
#include "engine/di/ObjectInjection.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {
namespace {

using Game::Services::Customization::CustomizationType;
using Game::Services::Customization::ICustomizationPreviewService;
using Game::Services::Customization::ICustomizationService;
using Testing::CountingAds;
using Testing::Events;
using Testing::ScreensBed;

// A null view gives false, since a dynamic_cast of a null pointer is null. A tile that shows no
// view therefore fails the expectation instead of crashing the test.
template <class TView>
bool Is(CustomizationSliderBaseView* view) {
    return dynamic_cast<TView*>(view) != nullptr;
}

TEST(CustomizationScreensTest, ACategoryButtonOpensOneItemsScreenThatOwesAnInterstitial) {
    ScreensBed bed;
    auto* tab = bed.screens->Push<CustomizationScreen>();
    // The interstitial and the face scene are requested as a result of showing the tab, so the app
    // needs time to run before either can be observed.
    bed.bed.app.Seconds(1);
    EXPECT_EQ(bed.ads->interstitials, Events{"customizationScreenShown"});
    EXPECT_TRUE(bed.scenes->IsLoaded("CustomizationFace"));
    CustomizationToolButton* hat = nullptr;
    for (const auto& ref : tab->CustomizationToolButtons())
        if (ref.Get()->CustomizationType() == CustomizationType::Hat) hat = ref.Get();
    ASSERT_NE(hat, nullptr);
    // Both presses arrive before another frame runs, so the second one reaches the tab while the
    // first navigation is still under way. The single tracked event below shows that it was
    // dropped.
    hat->ButtonComponent()->OnClick().Invoke();
    hat->ButtonComponent()->OnClick().Invoke();
    bed.bed.app.Frames(3);
    EXPECT_EQ(bed.ScreenEvents(), Events{"customization_screen/category_select {\"category\":\"Hat\"}"})
        << "a double tap opens one screen";
    ASSERT_NE(bed.Items(), nullptr);
    EXPECT_EQ(bed.Items()->Type(), CustomizationType::Hat);
    // The flag travels with the opened screen and is paid out when it closes, which is why the
    // interstitial list grows by exactly one entry after HandleClosePress.
    EXPECT_TRUE(bed.Items()->InterOnClose());
    bed.Items()->HandleClosePress();
    bed.bed.app.Frames(3);
    EXPECT_EQ(bed.screens->GetCurrent(), tab);
    EXPECT_EQ(bed.ads->interstitials, (Events{"customizationScreenShown", "customizationScreenCategoryClose"}));
}

// Separates trying on from wearing: a press on the tile changes the preview profile, while the
// worn profile, the saved key and the shop stay as they were.
TEST(CustomizationScreensTest, TheHatRowStartsWithTheEmptyTileAndATapOnlyTriesOn) {
    ScreensBed bed;
    CustomizationItemsScreen* screen = bed.OpenItems(CustomizationType::Hat);
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> row;
    // The empty tile carries a null config, so it is written as "(none)" to keep its place in the
    // comparison. The other ids are expected in alphabetical order behind it.
    for (const auto& ref : screen->Slider()->ItemsList())
        row.push_back(ref.Get()->Config() ? ref.Get()->Config()->Id() : "(none)");
    EXPECT_EQ(row, (std::vector<std::string>{"(none)", "hat_ads", "hat_coins", "hat_free", "hat_level", "hat_premium"}));
    // Null stands for the empty tile in the bed's lookups. With no hat worn, that tile counts as
    // the current choice and shows its text in place of a picture.
    EXPECT_TRUE(Is<CustomizationSliderSelectedView>(bed.View(nullptr))) << "no hat worn";
    EXPECT_TRUE(bed.Tile(nullptr)->itemDefaultText.Get()->ActiveSelf());
    EXPECT_FALSE(bed.Tile(nullptr)->itemImage.Get()->GetGameObject()->ActiveSelf());

    bed.Press(bed.items.coinHat);
    // These three checks go together: the pet wears the hat in the preview, the service's profile
    // has no hat, and nothing was written to the store.
    EXPECT_EQ(bed.preview->CurrentPreviewProfile().hat, bed.items.coinHat);
    EXPECT_EQ(bed.service->CurrentProfile().hat, nullptr);
    EXPECT_FALSE(bed.store->HasKey("CUSTOMIZATION_PROFILE/HAT"));
    // The highlight follows the preview and not the worn profile, so it leaves the empty tile
    // although the player still wears no hat.
    EXPECT_TRUE(bed.Tile(bed.items.coinHat)->ViewHandler()->IsMarkedSelected());
    EXPECT_FALSE(bed.Tile(nullptr)->ViewHandler()->IsMarkedSelected());
    EXPECT_TRUE(bed.shops->prices.empty());
}

TEST(CustomizationScreensTest, BuyingWithCoinsDressesTheHatAndRefreshesEveryTile) {
    ScreensBed bed;
    *bed.shops->balance = 100;
    // With hold set, the payment stays open until Finish is called, which leaves room for a second
    // press while the first is unsettled.
    bed.shops->hold = true;
    bed.OpenItems(CustomizationType::Hat);
    ASSERT_TRUE(Is<CustomizationSliderCoinView>(bed.View(bed.items.coinHat)));
    // Dereferencing the cast relies on the ASSERT one line up, which stops the test if the tile
    // shows another view. The price of 50 fits the balance of 100 set at the start.
    EXPECT_EQ(dynamic_cast<CustomizationSliderCoinView*>(bed.View(bed.items.coinHat))->priceText.Get()->GetText(), "50");
    bed.PressControl(bed.items.coinHat);
    bed.PressControl(bed.items.coinHat);
    // The paid view keeps a flag from the press until the payment settles, so the second press
    // neither reaches the shop nor tracks another event.
    EXPECT_EQ(bed.shops->prices.size(), 1u) << "a press while paying is ignored";
    // Settling the payment resumes the waiting coroutine, which tracks the second event, selects
    // the hat and asks for a refresh. The frames after it give that chain time to finish.
    bed.shops->Finish(true);
    bed.bed.app.Frames(2);
    EXPECT_EQ(bed.ScreenEvents(), (Events{"customization_screen/coins_item_press {\"item_id\":\"hat_coins\"}",
                                          "customization_screen/coins_item_select {\"item_id\":\"hat_coins\"}"}));
    EXPECT_EQ(bed.service->CurrentProfile().hat, bed.items.coinHat);
    EXPECT_TRUE(Is<CustomizationSliderSelectedView>(bed.View(bed.items.coinHat)));
    // The purchase was made on one tile, yet the view of the empty tile changes too. It went from
    // selected to selectable because the refresh covers the whole row.
    EXPECT_TRUE(Is<CustomizationSliderSelectView>(bed.View(nullptr))) << "the empty tile can take the hat off";
    EXPECT_TRUE(Is<CustomizationSliderSelectView>(bed.View(bed.items.freeHat)));

    // The empty tile's select takes the hat off again.
    bed.PressControl(nullptr);
    // A null config takes the removal branch instead of selecting an item, and the preview slot
    // falls back to the default profile, which has no hat.
    EXPECT_EQ(bed.service->CurrentProfile().hat, nullptr);
    EXPECT_EQ(bed.preview->CurrentPreviewProfile().hat, nullptr);
    EXPECT_TRUE(Is<CustomizationSliderSelectedView>(bed.View(nullptr)));
}

// A payment can fail by coins or by advert, and both have to end the same way: the shop was asked
// once, the press was tracked, and the hat is neither owned nor worn.
TEST(CustomizationScreensTest, AFailedPaymentDressesNothing) {
    struct Case {
        const char* what;
        bool coins;
        // Holds the complete expected list, so it also proves that the event for a finished
        // purchase was not sent.
        Events events;
    };
    const Case cases[] = {
        {"short of coins", true, {"customization_screen/coins_item_press {\"item_id\":\"hat_coins\"}"}},
        {"an advert closed early", false, {"customization_screen/ad_item_press {\"item_id\":\"hat_ads\"}"}},
    };
    for (const Case& c : cases) {
        // A bed per case keeps the shop calls and events of the first case out of the counts of
        // the second.
        ScreensBed bed;
        // This only matters to the advert case. The coin case fails because the test never raises
        // the balance, unlike the purchase test, which sets it to 100.
        bed.shops->adWatched = false;
        bed.OpenItems(CustomizationType::Hat);
        const auto& item = c.coins ? bed.items.coinHat : bed.items.adHat;
        bed.PressControl(item);
        EXPECT_EQ(bed.shops->prices.size(), 1u) << c.what << ": the shop's flow ran";
        EXPECT_EQ(bed.ScreenEvents(), c.events) << c.what;
        EXPECT_EQ(bed.service->CurrentProfile().hat, nullptr) << c.what;
        EXPECT_FALSE(bed.service->IsItemOwned(*item)) << c.what;
    }
}

// The payment is not held here, so the whole path from press to worn hat completes: two events in
// order, then the tile switches from the advert view to the selected one.
TEST(CustomizationScreensTest, AWatchedAdvertUnlocksAndDressesTheHat) {
    ScreensBed bed;
    bed.OpenItems(CustomizationType::Hat);
    ASSERT_TRUE(Is<CustomizationSliderAdView>(bed.View(bed.items.adHat)));
    bed.PressControl(bed.items.adHat);
    EXPECT_EQ(bed.ScreenEvents(), (Events{"customization_screen/ad_item_press {\"item_id\":\"hat_ads\"}",
                                          "customization_screen/ad_item_opened {\"item_id\":\"hat_ads\"}"}));
    EXPECT_EQ(bed.service->CurrentProfile().hat, bed.items.adHat);
    EXPECT_TRUE(Is<CustomizationSliderSelectedView>(bed.View(bed.items.adHat)));
}

// Ownership and dressing part ways when the screen closes during a payment. The service finishes
// the unlock by itself, but selecting the hat is done on behalf of the view, and that view no
// longer exists.
TEST(CustomizationScreensTest, ATileGoneWhileItsPaymentRunsIsNotTouched) {
    ScreensBed bed;
    *bed.shops->balance = 100;
    bed.shops->hold = true;
    bed.OpenItems(CustomizationType::Hat);
    bed.PressControl(bed.items.coinHat);
    bed.Items()->HandleClosePress();
    bed.bed.app.Frames(3);
    // Confirms that the screen is really gone before the payment settles. Otherwise the test would
    // only repeat the ordinary purchase.
    ASSERT_EQ(bed.Items(), nullptr);
    bed.shops->Finish(true);
    bed.bed.app.Frames(2);
    EXPECT_TRUE(bed.service->IsItemOwned(*bed.items.coinHat)) << "the service still records the payment";
    EXPECT_EQ(bed.service->CurrentProfile().hat, nullptr);
}

// A level-locked item can be tried on but not bought. The press previews it and raises the banner,
// and the banner's button is what leads to the map.
TEST(CustomizationScreensTest, ALevelItemBringsInTheBannerWhoseButtonOpensTheMapAtItsLevel) {
    ScreensBed bed;
    bed.OpenItems(CustomizationType::Hat);
    ASSERT_TRUE(Is<CustomizationSliderLockView>(bed.View(bed.items.levelHat)));
    bed.Press(bed.items.levelHat);
    // The banner appears through a tween that advances with app time, so the test lets 0.3 seconds
    // pass before looking at it.
    bed.bed.app.Seconds(0.3);
    EXPECT_EQ(bed.ScreenEvents(), Events{"customization_screen/level_locked_item_press {\"item_id\":\"hat_level\"}"});
    EXPECT_EQ(bed.preview->CurrentPreviewProfile().hat, bed.items.levelHat);
    CustomizationRoadmapBanner* banner = bed.Items()->Slider()->customizationRoadmapBanner.Get();
    ASSERT_TRUE(banner->GetGameObject()->ActiveSelf());
    // The number on the banner and the target of the opened map must agree: both come out as 5,
    // the level that locks this hat.
    EXPECT_EQ(banner->levelNumber.Get()->GetText(), "5");
    banner->goToRoadmapButton.Get()->OnClick().Invoke();
    bed.bed.app.Frames(3);
    ASSERT_NE(bed.OpenedMap(), nullptr);
    EXPECT_EQ(bed.OpenedMap()->targetLevel, 5);
}

TEST(CustomizationScreensTest, AnotherTileHidesTheBanner) {
    ScreensBed bed;
    bed.OpenItems(CustomizationType::Hat);
    bed.Press(bed.items.levelHat);
    bed.bed.app.Seconds(0.3);
    bed.Press(bed.items.freeHat);
    // Hiding fades the banner first and deactivates its object only when the fade ends, so a check
    // straight after the press would still find it active.
    bed.bed.app.Seconds(0.3);
    EXPECT_FALSE(bed.Items()->Slider()->customizationRoadmapBanner.Get()->GetGameObject()->ActiveSelf());
}

// Moving from hats to eyes replaces the screen, and the interstitial owed on closing moves along
// with it. It must be shown once at the final close and not at the switch.
TEST(CustomizationScreensTest, SwitchingCategoriesCarriesTheOneInterstitialToTheClose) {
    ScreensBed bed;
    CustomizationItemsScreen* hats = bed.OpenItems(CustomizationType::Hat);
    CustomizationToolButton* eyes = nullptr;
    for (const auto& ref : hats->radialButtonGroup.Get()->customizationToolButtons)
        if (ref.Get()->CustomizationType() == CustomizationType::Eyes) eyes = ref.Get();
    ASSERT_NE(eyes, nullptr);
    eyes->ButtonComponent()->OnClick().Invoke();
    eyes->ButtonComponent()->OnClick().Invoke();
    bed.bed.app.Frames(3);
    ASSERT_NE(bed.Items(), nullptr);
    EXPECT_EQ(bed.Items()->Type(), CustomizationType::Eyes);
    // The items screen was opened without the tab beneath it, so a size of 1 means that the eyes
    // screen took the place of the hats screen. A push would give 2.
    EXPECT_EQ(bed.screens->GetStackSize(), 1);
    EXPECT_TRUE(bed.ads->interstitials.empty()) << "none on the switch";
    // The first close press may already destroy the screen, so a Ref is kept and asked again
    // before the second press. A raw pointer could dangle there.
    engine::Ref<CustomizationItemsScreen> eyesScreen(bed.Items());
    eyesScreen.Get()->HandleClosePress();
    if (CustomizationItemsScreen* still = eyesScreen.Get()) still->HandleClosePress();
    bed.bed.app.Frames(3);
    // One entry covers both rules at once: the switch added none, and the second close press did
    // not add another.
    EXPECT_EQ(bed.ads->interstitials, Events{"customizationScreenCategoryClose"});
    EXPECT_EQ(bed.ScreenEvents(), Events{"customization_screen/category_select {\"category\":\"Eyes\"}"});
}

// Preview mode opens with a given item already on the pet and leaves out the parts meant for
// browsing. Closing it must restore the worn look and show no advert.
TEST(CustomizationScreensTest, PreviewModeTriesTheItemOnWithoutRingShortcutBannerOrInterstitial) {
    ScreensBed bed;
    // The bed hands out the hat as a pointer to const, while the screen's opening parameter takes
    // a non-const one, hence the cast. The test itself does not change the config.
    std::shared_ptr<CustomizationItemsScreen::ItemConfig> levelHat =
        std::const_pointer_cast<Game::Quorbeline::View::Customization::Configs::Generic::HatConfig>(bed.items.levelHat);
    CustomizationItemsScreen* screen = bed.OpenItems(CustomizationType::Hat, true, levelHat);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->radialButtonGroup.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(screen->colorHandle.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(screen->HeaderSetup()->experienceBarEnabled);
    // No tile has been pressed yet, so the hat got into the preview by opening the screen alone.
    EXPECT_EQ(bed.preview->CurrentPreviewProfile().hat, bed.items.levelHat);
    bed.Press(bed.items.levelHat);
    bed.bed.app.Seconds(0.3);
    // The same press raises the banner in normal mode. Here the slider stops its refresh before
    // reaching the banner.
    EXPECT_FALSE(screen->Slider()->customizationRoadmapBanner.Get()->GetGameObject()->ActiveSelf());
    screen->HandleClosePress();
    bed.bed.app.Frames(3);
    EXPECT_TRUE(bed.ads->interstitials.empty());
    EXPECT_EQ(bed.preview->CurrentPreviewProfile().hat, nullptr) << "back to the dressed profile";
}

// The default body is placed at the front and also occurs in the list of bodies, so the row has to
// skip the second occurrence: body_blue appears once, followed by body_pink.
TEST(CustomizationScreensTest, TheBodyRowStartsWithTheDefaultBodyOnce) {
    ScreensBed bed;
    CustomizationItemsScreen* screen = bed.OpenItems(CustomizationType::Body);
    std::vector<std::string> row;
    for (const auto& ref : screen->Slider()->ItemsList()) row.push_back(ref.Get()->Config()->Id());
    EXPECT_EQ(row, (std::vector<std::string>{"body_blue", "body_pink"}));
}

// Measures the stagger on the last of seven children. Its growth must begin between 200 and 230
// ms, a window that contains 7 x 30 = 210 ms, and the whole task must end between 380 and 430 ms.
TEST(CustomizationScreensTest, TheRingGrowsChildByChildThirtyMillisecondsApart) {
    ScreensBed bed;
    engine::RectTransform* root = engine::RectTransform::Create("Ring", nullptr);
    auto* group = root->GetGameObject()->AddComponent<CustomizationRadialButtonGroup>();
    for (int i = 0; i < 7; ++i) engine::RectTransform::Create("Child" + std::to_string(i), root->GetTransform());
    bed.bed.app.Frame();
    auto done = std::make_shared<bool>(false);
    // The lambda captures nothing and takes its inputs as parameters, because the closure is a
    // temporary that dies at the end of this statement. Parameters are copied into the coroutine's
    // frame and survive the wait, whereas captures would dangle.
    [](engine::Task<> task, std::shared_ptr<bool> flag) -> engine::Task<> {
        co_await task;
        *flag = true;
    }(group->ShowComponents(), done).Forget();
    engine::Transform* last = root->GetTransform()->GetChild(6);
    // The children are shrunk as soon as the call is made, before any app time passes, so none is
    // seen at full size first.
    EXPECT_EQ(last->GetLocalScale().x, 0);
    // Steps of 10 ms are finer than the 30 ms stagger, so the time checks are not blurred by long
    // frames.
    const float step = 0.01f;
    bed.bed.app.Seconds(0.2, step);
    EXPECT_EQ(last->GetLocalScale().x, 0) << "not yet at 200 ms";
    bed.bed.app.Seconds(0.03, step);
    EXPECT_GT(last->GetLocalScale().x, 0) << "growing by 230 ms";
    bed.bed.app.Seconds(0.15, step);
    EXPECT_FALSE(*done) << "still waiting at 380 ms";
    bed.bed.app.Seconds(0.05, step);
    EXPECT_TRUE(*done) << "over by 430 ms";
    EXPECT_NEAR(last->GetLocalScale().x, 1, 1e-4);
    // The ring was created without a parent and belongs to no screen, so the test has to remove
    // it.
    engine::GameObject::Destroy(root->GetGameObject());
}

namespace Generic = Game::Quorbeline::View::Customization::Configs::Generic;

// Builds a chest whose profile holds the given items. An empty list is allowed and gives a chest
// with an empty profile, which is enough where only the number of chests matters.
std::shared_ptr<Generic::ChestConfig> MakeChest(const std::string& id, std::vector<ICustomizationService::Item> items) {
    auto chest = std::make_shared<Generic::ChestConfig>(id);
    Game::Quorbeline::View::Customization::CustomizationProfile profile;
    for (auto& item : items) profile.Set(item);
    chest->SetChestProfile(profile);
    return chest;
}

// Three chests: the bed's pair (the advert hat and the free nose), a coin set and a body set.
struct ChestsBed : ScreensBed {
    // The callback receives the bed's wardrobe while the base is being built, so the chests share
    // the very items the service knows. Their order gives the indices the tests use: chest_pair is
    // 0, chest_coins 1 and chest_bodies 2.
    ChestsBed()
        : ScreensBed([](const Game::Services::Customization::Testing::WardrobeItems& items) {
              return std::vector<ICustomizationService::Item>{MakeChest("chest_coins", {items.coinHat, items.pink}),
                                                              MakeChest("chest_bodies", {items.blue})};
          }) {}
    // An item that is not a chest becomes null in the cast. The frames let the push finish before
    // the current screen is read, so the returned pointer belongs to the new screen.
    CustomizationChestScreen* OpenChest(const ICustomizationService::Item& chest, ICustomizationService::Item preview = nullptr) {
        screens->Push<CustomizationChestScreen>(CustomizationChestScreen::GetContextDecorator(
            std::dynamic_pointer_cast<const ChestConfig>(chest), {}, std::move(preview)));
        bed.app.Frames(3);
        return Chest();
    }
    // Asks the navigator anew each time, because stepping to another chest replaces the screen.
    // The result is null when something other than a chest screen is on top.
    CustomizationChestScreen* Chest() const { return dynamic_cast<CustomizationChestScreen*>(screens->GetCurrent()); }
    // Needs a chest screen on top, as the pointer is used without a check.
    std::vector<std::string> Row() const {
        std::vector<std::string> ids;
        for (const auto& item : Chest()->RowItems()) ids.push_back(item->Id());
        return ids;
    }
    // A result of 0 from rfind with start 0 means that the event begins with the prefix, so the
    // events of other screens are left out.
    Events SetEvents() const {
        Events out;
        for (const std::string& e : analytics->events)
            if (e.rfind("customization_set/", 0) == 0) out.push_back(e);
        return out;
    }
};

// The expected arrows match left when the index is above 0 and right when index + 1 is below 3.
// For the unlisted chest, -1 + 1 = 0 is below 3, so only the right arrow works.
TEST(CustomizationChestsTest, TheArrowsOfferOnlyTheNeighboursThatExist) {
    struct Case {
        const char* what;
        int index;  // -1: a chest not in the list
        bool left, right;
    };
    const Case cases[] = {{"first", 0, false, true}, {"middle", 1, true, true}, {"last", 2, true, false},
                          {"not listed", -1, false, true}};
    for (const Case& c : cases) {
        ChestsBed bed;
        // The extra chest is built on the spot and never handed to the service, so looking it up
        // in the list finds nothing.
        const auto chest = c.index < 0 ? MakeChest("chest_elsewhere", {bed.items.freeHat})
                                       : bed.service->ChestsSetConfig()[static_cast<std::size_t>(c.index)];
        CustomizationChestScreen* screen = bed.OpenChest(chest);
        ASSERT_NE(screen, nullptr) << c.what;
        EXPECT_EQ(screen->ChestIndex(), c.index) << c.what;
        EXPECT_EQ(screen->leftArrowButton.Get()->GetInteractable(), c.left) << c.what;
        EXPECT_EQ(screen->rightArrowButton.Get()->GetInteractable(), c.right) << c.what;
    }
}

// A step swaps the chest screen for its neighbour without deepening the stack. The item the first
// screen was opened for belongs to that chest only and must not be carried over.
TEST(CustomizationChestsTest, SteppingReplacesTheScreenOnceAndDropsThePreviewItem) {
    ChestsBed bed;
    CustomizationChestScreen* first = bed.OpenChest(bed.items.chest, bed.items.chestNose);
    EXPECT_EQ(bed.Row(), (std::vector<std::string>{"nose_chest", "hat_ads"})) << "the preview item first";
    EXPECT_EQ(bed.preview->CurrentPreviewProfile(), bed.items.chest->ChestProfile()) << "the whole set on the pet";
    // After these presses the first screen is replaced, so the rest of the test goes through
    // bed.Chest() instead of the old pointer.
    first->rightArrowButton.Get()->OnClick().Invoke();
    first->rightArrowButton.Get()->OnClick().Invoke();
    bed.bed.app.Frames(3);
    ASSERT_NE(bed.Chest(), nullptr);
    EXPECT_EQ(bed.Chest()->Chest()->Id(), "chest_coins") << "one step for a double tap";
    EXPECT_EQ(bed.screens->GetStackSize(), 1);
    EXPECT_EQ(bed.Row(), (std::vector<std::string>{"body_pink", "hat_coins"})) << "by name, no preview item";
    EXPECT_EQ(bed.preview->CurrentPreviewProfile().hat, bed.items.coinHat);
    // One preview event for each opened chest, in order, which again shows that the double tap did
    // not open a third.
    EXPECT_EQ(bed.SetEvents(), (Events{"customization_set/preview {\"set_id\":\"chest_pair\"}",
                                       "customization_set/preview {\"set_id\":\"chest_coins\"}"}));
    bed.Chest()->HandleClosePress();
    bed.bed.app.Frames(3);
    EXPECT_EQ(bed.preview->CurrentPreviewProfile(), bed.service->CurrentProfile()) << "back to the player's look";
}

TEST(CustomizationChestsTest, TheSetTileOffersTheWholeSetOnlyWhenAllIsOwnedAndNotAllWorn) {
    ChestsBed bed;
    bed.OpenChest(bed.items.chest);
    CustomizationChestScreenSliderItem* set = bed.Chest()->chestScreenSlider.Get()->ChestItem();
    ASSERT_NE(set, nullptr);
    // Folds the three visibility flags into one string, so a single comparison also catches both
    // images showing at once or a button where none belongs.
    auto state = [&] {
        return std::string(set->chestImageBig.Get()->GetGameObject()->ActiveSelf() ? "big" : "") +
               (set->chestImageSmall.Get()->GetGameObject()->ActiveSelf() ? "small" : "") +
               (set->selectButton.Get()->GetGameObject()->ActiveSelf() ? "+select" : "");
    };
    EXPECT_EQ(state(), "big") << "the advert hat is not owned";
    // The nose of this set is already owned, so unlocking the hat completes it. The tile must
    // react while the screen stays open.
    bed.service->ForceUnlock(bed.items.adHat, false);
    bed.bed.app.Frame();
    EXPECT_EQ(state(), "small+select");
    set->selectButton.Get()->OnClick().Invoke();
    bed.bed.app.Frame();
    EXPECT_EQ(bed.service->CurrentProfile().hat, bed.items.adHat);
    EXPECT_EQ(bed.service->CurrentProfile().nose, bed.items.chestNose);
    EXPECT_EQ(state(), "big") << "all worn";
    EXPECT_EQ(bed.SetEvents().back(), "customization_set/selected {\"set_id\":\"chest_pair\"}");
    // Dressing the set from the big tile also has to reach the small tiles of the pieces, each of
    // which now shows that it is worn.
    for (const auto& ref : bed.Chest()->chestScreenSlider.Get()->ItemsList())
        EXPECT_TRUE(Is<CustomizationSliderSelectedView>(ref.Get()->ViewHandler()->CurrentView())) << "tiles refreshed";
}

// Calls the handler directly because the button is hidden while a piece is missing. The owned nose
// is put on, and the missing hat does not block it.
TEST(CustomizationChestsTest, ASetSelectionDressesTheOwnedPiecesAndSkipsTheRest) {
    ChestsBed bed;
    bed.OpenChest(bed.items.chest);
    bed.Chest()->chestScreenSlider.Get()->ChestItem()->HandleSelect();
    EXPECT_EQ(bed.service->CurrentProfile().nose, bed.items.chestNose);
    EXPECT_EQ(bed.service->CurrentProfile().hat, nullptr) << "the advert hat is not owned";
}

// The list stays under the chest it opens, and on leaving it the advert comes first. The table may
// fade only once that advert has been answered.
TEST(CustomizationChestsTest, TheListOpensOneChestPerPressAndShowsItsInterstitialBeforeTheTableSlidesAway) {
    ChestsBed bed;
    // Holding the advert leaves its result open until the test sets it, so the state in between
    // can be checked.
    bed.ads->hold = true;
    auto* list = bed.screens->Push<CustomizationChestsSliderScreen>();
    bed.bed.app.Seconds(0.5);
    CustomizationChestsSlider* slider = list->customizationChestsSlider.Get();
    ASSERT_EQ(slider->ItemsList().size(), 3u);
    EXPECT_NEAR(list->tableCanvasGroup.Get()->GetAlpha(), 1, 1e-3);
    // Two different tiles are pressed within one frame. The first press wins, so chest_coins opens
    // and the chest at index 2 does not.
    slider->ItemsList()[1].Get()->itemButton.Get()->OnClick().Invoke();
    slider->ItemsList()[2].Get()->itemButton.Get()->OnClick().Invoke();
    bed.bed.app.Frames(3);
    ASSERT_NE(bed.Chest(), nullptr);
    EXPECT_EQ(bed.Chest()->Chest()->Id(), "chest_coins");
    EXPECT_EQ(bed.screens->GetStackSize(), 2);
    bed.Chest()->HandleClosePress();
    bed.bed.app.Frames(3);
    bed.screens->Pop();
    // Half a second was enough for the table to come in at the start, so an alpha still at 1 after
    // the same time means that leaving has not begun.
    bed.bed.app.Seconds(0.5);
    EXPECT_EQ(bed.ads->interstitials, Events{"customizationScreenChestsClose"});
    EXPECT_NEAR(list->tableCanvasGroup.Get()->GetAlpha(), 1, 1e-3) << "the table waits for the advert";
    // The answer is false, yet the screen still leaves: closing depends on the advert being over
    // and not on its outcome.
    bed.ads->waiting->TrySetResult(false);
    bed.bed.app.Seconds(0.5);
    EXPECT_EQ(bed.screens->GetStackSize(), 0);
}

// Knows the chests it is given and nothing else.
class ChestsOnly final : public ICustomizationService {
public:
    // Gives the chests the ids chest_0, chest_1 and so on, with empty profiles.
    explicit ChestsOnly(int count) {
        for (int i = 0; i < count; ++i) chests.push_back(MakeChest("chest_" + std::to_string(i), {}));
    }
    void Bootstrap() override {}
    bool ShouldShowBadgeForType(CustomizationType) const override { return false; }
    Item GetPriorItem(bool) const override { return nullptr; }
    // Returns a reference into this object, so the list stays valid only as long as the service
    // does. The container binding keeps it alive during the test.
    const std::vector<Item>& ChestsSetConfig() const override { return chests; }
    std::vector<Item> chests;
};

TEST(CustomizationChestsTest, TheHandleHidesWithoutChestsHoldsItsOnlyOneAndCyclesAmongMore) {
    struct Case {
        int chests;
        bool shown;
        // Bounds for the number of draws: none without chests, exactly one for a single chest, and
        // at least three when there are several. The 100 is only a loose ceiling.
        int minDraws, maxDraws;
    };
    for (const Case& c : {Case{0, false, 0, 0}, Case{1, true, 1, 1}, Case{3, true, 3, 100}}) {
        ScreensBed bed;
        // The handle is built from a child container, so this binding replaces the service for the
        // handle alone and leaves the bed's own one in place.
        auto child = bed.bed.Container().CreateSubContainer();
        child->Bind<ICustomizationService>().FromInstance(
            std::static_pointer_cast<ICustomizationService>(std::make_shared<ChestsOnly>(c.chests)));
        // A minimal prefab made in code: the handle and one image child, with the reference set by
        // hand before the object is handed back.
        engine::Prefab prefab{"Handle", [](engine::Transform* parent) {
                                  engine::RectTransform* rect = engine::RectTransform::Create("Handle", parent);
                                  auto* handle = rect->GetGameObject()->AddComponent<CustomizationChestHandle>();
                                  engine::RectTransform* chest = engine::RectTransform::Create("Chest", rect->GetTransform());
                                  handle->chestImage = engine::Ref<engine::Image>(chest->GetGameObject()->AddComponent<engine::Image>());
                                  return rect->GetGameObject();
                              }};
        engine::GameObject* root = engine::InstantiatePrefab(*child, prefab, {});
        auto* handle = root->GetComponent<CustomizationChestHandle>();
        bed.bed.app.Seconds(6.5);
        EXPECT_EQ(root->ActiveSelf(), c.shown) << c.chests;
        EXPECT_GE(handle->Draws(), c.minDraws) << c.chests;
        EXPECT_LE(handle->Draws(), c.maxDraws) << c.chests;
        // Without chests there is no valid index to check. Otherwise it must lie from 0 up to the
        // count minus one.
        if (c.chests > 0) {
            EXPECT_GE(handle->CurrentIndex(), 0) << c.chests;
            EXPECT_LT(handle->CurrentIndex(), c.chests) << c.chests;
        }
        // The handle goes first, since it was injected from the child container that is disposed
        // of next.
        engine::GameObject::Destroy(root);
        child->Dispose();
    }
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::Customization
