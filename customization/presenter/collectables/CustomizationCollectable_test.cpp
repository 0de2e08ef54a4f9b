/*
 * Drives reward cards from end to end on a test bed of screens: a reward is queued, the presenter
 * is pushed, buttons are pressed and frames are advanced by hand. Outcomes are read from the ids
 * in the bed's `paid` list, the screen stack and the card's own parts. The `CustomizationScreen`
 * tutorial step decides which button a card offers, so a test that wants the try button sets it
 * before the card is revealed. Cards of no chest and cards of a chest take different paths, and
 * both are covered.
 */
#include "customization/presenter/collectables/CustomizationCollectable.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "contracts/progression/levelrewards/LevelRewardConversions.h"
#include "customization/presenter/CardPresenterScreen.h"
#include "customization/presenter/collectables/CustomizationCollectableSlider.h"
#include "customization/presenter/collectables/ExplodableButton.h"
#include "customization/screens/testing/CustomizationScreensTestBed.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/texts/PTextLocalization.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {
namespace {

using Customization::CustomizationChestScreen;
using Customization::CustomizationItemsScreen;
using Customization::Testing::ScreensBed;
using Game::Services::Customization::CustomizationType;
using ::Services::Tutorial::TutorialStep;
namespace Generic = Game::Quorbeline::View::Customization::Configs::Generic;

// Keeps completed steps in a plain set that tests fill directly through `done`. The fixture and
// the container share one instance, so an insert made by a test is what the card reads.
class Steps final : public ::Services::Tutorial::ITutorialService {
public:
    void Bootstrap() override {}
    bool IsStepCompleted(TutorialStep step) override { return done.contains(step); }
    void SetStepCompleted(TutorialStep step) override { done.insert(step); }
    bool IsGameFlowTutorialCompleted() override { return true; }
    std::set<TutorialStep> done;
};

// A null part counts as not shown, and so does an active part under an inactive parent, because
// the whole hierarchy is asked.
bool Shown(engine::Component* part) { return part && part->GetGameObject()->ActiveInHierarchy(); }
bool Shown(const engine::Ref<engine::GameObject>& part) { return part && part.Get()->ActiveInHierarchy(); }

// The wardrobe's customization screens and the reward presenter on its root stack, with a second chest
// after the wardrobe's pair (advert hat and nose) that also wears the advert hat, and tutorial steps to set.
class RewardCardTest : public ::testing::Test {
protected:
    RewardCardTest()
        : bed(
              [this](const Game::Services::Customization::Testing::WardrobeItems& items) {
                  // The later chest shares the advert hat with the bed's own chest, so a card for
                  // that hat has two candidates and the choice of the first can be tested.
                  Game::Quorbeline::View::Customization::CustomizationProfile outfit;
                  outfit.Set(items.adHat);
                  outfit.Set(items.pink);
                  laterChest->SetChestProfile(outfit);
                  return std::vector<Game::Services::Customization::ICustomizationService::Item>{laterChest};
              },
              {Navigation::ScreenTemplate::Of<CardPresenterScreen>(CardPresenterScreen::Prefab())},
              [this](engine::Container& c) {
                  c.Bind<::Services::Tutorial::ITutorialService>().FromInstance(
                      std::static_pointer_cast<::Services::Tutorial::ITutorialService>(steps));
              }) {}

    // Queues the item as a reward and pushes the presenter, as the features do.
    CustomizationCollectable* Reveal(const std::string& itemId) {
        // The reward must be in the queue before the push, since the presenter makes its cards
        // from what is queued. The frames that follow give it time to do so, and the result is
        // null if no card came of it.
        Game::Progression::LevelRewards::CustomizationLevelReward reward;
        reward.itemId = itemId;
        bed.levels->queue.push_back(Game::Progression::LevelRewards::ToRewardConfig(reward));
        presenter = dynamic_cast<CardPresenterScreen*>(bed.screens->Push<PresenterScreen>());
        bed.bed.app.Frames(5);
        return Card();
    }
    // Null when there is no presenter, when it holds no card, or when its first card is of another
    // kind, so tests assert on the result before using it.
    CustomizationCollectable* Card() const {
        return presenter && presenter->CardCount() ? dynamic_cast<CustomizationCollectable*>(presenter->Card(0))
                                                   : nullptr;
    }
    static std::string Title(CustomizationCollectable* card) { return card->_collectableLocalizedText.Get()->Key(); }
    static void Press(engine::Button* button) {
        // A fatal assertion leaves only the function it stands in, which must return void. On a
        // null button `Press` stops here and the calling test carries on.
        ASSERT_NE(button, nullptr);
        button->OnClick().Invoke();
    }
    // Taps the closed chest and plays the walk through to its buttons.
    void OpenChest(CustomizationCollectable* card) {
        // Only sets the pressed flag. The box's routine notices it on a later frame, so the
        // seconds after it have to cover the shake and burst, the row sliding in and the won
        // tile's unlock.
        card->_chestButtonExpl.Get()->OnClick();
        bed.bed.app.Seconds(5);
    }

