/*
 * Checks the banner on a games screen built by the test bed, from the settings that decide it to
 * the presses it answers. A case sets needs, suggestion, item, tutorial steps or remote values
 * first, then Open pushes a new screen and Read turns the banner's active objects into a Shown to
 * compare. That order matters, because the banner decides when it is built; the refresh test
 * changes things afterwards and fires signals to see whether they are taken up.
 */
#include "minigames/gamestab/banner/MiniGamesBanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "minigames/gamestab/banner/MiniGamesBannerCustomizationView.h"
#include "minigames/gamestab/banner/MiniGamesBannerGameView.h"
#include "minigames/gamestab/testing/GamesTabTestBed.h"
#include "pet/events/NewCustomizationUnlockedEvent.h"
#include "contracts/home/contexts/TopLevelContextChangeRequestSignal.h"
#include "ui/main/navactions/GamesTabNavAction.h"
#include "ui/main/quorbeline/QuorbelineScreen.h"
#include "ui/minigames/MiniGamesBannerPropertiesView.h"

namespace Game::MiniGames {
namespace {

using UI::Root::ScreensNavigator::Screens::MiniGames::MiniGamesScreen;
using ItemConfig = Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig;
using PropertyType = MiniGamesBannerPropertiesView::PropertyType;

// What a banner shows: hidden, or its layout and the view drawn in it.
struct Shown {
    bool banner = false;
    bool small = false;
    std::vector<std::string> views;  // the drawn views of the chosen layout
    bool operator==(const Shown&) const = default;
};
// Lets gtest print a failed comparison as words, such as "small PropertiesView:SatietyProperty".
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    out << (s.banner ? (s.small ? "small" : "default") : "hidden");
    for (const auto& v : s.views) out << " " << v;
    return out;
}

class MiniGamesBannerTest : public UI::Root::ScreensNavigator::Screens::MiniGames::Testing::GamesTabTestBed {
protected:
    // The common ground of the cases: both tutorial steps done, so the default strategy shows the
    // banner, and Plank suggested. It is set before Begin, so whatever Begin builds already sees
    // it.
    void SetUp() override {
        tutorial->completed = {TutorialStep::MiniGameScreenOpening, TutorialStep::MiniGameOpening};
        miniGames->prior = catalogue->TryGetConfigById(Services::MiniGames::MiniGameType::Plank);
        Begin();
    }
    // Exactly: from empty, so that a case on a threshold is on it.
    void Levels(float satiety, float hygiene, float energy) {
        // The update adds to the level rather than setting it, hence the -2 first: it is more than
        // a full need holds, so it empties the need, and 0.3 added then gives 0.3.
        auto set = [](const std::shared_ptr<Game::Properties::AbstractProperty>& need, float level) {
            need->UpdateLevelValue(-2);
            need->UpdateLevelValue(level);
        };
        set(properties->Get<Game::Properties::SatietyProperty>(), satiety);
        set(properties->Get<Game::Properties::WashingProperty>(), hygiene);
        set(properties->Get<Game::Properties::CleaningProperty>(), hygiene);
        set(properties->Get<Game::Properties::EnergyProperty>(), energy);
    }
    MiniGamesBanner* Banner(MiniGamesScreen* screen) const {
        // The path is the screen's object tree by name; a renamed object on it makes the result
        // null, while Read needs a banner to look at.
        engine::Transform* t = screen->GetGameObject()->GetTransform()->Find("SafeArea/Content/Viewport/Column/MiniGamesBanner");
        return t ? t->GetGameObject()->GetComponent<MiniGamesBanner>() : nullptr;
    }
    static Shown Read(MiniGamesBanner* banner) {
        Shown shown;
        shown.banner = banner->GetGameObject()->ActiveSelf();
        if (!shown.banner) return shown;
        shown.small = banner->smallContainer.Get()->ActiveSelf();
        // Views of the layout not chosen are left out, even if their own flags are on. Two views
        // active in the chosen one would both be listed, so a comparison with one expected view
        // also proves the other is off.
        for (const auto& view : shown.small ? banner->smallViews : banner->defaultViews)
            if (view.preview.Get()->ActiveSelf()) {
                std::string name = view.preview.Get()->GetName();
                if (auto* p = view.preview.Get()->GetComponent<MiniGamesBannerPropertiesView>(); p && p->TargetProperty())
                    name += ":" + std::string(p->TargetProperty()->ClassName());
                shown.views.push_back(name);
            }
        return shown;
    }
    Shown Open(bool forceGames = false) {
        // Drops the screen of the previous Open, so each call builds a new one; a hidden banner
        // would otherwise stay hidden for the next case. The wait lets the pop finish before the
        // push.
        if (screens->GetStackSize() > 1) {
            screens->Pop();
            app.Seconds(0.6);
        }
        return Read(Banner(PushScreen(false, forceGames)));
    }
};

const Shown kGame{true, false, {"GameView"}};

TEST_F(MiniGamesBannerTest, TheStrategyAndTheFirstOpeningDecideWhetherItShows) {
    struct Case {
        const char* strategy;  // nullptr: the default, "always"
        bool opened, energyDone, shown;
    };
    // The default needs the opening step; "tutorial" also needs the energy step not yet done;
    // "none" hides the banner even after the opening; an unknown name behaves as the default.
    for (const Case& c : {Case{nullptr, false, false, false}, Case{nullptr, true, true, true},
                          Case{"tutorial", true, false, true}, Case{"tutorial", true, true, false},
                          Case{"tutorial", false, false, false}, Case{"none", true, false, false},
                          Case{"anything", true, true, true}}) {
        SCOPED_TRACE(::testing::Message() << (c.strategy ? c.strategy : "default") << " " << c.opened << c.energyDone);
        remoteConfig->values.erase("miniGamesBannerStrategy");
        if (c.strategy) remoteConfig->values["miniGamesBannerStrategy"] = c.strategy;
        tutorial->completed = {TutorialStep::MiniGameScreenOpening};
        if (c.opened) tutorial->completed.insert(TutorialStep::MiniGameOpening);
        if (c.energyDone) tutorial->completed.insert(TutorialStep::EnergyContext);
        EXPECT_EQ(Open().banner, c.shown);
    }
}

TEST_F(MiniGamesBannerTest, TheFirstLowNeedInTableOrderIsShown) {
    struct Case {
        float satiety, hygiene, energy;
        Shown shown;
    };
    // The levels pin the limits as well as the order. Satiety is low at 0.3 and not at 0.31,
    // energy at 0.1 and not at 0.11. With satiety 0.2 and hygiene 0.1 satiety still wins, though
    // hygiene is lower: the order decides, not the size of the lack.
    for (const Case& c : {Case{0.3f, 0.9f, 0.9f, {true, false, {"PropertiesView:SatietyProperty"}}},
                          Case{0.5f, 0.31f, 0.1f, {true, false, {"PropertiesView:EnergyProperty"}}},
                          Case{0.2f, 0.1f, 0.9f, {true, false, {"PropertiesView:SatietyProperty"}}},
                          Case{0.9f, 0.25f, 0.05f, {true, false, {"PropertiesView:HygieneProperty"}}},
                          Case{0.31f, 0.31f, 0.11f, kGame}}) {
        SCOPED_TRACE(::testing::Message() << c.satiety << " " << c.hygiene << " " << c.energy);
        Levels(c.satiety, c.hygiene, c.energy);
        EXPECT_EQ(Open(), c.shown);
    }
}

TEST_F(MiniGamesBannerTest, AnUnwatchedItemTakesTheSmallLayoutUnlessGamesAreForced) {
    customization->item = std::make_shared<ItemConfig>("hat.crown");
    Levels(0.9f, 0.9f, 0.9f);
    EXPECT_EQ(Open(), (Shown{true, true, {"GameView"}}));
    // The item is still waiting: a low need changes the view but not the layout. Both remain in
    // place for the forced opening after it, which must ignore them.
    Levels(0.1f, 0.9f, 0.9f);
    EXPECT_EQ(Open(), (Shown{true, true, {"PropertiesView:SatietyProperty"}}));
    EXPECT_EQ(Open(true), kGame) << "the play modal's games tab: the game view whatever the needs and items";
}

TEST_F(MiniGamesBannerTest, ItRefreshesOnAnUnlockAndOnAGamesResultsUnlessTheOldLogicIsOn) {
    for (bool oldLogic : {false, true}) {
        SCOPED_TRACE(oldLogic ? "old logic" : "new logic");
        remoteConfig->values["isOldGamesBannerLogic"] = oldLogic;
        customization->item = nullptr;
        Levels(0.9f, 0.9f, 0.9f);
        ASSERT_EQ(Open(), kGame);
        MiniGamesBanner* banner = Banner(dynamic_cast<MiniGamesScreen*>(screens->GetCurrent()));
        // Set only after the opening, so the banner can learn of it through the event alone.
        customization->item = std::make_shared<ItemConfig>("hat.crown");
        bus->Fire(Game::InGameEvents::NewCustomizationUnlockedEvent{customization->item});
        EXPECT_EQ(Read(banner).small, !oldLogic);
        Levels(0.1f, 0.9f, 0.9f);
        // This signal has to bring in the low need. Under the old logic neither one changes
        // anything, so the banner still shows what Open found.
        bus->Fire(Services::MiniGames::MiniGameApplySignal{});
        const Shown refreshed{true, true, {"PropertiesView:SatietyProperty"}};
        EXPECT_EQ(Read(banner), oldLogic ? kGame : refreshed)
            << "the game view does not stay drawn under the need's";
    }
}

TEST_F(MiniGamesBannerTest, ANeedPressTakesThePlayerToItsContextOnThePetTab) {
    Levels(0.9f, 0.1f, 0.9f);
    ASSERT_EQ(Open().views, std::vector<std::string>{"PropertiesView:HygieneProperty"});
    auto* screen = dynamic_cast<MiniGamesScreen*>(screens->GetCurrent());
    auto* view = screen->GetGameObject()->GetComponentInChildren<MiniGamesBannerPropertiesView>();
    ASSERT_NE(view, nullptr);
    std::vector<Game::Contexts::ContextController::ContextType> asked;
    bus->Subscribe<UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal>(
        [&asked](const UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal& s) {
            asked.push_back(s.type);
        });
    // Pushed over the main screen: the stack goes back to a main screen on the pet tab.
    view->HandlePress();
    app.Seconds(0.8);
    auto* main = dynamic_cast<UI::Root::ScreensNavigator::Screens::Main::MainScreen*>(screens->GetCurrent());
    ASSERT_NE(main, nullptr);
    // One screen left means the pushed games screen is gone, not merely covered.
    EXPECT_EQ(screens->GetStackSize(), 1);
    EXPECT_NE(dynamic_cast<UI::Root::ScreensNavigator::Screens::Quorbeline::QuorbelineScreen*>(main->Current()), nullptr);
    EXPECT_EQ(asked, std::vector{Game::Contexts::ContextController::ContextType::Hygiene});
    ASSERT_FALSE(analytics->Events().empty());
    EXPECT_EQ(analytics->Events().back().action, "property_pressed");
    EXPECT_EQ(analytics->Events().back().parameters.value("property", ""), "HygieneProperty");

    // From the games tab of the main screen on top: the main screen switches tabs.
    Levels(0.1f, 0.9f, 0.9f);
    UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic::GamesTabNavAction games;
    main->Navigate(games);
    app.Seconds(0.8);
    auto* tab = dynamic_cast<MiniGamesScreen*>(main->Current());
    ASSERT_NE(tab, nullptr);
    tab->GetGameObject()->GetComponentInChildren<MiniGamesBannerPropertiesView>()->HandlePress();
    app.Seconds(0.8);
    EXPECT_EQ(screens->GetCurrent(), main) << "the same main screen";
    EXPECT_NE(dynamic_cast<UI::Root::ScreensNavigator::Screens::Quorbeline::QuorbelineScreen*>(main->Current()), nullptr);
    // The whole list is compared, so each press must have asked exactly once, and in this order.
    EXPECT_EQ(asked, (std::vector{Game::Contexts::ContextController::ContextType::Hygiene,
                                  Game::Contexts::ContextController::ContextType::Satiety}));
}

TEST_F(MiniGamesBannerTest, TheGameViewStartsTheSuggestionOncePerShowingAndNothingWithoutOne) {
    Levels(0.9f, 0.9f, 0.9f);
    ASSERT_EQ(Open(), kGame);
    auto* screen = dynamic_cast<MiniGamesScreen*>(screens->GetCurrent());
    auto* view = screen->GetGameObject()->GetComponentInChildren<MiniGamesBannerGameView>();
    view->playButton.Get()->OnClick().Invoke();
    // Pressed twice within one showing: the single "Plank" below shows that _pressed stopped the
    // second.
    view->playButton.Get()->OnClick().Invoke();
    app.Seconds(0.6);
    EXPECT_EQ(scenes->loads, std::vector<std::string>{"Plank"});
    EXPECT_EQ(analytics->Events().back().parameters.value("game_type", ""), "Plank");

    scenes->loads.clear();
    miniGames->prior = nullptr;
    // Back to a lone main screen, so that Open pushes a new games screen, whose view has not been
    // pressed yet.
    main = screens->ResetTo<UI::Root::ScreensNavigator::Screens::Main::MainScreen>();
    app.Seconds(0.6);
    ASSERT_EQ(Open(), kGame);
    view = dynamic_cast<MiniGamesScreen*>(screens->GetCurrent())->GetGameObject()->GetComponentInChildren<MiniGamesBannerGameView>();
    EXPECT_FALSE(view->thumbnail.Get()->GetGameObject()->ActiveSelf());
    // Called directly, as OnEnable switches the play button off without a game. The view is new
    // and unpressed, so the missing load comes from the missing config and not from the
    // once-per-showing rule.
    view->HandlePlayPress().Forget();
    app.Seconds(0.6);
    EXPECT_TRUE(scenes->loads.empty());
}

}  // namespace
}  // namespace Game::MiniGames
