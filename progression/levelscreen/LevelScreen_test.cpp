/*
 * Tests the level screen by pushing it onto the navigation stack of a test bed and reading its
 * cards back through their object names. Open binds the services, starts the bed, pushes a plain
 * screen and the level screen above it, and lets a second of app time pass. Player level and
 * remote config are set before Open, so the screen sees them while it builds its cards. The cases
 * cover card order and grouping, premium locking, the map button on narrow screens and getting an
 * item for an advert.
 */
#include "progression/levelscreen/LevelScreen.h"

#include <gtest/gtest.h>

#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "contracts/progression/levelrewards/ExperienceLevelReward.h"
#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "contracts/progression/levelrewards/MiniGameReward.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "contracts/progression/levelrewards/SubstanceLevelReward.h"
#include "engine/render/Camera.h"
#include "progression/levelscreen/BaseLevelRewardItem.h"
#include "progression/levelscreen/CustomizationLevelRewardItem.h"
#include "progression/levelscreen/LevelScreenPrefab.h"
#include "progression/levelscreen/NarrowScreen.h"
#include "progression/testing/ProgressionScreensBed.h"
#include "ui/kit/layout/UICameraInstaller.h"

namespace UI::Root::ScreensNavigator::Screens::Level {
namespace {

using Configs::RemoteConfig::Data::Foods::FoodType;
using Game::Progression::Testing::Coins;
using Game::Progression::Testing::Food;
using Game::Progression::Testing::Item;
using Game::Progression::Testing::ProgressionScreensBed;
namespace Rewards = Game::Progression::LevelRewards;
using ItemConfig = Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig;

// Stands in for the customization service with a set of one item, "cat_ears", owned by nobody at
// first. ForceUnlock adds to the same set that IsItemOwned reads, so an unlock made by the screen
// changes its next answer and is visible to the test.
class OneItemCustomization final : public Game::Services::Customization::ICustomizationService {
public:
    const std::vector<Item>& ActualItemsSetConfig() const override { return items; }
    void Bootstrap() override {}
    bool ShouldShowBadgeForType(Game::Services::Customization::CustomizationType) const override { return false; }
    Item GetPriorItem(bool) const override { return nullptr; }
    bool IsItemOwned(const ItemConfig& item) const override { return owned.contains(item.Id()); }
    void ForceUnlock(const Item& item, bool) override {
        // A null item is ignored, and unlocking the same id twice leaves a single entry.
        if (item) owned.insert(item->Id());
    }
    std::vector<Item> items{std::make_shared<ItemConfig>("cat_ears")};
    std::set<std::string> owned;
};

class LevelScreenTest : public ProgressionScreensBed {
protected:
    // The bindings come before StartBed, so they are in place when the screen is created. The
    // first list in levelRewards is the regular row and the second the premium row.
    LevelScreen* Open(Rewards::LevelRewards levelRewards, int level, std::optional<float> aspect = std::nullopt) {
        auto& c = *project.GetContainer();
        // The container shares the fixture's own instance, which lets a test inspect what was
        // unlocked.
        c.Bind<Game::Services::Customization::ICustomizationService>().FromInstance(
            std::static_pointer_cast<Game::Services::Customization::ICustomizationService>(customization));
        // Without an aspect no camera is bound at all, so only the tests about the map button
        // depend on one.
        if (aspect) {
            cameraObject = engine::GameObject::Create("UICamera");
            auto* camera = cameraObject->AddComponent<engine::Camera>();
            camera->SetAspect(*aspect);
            // The container gets a weak reference under the camera's id; the camera itself belongs
            // to cameraObject.
            c.Bind<engine::Camera>().FromWeak(engine::Ref<engine::Camera>(camera).Weak()).WithId(
                Kit::Layout::UICameraInstaller::CameraId);
        }
        StartBed({Navigation::ScreenTemplate::Of<LevelScreen>(LevelScreenPrefab::Screen())});
        // A screen below the tested one gives it something to return to when it pops.
        stack->Push<Game::Progression::Testing::PlainScreen>();
        screen = stack->Push<LevelScreen>(LevelScreen::GetContextDecorator(std::move(levelRewards), level, false));
        app.Seconds(1);
        return screen;
    }
    // One line per card: its kind, its count when it shows one.
    std::vector<std::string> Cards() const {
        std::vector<std::string> out;
        // Keeps the order of Items(), so comparing the result also checks the order of the cards.
        for (const auto& ref : screen->Items()) {
            BaseLevelRewardItem* card = ref.Get();
            std::string line = TextOf(card->GetGameObject(), "Name");
            if (card->GetTransform()->Find("Counter")->GetGameObject()->ActiveSelf())
                line += " " + TextOf(card->GetGameObject(), "Counter/Count");
            out.push_back(line);
        }
        return out;
    }
    // A path that does not exist counts as not shown, which matters for regular cards: they are
    // built without "Chain" and "Locked". Only the object's own active flag is read, not that of
    // its parents.
    bool Shown(BaseLevelRewardItem* card, const char* path) const {
        engine::Transform* t = card->GetTransform()->Find(path);
        return t && t->GetGameObject()->ActiveSelf();
    }