    // `laterChest` and `steps` must stay above `bed`: members are built in declaration order, and
    // the lambdas given to the bed's constructor read both.
    std::shared_ptr<Generic::ChestConfig> laterChest = std::make_shared<Generic::ChestConfig>("chest_later");
    std::shared_ptr<Steps> steps = std::make_shared<Steps>();
    ScreensBed bed;
    CardPresenterScreen* presenter = nullptr;
};

TEST_F(RewardCardTest, AnItemOfNoChestShowsItsPictureAndNameWithACollectUntilTheTabsTutorialIsDone) {
    CustomizationCollectable* card = Reveal("hat_coins");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Chest(), nullptr);
    EXPECT_FALSE(Shown(card->_chestButtonExpl.Get())) << "no box";
    EXPECT_FALSE(Shown(card->_newItemText));
    EXPECT_TRUE(Shown(card->_collectableLocalizedText.Get()));
    EXPECT_EQ(Title(card), "customization.hat_coins.full");
    EXPECT_TRUE(Shown(card->_collectNonChest.Get()));
    EXPECT_EQ(card->CollectButton(), card->_collectNonChest.Get());
    // With the collect button checked above, this proves that exactly one of the card's four
    // buttons is offered.
    for (engine::Button* other : {card->_tryButtonNonChest.Get(), card->_tryButton.Get(), card->_collect.Get()})
        EXPECT_FALSE(Shown(other));
    bed.bed.app.Seconds(1);
    EXPECT_FLOAT_EQ(card->_containerCanvasGroup.Get()->GetAlpha(), 1.0f) << "it has appeared";
    EXPECT_TRUE(card->_slider.Get()->ItemsList().empty()) << "no row";

    Press(card->_collectNonChest.Get());
    bed.bed.app.Frames(10);
    EXPECT_EQ(bed.levels->paid, (std::vector<std::string>{"hat_coins"}));
    // Paying is recorded by the bed's levels and does not reach the customization service here, so
    // an owned hat would mean that the card had granted it.
    EXPECT_FALSE(bed.service->IsItemOwned("hat_coins")) << "the card grants nothing itself";
}

TEST_F(RewardCardTest, ACardShownAgainWithoutATryAppearsAgainAndStaysUncollected) {
    // As when a screen pushed over the presenter leaves again.
    CustomizationCollectable* card = Reveal("hat_coins");
    ASSERT_NE(card, nullptr);
    bed.bed.app.Seconds(1);
    // Hiding and presenting again must replay the appearance from its start and must not count as
    // collecting. The alpha check covers the first, the `IsPresented` and `paid` checks the
    // second.
    card->Hide();
    bed.bed.app.Frames(2);
    card->Present();
    bed.bed.app.Seconds(1);
    EXPECT_FLOAT_EQ(card->_containerCanvasGroup.Get()->GetAlpha(), 1.0f) << "not left at its first frame";
    EXPECT_FALSE(card->IsPresented());
    EXPECT_TRUE(Shown(card->_collectNonChest.Get()));
    EXPECT_TRUE(bed.levels->paid.empty());
}

