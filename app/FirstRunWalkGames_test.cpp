// The first run past the home scene: from a player who has cared for the pet, the hands lead through the
// games tab, the first plank run, the level-up reward, the tasks button and the wardrobe until every tab
// opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/testing/FirstRunWalker.h"
#include "app/testing/TutorialSave.h"
#include "contracts/customization/service/CustomizationExtensions.h"
#include "contracts/customization/service/ICustomizationService.h"
#include "customization/presenter/collectables/CustomizationCollectable.h"
#include "customization/screens/CustomizationControls.h"
#include "customization/screens/CustomizationItemsScreen.h"
#include "customization/screens/CustomizationScreen.h"
#include "customization/screens/CustomizationSlider.h"
#include "engine/core/Transform.h"
#include "engine/data/KeyValueStore.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/app/tutorial/GameFlowTutorialCompleted.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"
#include "foundation/app/tutorial/TutorialStepNames.h"
#include "minigames/gamestab/MiniGameItem.h"
#include "pet/experience/IExperienceService.h"
#include "tutorial/customization/CustomizationTutorials.h"
#include "ui/kit/style/Metrics.h"
#include "ui/main/tabs/TabBar.h"
#include "ui/main/tabs/TabBarTab.h"

namespace app {
namespace {

using Services::Tutorial::TutorialStepNames;
using Testing::FirstRunWalker;
using UI::Root::ScreensNavigator::Screens::Customization::CustomizationItemsScreen;
using UI::Root::ScreensNavigator::Screens::Customization::CustomizationScreen;
using UI::Root::ScreensNavigator::Screens::Customization::CustomizationSliderItem;
using UI::Root::ScreensNavigator::Screens::Customization::CustomizationToolButton;
using UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::TabBar;
using UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::TabBarTab;
using UI::Root::ScreensNavigator::Screens::MiniGames::MiniGameItem;
using UI::Root::ScreensNavigator::Screens::Presenter::Collectables::CustomizationCollectable;

// Where the home walk leaves a new player: the care tutorials done up to the skipped night; the games, the
// rewards, the wardrobe and the garden still to learn.
constexpr std::string_view kHomeWalkDone[] = {
    "MoodContext", "SatietyContext", "HygieneContext", "EnergyContext",     "Squishing",
    "Feeding",     "FridgeOpening",  "GardenOpening",  "SubstanceChoosing", "Melting",
    "Cleaning",    "Sleeping",       "TimeSkip",       "Washing",           "RecordAndSpeech"};

void StoreHomeWalkDone(engine::KeyValueStore& kv) {
    std::string keys;
    for (std::string_view step : kHomeWalkDone) {
        kv.SetInt("TUTORIAL/" + std::string(step), 1);
        keys += (keys.empty() ? "" : ",") + std::string(step);
    }
    kv.SetString("TUTORIAL/__dic_keys__", keys);
}

TabBarTab* Tab(std::string_view id) {
    auto* bar = FirstRunWalker::Find<TabBar>();
    if (!bar) return nullptr;
    for (TabBarTab* tab : bar->Tabs())
        if (tab->Id() == id) return tab;
    return nullptr;
}

std::vector<std::string> LockedTabs() {
    std::vector<std::string> locked;
    if (auto* bar = FirstRunWalker::Find<TabBar>())
        for (TabBarTab* tab : bar->Tabs())
            if (tab->IsLocked()) locked.push_back(tab->Id());
    return locked;
}

std::vector<MiniGameItem*> Tiles() {
    std::vector<MiniGameItem*> tiles;
    for (engine::Scene* scene : FirstRunWalker::Scenes())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            for (MiniGameItem* tile : root->GetComponentsInChildren<MiniGameItem>()) tiles.push_back(tile);
    return tiles;
}

class FirstRunWalkGamesTest : public ::testing::Test {
protected:
    FirstRunWalkGamesTest() {
        FirstRunWalker::Options options;
        options.save = StoreHomeWalkDone;
        options.everyFrame = [this] {
            if (!Find<TabBar>()) return;
            ++framesWithBar;
            if (!gamesUnlocked && Tab("Games") && !Tab("Games")->IsLocked()) gamesUnlocked = true;
            const auto locked = LockedTabs();
            const bool homeOpen = std::none_of(locked.begin(), locked.end(),
                                               [](const std::string& id) { return id == "Quorbeline"; });
            if (!gamesUnlocked && (!homeOpen || locked.size() + 1 != Find<TabBar>()->Tabs().size()))
                lockBroken = true;
        };
        walker.emplace(std::move(options));
    }
    template <class T>
    static T* Find() {
        return FirstRunWalker::Find<T>();
    }
    void SetUp() override {
        ASSERT_TRUE(walker->Start());
        walker->Project().Resolve<engine::SignalBus>()->Subscribe<Services::Tutorial::TutorialStepCompleted>(
            [this](const Services::Tutorial::TutorialStepCompleted& s) {
                steps.push_back(std::string(TutorialStepNames::NameOf(s.step)));
            });
        walker->Project()
            .Resolve<engine::SignalBus>()
            ->Subscribe<Services::Tutorial::GameFlowTutorialCompleted>([this] { gameFlowCompleted = true; });
    }
    bool Done(std::string_view step) const {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
    int framesWithBar = 0;
    bool gamesUnlocked = false;
    bool lockBroken = false;
    bool gameFlowCompleted = false;
    std::optional<FirstRunWalker> walker;
    std::vector<std::string> steps;
};

TEST_F(FirstRunWalkGamesTest, TheHandsLeadFromTheGamesTabThroughPlankAndTheWardrobeUntilEveryTabOpens) {
    EXPECT_GT(framesWithBar, 0);
    EXPECT_FALSE(lockBroken) << "every tab but the pet's is locked until the games tab opens";
    ASSERT_TRUE(walker->WaitUntil([] { return Tab("Games") && !Tab("Games")->IsLocked(); }, 3));
    EXPECT_EQ(LockedTabs().size() + 2, Find<TabBar>()->Tabs().size()) << "only the games tab opens";

    ASSERT_TRUE(walker->Follow({.name = "the games tab",
                                .target = [] { return FirstRunWalker::Centre(Tab("Games")->GetTransform()); },
                                .offset = {0, 67.5f},
                                .done = [] { return Tab("Games")->IsActive(); },
                                .maxRounds = 2,
                                .tolerance = 25}));
    walker->Seconds(1);
    const auto tiles = Tiles();
    const auto plank =
        std::find_if(tiles.begin(), tiles.end(), [](MiniGameItem* t) { return t->MiniGameId() == "Plank"; });
    ASSERT_NE(plank, tiles.end());
    for (MiniGameItem* tile : tiles) {
        if (tile == *plank) continue;
        EXPECT_FALSE(tile->ButtonComponent()->IsInteractable()) << tile->MiniGameId();
    }
    ASSERT_TRUE(walker->Follow(
        {.name = "the plank tile",
         .target = [&] { return FirstRunWalker::Centre((*plank)->ButtonComponent()->GetTransform()); },
         .offset = {60, -40},
         .done = [this] { return Done("MiniGameOpening"); },
         .maxRounds = 2}));

    // Plank's hand taps the play area to start; then it presses and holds there, and lets go once the
    // plank would bridge the gap.
    const auto pressedHand = [&]() -> engine::Image* {
        engine::Image* hand = nullptr;
        walker->WaitUntil(
            [&] {
                hand = walker->VisibleHand();
                return hand && hand->GetGameObject()->GetName() == "PlankTutorialHand" &&
                       hand->GetTransform()->GetLocalScale().y < 0.86f;
            },
            10);
        return hand;
    };
    engine::Image* hand = pressedHand();
    ASSERT_NE(hand, nullptr) << "plank's tap";
    walker->Tap(FirstRunWalker::ScreenPoint(*hand->GetTransform()));
    hand = pressedHand();
    ASSERT_NE(hand, nullptr) << "plank's hold";
    const engine::Ref<engine::Image> plankHand(hand);
    ASSERT_TRUE(walker->Hold(FirstRunWalker::ScreenPoint(*hand->GetTransform()), [&] {
        engine::Image* shown = plankHand.Get();
        return !shown || shown->GetTransform()->GetLocalScale().y > 0.99f;
    })) << "the hand lets go";
    walker->Seconds(4);
    ASSERT_TRUE(walker->TapButton("ExitButton"));
    ASSERT_TRUE(walker->TapButton("YesButton"));
    // The result screen slides in before its button takes a touch.
    walker->Seconds(3);
    ASSERT_TRUE(walker->TapButton("QuitButton", 10));
    EXPECT_TRUE(walker->WaitUntil([this] { return Done("MiniGameScreenShownAfterGameOpening"); }, 15));
    EXPECT_TRUE(Tab("Games") && Tab("Games")->IsActive());
    EXPECT_TRUE(gameFlowCompleted);
    EXPECT_EQ(walker->Project().Resolve<Game::Services::Experience::IExperienceService>()->Level(), 1);
    EXPECT_EQ(steps, (std::vector<std::string>{"MiniGameScreenOpening", "MiniGameOpening",
                                               "MiniGameScreenShownAfterGameOpening"}));

    // The first level's reward is the hat.
    ASSERT_TRUE(walker->TapButton("RewardsButton", 10)) << "the level-up screen's button";

    // The level's other rewards come first, each collected, until the hat's card.
    CustomizationCollectable* card = nullptr;
    const auto hatCard = [&] {
        card = Find<CustomizationCollectable>();
        return card && card->Item() && card->CollectButton() &&
               FirstRunWalker::Centre(card->CollectButton()->GetTransform());
    };
    for (int i = 0; i < 6 && !walker->WaitUntil(hatCard, 2); ++i)
        ASSERT_TRUE(walker->TapButton("CollectButton"));
    ASSERT_TRUE(hatCard());
    EXPECT_EQ(card->Item()->Id(), "cat_hat");
    walker->Seconds(1);
    walker->Tap(*FirstRunWalker::Centre(card->CollectButton()->GetTransform()));
    walker->Seconds(1);

    // The wardrobe: its tab, the hat's category, the hat's select button.
    ASSERT_TRUE(
        walker->Follow({.name = "the customization tab",
                        .target = [] { return FirstRunWalker::Centre(Tab("Customization")->GetTransform()); },
                        .offset = {0, 67.5f},
                        .done = [] { return Tab("Customization")->IsActive(); },
                        .maxRounds = 2,
                        .tolerance = 25}));
    using Game::Services::Customization::CustomizationType;
    constexpr float kUnit = UI::Kit::Style::Metrics::WorldUnit;
    ASSERT_TRUE(walker->Follow({.name = "the hat category",
                                .target = []() -> std::optional<engine::Vector2> {
                                    auto* screen = Find<CustomizationScreen>();
                                    if (!screen) return std::nullopt;
                                    for (const auto& ref : screen->CustomizationToolButtons())
                                        if (CustomizationToolButton* b = ref.Get();
                                            b && b->CustomizationType() == CustomizationType::Hat)
                                            return FirstRunWalker::ScreenPoint(*b->GetTransform());
                                    return std::nullopt;
                                },
                                .offset = {0.4f * kUnit, -0.4f * kUnit},
                                .done = [] { return Find<CustomizationItemsScreen>() != nullptr; },
                                .maxRounds = 2}));
    ASSERT_TRUE(walker->Follow({.name = "the hat's select button",
                                .target = []() -> std::optional<engine::Vector2> {
                                    auto* screen = Find<CustomizationItemsScreen>();
                                    auto* slider = screen ? screen->Slider() : nullptr;
                                    if (!slider) return std::nullopt;
                                    for (const auto& ref : slider->ItemsList()) {
                                        CustomizationSliderItem* tile = ref.Get();
                                        if (!tile || !tile->Config() || tile->Config()->Id() != "cat_hat")
                                            continue;
                                        auto* view =
                                            tile->ViewHandler() ? tile->ViewHandler()->SelectView() : nullptr;
                                        engine::Button* select = view ? view->SelectButton() : nullptr;
                                        if (!select || !select->GetGameObject()->ActiveInHierarchy())
                                            return std::nullopt;
                                        return FirstRunWalker::ScreenPoint(*select->GetTransform());
                                    }
                                    return std::nullopt;
                                },
                                .offset = {0, 0.45f * kUnit},
                                .done = [this] { return Done("CustomizationScreen"); },
                                .maxRounds = 2}));
    std::vector<std::string> wardrobe;
    for (const std::string& name : walker->AnalyticsEvents())
        if (name.starts_with("customization_tutorial_")) wardrobe.push_back(name.substr(23));
    EXPECT_EQ(wardrobe, (std::vector<std::string>{"started", "cat_hat_chosen", "completed"}));

    // Back from the hats the tab bar finds its tabs done.
    ASSERT_TRUE(walker->TapButton("CloseButton"));
    ASSERT_TRUE(walker->WaitUntil([this] { return Done("RewardsOpening"); }, 5));
    EXPECT_TRUE(walker->WaitUntil([] { return LockedTabs().empty(); }, 2)) << LockedTabs().front();

    // A restart on the same save: nothing locked, no hand.
    const auto store = walker->SharedStore();
    walker.reset();
    lockBroken = false;
    FirstRunWalker::Options restart;
    restart.store = store;
    walker.emplace(std::move(restart));
    ASSERT_TRUE(walker->Start());
    // The day's reward greets the returning player first.
    ASSERT_TRUE(walker->TapButton("TakeItButton", 5));
    walker->Seconds(3);
    EXPECT_TRUE(FirstRunWalker::VisibleHands().empty());
    auto tutorials = walker->Project().Resolve<Services::Tutorial::ITutorialService>();
    for (auto step : {Services::Tutorial::TutorialStep::MiniGameOpening,
                      Services::Tutorial::TutorialStep::CustomizationScreen,
                      Services::Tutorial::TutorialStep::RewardsOpening})
        EXPECT_TRUE(tutorials->IsStepCompleted(step)) << TutorialStepNames::NameOf(step);
}

}  // namespace
}  // namespace app