    std::shared_ptr<OneItemCustomization> customization = std::make_shared<OneItemCustomization>();
    engine::GameObject* cameraObject = nullptr;
    LevelScreen* screen = nullptr;
};

TEST_F(LevelScreenTest, CoinsComeFirstOneCardEachAndEqualFoodsShareACardWithACounter) {
    // Coins and foods are interleaved on purpose. The coins move to the front in their given order
    // without being summed, and the second Apple joins the first, so Apple stays ahead of Burger
    // and only Apple shows a count.
    Open({{Food(FoodType::Apple), Coins(10), Food(FoodType::Burger), Coins(20), Food(FoodType::Apple), Coins(30)}, {}},
         2);
    EXPECT_EQ(Cards(), (std::vector<std::string>{"10", "20", "30", "Apple x2", "Burger"}));
    EXPECT_EQ(Actions("level_screen"), std::vector<std::string>{"show"});
}

TEST_F(LevelScreenTest, ExperienceSubstancesAndGamesHaveNoCard) {
    auto experience = std::make_shared<Rewards::ExperienceLevelReward>();
    auto substance = std::make_shared<Rewards::SubstanceLevelReward>();
    auto game = std::make_shared<Rewards::MiniGameReward>();
    // The coins sit between the rewards without a card, so the test also shows that a skipped
    // reward does not stop the ones after it.
    Open({{experience, Coins(5), substance, game}, {}}, 2);
    EXPECT_EQ(Cards(), std::vector<std::string>{"5"});
}

TEST_F(LevelScreenTest, ALevelWithoutRewardsShowsEmptyRows) {
    Open({}, 30);
    EXPECT_TRUE(screen->Items().empty());
}

// The limit, 56.25, rounds to 56. An aspect of 0.555 gives 55.5, which goes to the even 56 and is
// not narrower, while 0.545 gives about 54.5 and ends below 56 whichever way it rounds.
TEST_F(LevelScreenTest, TheMapButtonShowsOnlyOnScreensNarrowerThanNineBySixteen) {
    struct Case {
        float aspect;
        bool narrower;
    };
    // The aspect × 100 rounds half to even before it is compared with 56.
    for (const Case& c : {Case{0.5625f, false}, Case{0.46f, true}, Case{0.555f, false}, Case{0.545f, true},
                          Case{0.75f, false}})
        EXPECT_EQ(IsNarrowerThanNineBySixteen(c.aspect, 1), c.narrower) << c.aspect;
    Open({{Coins(1)}, {}}, 1, 0.46f);
    EXPECT_TRUE(screen->GoToMapButton()->GetGameObject()->ActiveSelf());
}

TEST_F(LevelScreenTest, AtNineBySixteenTheMapButtonIsHiddenAndBackPopsOnce) {
    Open({{Coins(1)}, {}}, 1, 0.5625f);
    EXPECT_FALSE(screen->GoToMapButton()->GetGameObject()->ActiveSelf());
    // Both calls are made before any app time passes, so the second arrives while the first is
    // still being carried out. The stack must lose one screen, not two.
    const int size = stack->GetStackSize();
    screen->HandleLevelsMapShow();
    screen->HandleLevelsMapShow();
    app.Seconds(1);
    EXPECT_EQ(stack->GetStackSize(), size - 1);
}

TEST_F(LevelScreenTest, APremiumCardAboveThePlayersLevelIsLockedAndChained) {
    // Level 2 against a reward of level 3: one short is enough to lock the card.
    experience->level = 2;
    Open({{}, {Coins(50)}}, 3);
    ASSERT_EQ(screen->Items().size(), 1u);
    BaseLevelRewardItem* card = screen->Items()[0].Get();
    EXPECT_TRUE(Shown(card, "Locked"));
    EXPECT_TRUE(Shown(card, "Chain"));
    EXPECT_FALSE(Shown(card, "Available"));
}

TEST_F(LevelScreenTest, AReachedPremiumCardShowsItsMarkAndNoChain) {
    // Equal levels count as reached, so this is the lowest player level that opens the card.
    experience->level = 3;
    Open({{}, {Coins(50)}}, 3);
    BaseLevelRewardItem* card = screen->Items()[0].Get();
    EXPECT_FALSE(Shown(card, "Locked"));
    EXPECT_FALSE(Shown(card, "Chain"));
    EXPECT_TRUE(Shown(card, "Available"));
}

TEST_F(LevelScreenTest, WithPremiumForAdsAReachedItemNotOwnedIsGotForAnAdvertThenTriedOn) {
    // Three conditions bring up the advert button here: the config switch is on, level 4 is
    // reached, and "cat_ears" is in the set but not owned.
    remoteConfig->values["enablePremiumForAds"] = true;
    experience->level = 4;
    Open({{}, {Item("cat_ears")}}, 4);
    auto* card = dynamic_cast<CustomizationLevelRewardItem*>(screen->Items()[0].Get());
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->AdButton()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(card->TryButton()->GetGameObject()->ActiveSelf());
    TapOn(card->AdButton()->GetGameObject());
    app.Frames(2);
    // A second press while the first advert is still running must not request another, so one
    // placement is expected.
    card->AdButton()->Press();
    app.Frames(2);
    EXPECT_EQ(rewarded->placements, std::vector<std::string>{"customization"}) << "one advert at a time";
    // No preview is reported until the advert has finished.
    EXPECT_TRUE(Actions("level_screen") == std::vector<std::string>{"show"});
    // Only now is the item unlocked; the buttons then swap and the preview opens without a further
    // tap.
    rewarded->Finish(true);
    app.Seconds(0.5);
    EXPECT_TRUE(customization->owned.contains("cat_ears"));
    EXPECT_TRUE(card->TryButton()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(card->AdButton()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Actions("level_screen"), (std::vector<std::string>{"show", "customization_press"}))
        << "the preview opens at once";
}

TEST_F(LevelScreenTest, AnItemOutsideTheSetShowsAnEmptyCardThatOpensNothing) {
    // "unknown" is missing from the service's set, yet the reward still takes up a card. Pressing
    // it must add no event after "show".
    Open({{Item("unknown")}, {}}, 1);
    auto* card = dynamic_cast<CustomizationLevelRewardItem*>(screen->Items()[0].Get());
    ASSERT_NE(card, nullptr);
    card->TryButton()->Press();
    app.Seconds(0.5);
    EXPECT_EQ(Actions("level_screen"), std::vector<std::string>{"show"});
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::Level