TEST_F(RewardCardTest, ASingleTryOpensTheCategoryInPreviewAndTheReturnCollectsTheCardOnce) {
    // Has to come before `Reveal`, as the card picks between try and collect while it is being set
    // up.
    steps->done.insert(TutorialStep::CustomizationScreen);
    CustomizationCollectable* card = Reveal("hat_coins");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(card->_tryButtonNonChest.Get()));
    EXPECT_FALSE(Shown(card->_collectNonChest.Get())) << "a try in place of the collect";
    // Taken with the presenter already on the stack. If it is 2, trying makes it 3, and it ends at
    // 1 once both the category screen and the presenter have gone.
    const int depth = bed.screens->GetStackSize();
    Press(card->_tryButtonNonChest.Get());
    // Pressed again with no frame in between, so the first press must itself block the second.
    Press(card->_tryButtonNonChest.Get());
    bed.bed.app.Frames(5);
    EXPECT_EQ(bed.screens->GetStackSize(), depth + 1) << "a double tap opens one screen";
    auto* items = bed.Items();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->Type(), CustomizationType::Hat);
    EXPECT_TRUE(items->IsPreview());
    EXPECT_EQ(items->PreviewItem(), bed.items.coinHat);
    EXPECT_FALSE(items->InterOnClose());
    EXPECT_FALSE(items->OnCloseAction());
    EXPECT_TRUE(bed.levels->paid.empty()) << "not while trying";

    // The loop below stops on the first frame that shows a payment, at most 60 frames on, so the
    // card can still be looked at before the presenter takes it away.
    const engine::Ref<CustomizationCollectable> held(card);
    items->HandleClosePress();
    // The presenter closes, and takes the card with it, soon after the last card is paid.
    for (int i = 0; i < 60 && bed.levels->paid.empty(); ++i) bed.bed.app.Frame();
    EXPECT_EQ(bed.levels->paid, (std::vector<std::string>{"hat_coins"})) << "collected on the return";
    ASSERT_TRUE(held.Get());
    EXPECT_TRUE(held.Get()->IsPresented());
    bed.bed.app.Seconds(1);
    EXPECT_EQ(bed.screens->GetStackSize(), depth - 1) << "the presenter has gone";
    // Counted again after the presenter has closed, so a second payment made on the way out would
    // be caught.
    EXPECT_EQ(bed.levels->paid.size(), 1u) << "one reward for the card";
}

TEST_F(RewardCardTest, AChestItemComesInTheFirstChestThatWearsItAndItsTileAloneUnlocks) {
    CustomizationCollectable* card = Reveal("hat_ads");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Chest(), bed.items.chest) << "the first of the two chests wearing it";
    ExplodableButton* box = card->_chestButtonExpl.Get();
    EXPECT_TRUE(Shown(box));
    EXPECT_TRUE(Shown(card->_newItemText));
    EXPECT_FALSE(Shown(card->_collectableLocalizedText.Get()));
    EXPECT_FLOAT_EQ(card->_containerCanvasGroup.Get()->GetAlpha(), 0.0f) << "only the box until it is tapped";
    // Time passes without a tap to show that the row is not built on a timer.
    bed.bed.app.Seconds(2);
    EXPECT_TRUE(card->_slider.Get()->ItemsList().empty()) << "it waits for the tap";
    for (engine::Button* button : {card->_collect.Get(), card->_tryButton.Get()}) EXPECT_FALSE(Shown(button));

    // Read before the tap, as the rise is measured as a difference from this resting height.
    const float cardY = card->_containerCanvasGroup.Get()->GetTransform()->GetLocalPosition().y;
    OpenChest(card);
    EXPECT_FALSE(Shown(card->_newItemText));
    EXPECT_FLOAT_EQ(card->_containerCanvasGroup.Get()->GetAlpha(), 1.0f);
    CustomizationCollectableSlider* row = card->_slider.Get();
    ASSERT_NE(row->ChestItem(), nullptr) << "the set's own tile";
    std::vector<std::string> ids;
    for (const auto& tile : row->ItemsList()) ids.push_back(tile.Get()->Config()->Id());
    // The won piece leads the row whatever its place in the set. Here the hat was won; the nose's
    // card in the next test gives the same two ids the other way round.
    EXPECT_EQ(ids, (std::vector<std::string>{"hat_ads", "nose_chest"})) << "the won item first";
    EXPECT_EQ(row->ChestItem()->GetTransform()->GetSiblingIndex(), 0) << "the set's tile back at the head";
    for (const auto& ref : row->ItemsList()) {
        CustomizationCollectableSliderItem* tile = ref.Get();
        const bool won = tile == row->ItemsList().front().Get();
        const bool owned = bed.service->IsItemOwned(*tile->Config());
        SCOPED_TRACE(tile->Config()->Id());
        // The won tile shows the unlocked mark although the service does not count the hat as
        // owned. Any other tile follows the service, and the two marks exclude each other.
        EXPECT_EQ(Shown(tile->_unlockedIcon), won || owned);
        EXPECT_EQ(Shown(tile->_lockedIcon), !won && !owned);
        // The plate's colour belongs to the unlock animation and not to ownership, so a piece that
        // is owned but was not won keeps its ordinary plate.
        EXPECT_EQ(tile->_itemPanelImage.Get()->GetColor() == tile->_unlockedColor, won) << "only the won tile unlocks";
        // A press shrinks the tile to 0.975, which is 0.025 short of full size. The tolerance of
        // 0.001 therefore fails a release that has not finished.
        EXPECT_NEAR(tile->GetTransform()->GetLocalScale().x, 1.0f, 1e-3) << "back from the press";
    }
    EXPECT_FALSE(bed.service->IsItemOwned("hat_ads")) << "the unlocked look is only a display";
    // The lift is given in units of `WorldUnit`, so the change in local height is the product of
    // the two, within 1.
    EXPECT_NEAR(card->_containerCanvasGroup.Get()->GetTransform()->GetLocalPosition().y - cardY,
                CustomizationCollectable::kLiftUnits * Kit::Style::Metrics::WorldUnit, 1) << "the card has risen";
    auto* title = card->_collectableLocalizedText.Get()->GetGameObject()->GetComponent<engine::Text>();
    // A faded title can still be active, so its alpha is checked and not whether it is shown.
    EXPECT_NEAR(title->GetColor().a, 0, 1e-3) << "the title faded";
    EXPECT_TRUE(Shown(card->_collect.Get()));
    EXPECT_FALSE(Shown(card->_tryButton.Get())) << "a collect before the tab's tutorial";
    EXPECT_EQ(card->CollectButton(), card->_collect.Get());

    Press(card->_collect.Get());
    bed.bed.app.Frames(10);
    EXPECT_EQ(bed.levels->paid, (std::vector<std::string>{"hat_ads"}));
}

TEST_F(RewardCardTest, AChestTryOpensThatChestPreviewingTheItemAndItsCloseCollectsTheCard) {
    steps->done.insert(TutorialStep::CustomizationScreen);
    CustomizationCollectable* card = Reveal("nose_chest");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Chest(), bed.items.chest);
    OpenChest(card);
    std::vector<std::string> ids;
    for (const auto& tile : card->_slider.Get()->ItemsList()) ids.push_back(tile.Get()->Config()->Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"nose_chest", "hat_ads"}));
    EXPECT_TRUE(Shown(card->_tryButton.Get()));
    EXPECT_FALSE(Shown(card->_collect.Get()));

    const int depth = bed.screens->GetStackSize();
    Press(card->_tryButton.Get());
    Press(card->_tryButton.Get());
    bed.bed.app.Frames(5);
    // Trying a chest piece also needs the face scene, which the single item's try does not check
    // for.
    EXPECT_TRUE(bed.scenes->IsLoaded("CustomizationFace"));
    EXPECT_EQ(bed.screens->GetStackSize(), depth + 1) << "a double tap opens one chest";
    auto* chest = dynamic_cast<CustomizationChestScreen*>(bed.screens->GetCurrent());
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->Chest(), bed.items.chest);
    ASSERT_FALSE(chest->RowItems().empty());
    EXPECT_EQ(chest->RowItems().front(), bed.items.chestNose) << "the won item previewed first";
    // Opening the chest is not yet a try. Were the card marked here, it could be collected while
    // the player is still previewing.
    EXPECT_FALSE(card->IsTried()) << "tried once the chest closes";

    const engine::Ref<CustomizationCollectable> held(card);
    chest->HandleClosePress();
    // Ends with the first payment, so `held` is read before the presenter closes and removes the
    // card.
    for (int i = 0; i < 60 && bed.levels->paid.empty(); ++i) bed.bed.app.Frame();
    EXPECT_EQ(bed.levels->paid, (std::vector<std::string>{"nose_chest"}));
    ASSERT_TRUE(held.Get());
    EXPECT_TRUE(held.Get()->IsPresented());
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
