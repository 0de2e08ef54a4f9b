/*
 * Exercises the mood screen inside a simulated home scene: its mini-games button, the gauges panel
 * it hides before the game-flow tutorial, and the trip to the squishing screen and back. Load
 * builds a fresh ContextsTestBed with the chosen tutorial state and brings up the Mood context.
 * The tests then press real buttons, advance frames or seconds so that transitions can finish, and
 * compare the navigators, panel, arrows and header.
 */
#include "home/screens/mood/MoodScreen.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/di/Injector.h"
#include "engine/di/ObjectInjection.h"
#include "engine/signals/Signals.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "home/contexts/switchpanel/ContextSwitchPanel.h"
#include "home/gauges/BottomPanel.h"
#include "home/screens/squishing/SquishingScreen.h"
#include "home/testing/ContextsTestBed.h"
#include "ui/header/Header.h"

namespace UI::Scenes::Quorbeline::Screens::Mood {
namespace {

using Game::Contexts::ContextController::ContextType;
using Game::Home::Testing::ContextsTestBed;
// Bound under the games tab's key by the test bed.
using MiniGamesScreen = Root::ScreensNavigator::Screens::Main::Testing::StandInMiniGamesScreen;
using SquishingScreen::SquishingScreen;
using ::Services::Tutorial::TutorialStep;
namespace HeaderNs = Root::ScreensNavigator::Components::Header;

// The home scene on the mood screen, with the root header over it.
class MoodScreenTest : public ::testing::Test {
protected:
    // Can be called repeatedly within a test, each call starting from a new bed. It returns void
    // because ASSERT_EQ needs that. The remote member is read here, so a test must set it
    // beforehand.
    void Load(bool gameFlowDone, bool energyStepDone = true) {
        // These shared pointers came from the previous bed, so they are released before the bed
        // itself.
        header.reset();
        panel.reset();
        arrows.reset();
        // Reset separately because make_unique would otherwise build the new bed while the old one
        // was still alive.
        owned.reset();
        owned = std::make_unique<ContextsTestBed>();
        owned->remote->values["showInterDuringLeftPanelButtonsTutorial"] = remote;
        ContextsTestBed& bed = *owned;
        bed.tutorial->gameFlowCompleted = gameFlowDone;
        if (energyStepDone) bed.tutorial->completed.insert(TutorialStep::EnergyContext);
        bed.LoadHome([this](engine::Container& c) { headerObject = ContextsTestBed::InstallHeader(c); });
        // The header object is created inside the LoadHome callback, so it can only be injected
        // from the home container once that call has returned; it is activated after that.
        engine::InjectGameObject(*bed.home, headerObject);
        headerObject->SetActive(true);
        engine::UiFactory::CreateEventSystem();
        header = bed.home->Resolve<HeaderNs::Header>();
        panel = bed.home->Resolve<Components::BottomPanel::BottomPanel>();
        arrows = bed.home->Resolve<ContextSwitchPanel>();
        bed.Frames(2);
        ASSERT_EQ(bed.Await(bed.system->ActivateSpecificContext(ContextType::Mood, false)), "");
        bed.app.Seconds(0.5);
        // Remembered as the baseline, taken with only the mood screen up, so that later checks can
        // tell whether the squishing screen's header setup was withdrawn.
        defaultSetup = header->ActiveSetup();
    }
    // Gives null when the current need screen is of another type, which the tests use to show that
    // the mood screen was replaced.
    MoodScreen* Mood() const { return owned->Need<MoodScreen>(); }
    engine::Button* Find(const char* name) const {
        // Looks the button up afresh by its path under SafeArea, so a result belongs to the
        // present mood screen and should not be kept once that screen is replaced.
        engine::Transform* t = Mood() ? Mood()->GetTransform()->Find(std::string("SafeArea/") + name) : nullptr;
        return t ? t->GetGameObject()->GetComponent<engine::Button>() : nullptr;
    }
    bool PanelShown() const { return panel->GetGameObject()->ActiveSelf(); }

    std::unique_ptr<ContextsTestBed> owned;
    engine::GameObject* headerObject = nullptr;
    bool remote = false;
    std::shared_ptr<HeaderNs::Header> header;
    std::shared_ptr<Components::BottomPanel::BottomPanel> panel;
    std::shared_ptr<ContextSwitchPanel> arrows;
    std::shared_ptr<const HeaderNs::HeaderSetup> defaultSetup;
};

TEST_F(MoodScreenTest, TheMiniGamesOpenOverTheMoodScreenWithTheRemoteInterstitialFlagOnlyTheFirstTime) {
    // Both flag values need their own Load, because the first press completes the opening step for
    // the rest of that bed's life.
    for (bool value : {false, true}) {
        SCOPED_TRACE(value);
        remote = value;
        Load(true);
        ContextsTestBed& bed = *owned;
        engine::Button* games = Find("MiniGamesButton");
        ASSERT_TRUE(games);
        // The expected flag for the first and second press: with value false the pair is false,
        // true; with value true it is true, true, so only the first opening follows the
        // configuration.
        for (bool expected : {value, true}) {
            games->Press();
            bed.Frames(2);
            auto* screen = dynamic_cast<MiniGamesScreen*>(bed.rootScreens->GetCurrent());
            ASSERT_TRUE(screen);
            EXPECT_EQ(screen->ShowInter(), expected);
            EXPECT_FALSE(screen->ForceGames());
            EXPECT_TRUE(bed.tutorial->IsStepCompleted(TutorialStep::MiniGameScreenOpening));
            // Returns to the mood screen, so that the second press starts from the same place as
            // the first.
            bed.rootScreens->Pop();
            bed.app.Seconds(0.5);
        }
    }
}

TEST_F(MoodScreenTest, BeforeTheGameFlowTutorialTheGaugesAndTheSquishingButtonKeepAway) {
    Load(false);
    ContextsTestBed& bed = *owned;
    EXPECT_FALSE(PanelShown());
    engine::Button* squishing = Find("SquishingButton");
    ASSERT_TRUE(squishing);
    EXPECT_FALSE(squishing->GetGameObject()->ActiveSelf());
    // Something else brings the gauges back; a left-panel press hides them again.
    panel->GetGameObject()->SetActive(true);
    // The press also reaches the listener that MoodScreen added to this button, which runs
    // SetupLeftPanelButtons. It takes effect during the press, so the panel is checked without
    // advancing a frame.
    Find("MiniGamesButton")->Press();
    EXPECT_FALSE(PanelShown());
    bed.rootScreens->Pop();
    bed.app.Seconds(0.5);

    // A mood screen made once the tutorial is done shows them, and the squishing button.
    bed.tutorial->gameFlowCompleted = true;
    // Changing the tutorial flag does not touch the panel by itself. Leaving for Satiety destroys
    // the mood screen, and its OnDestroy shows the panel again because that screen had hidden it.
    ASSERT_EQ(bed.Await(bed.system->ActivateSpecificContext(ContextType::Satiety, true)), "");
    EXPECT_TRUE(PanelShown()) << "no screen hides the gauges for good";
    // The new mood screen's Start reads the completed tutorial, so it leaves the panel visible.
    ASSERT_EQ(bed.Await(bed.system->ActivateSpecificContext(ContextType::Mood, true)), "");
    bed.app.Seconds(0.5);
    EXPECT_TRUE(PanelShown());
    ASSERT_TRUE(Find("SquishingButton"));
    EXPECT_TRUE(Find("SquishingButton")->GetGameObject()->ActiveSelf());
}

TEST_F(MoodScreenTest, TheSquishingScreenHoldsTheHeaderAndHidesTheArrowsForExactlyItsLifetime) {
    struct Row {
        bool energyStepDone;
        bool arrowsAfter;
    };
    // The first row starts with the arrows shown and expects them back; the second starts with
    // them hidden by the unfinished energy step and expects them to stay hidden after the
    // squishing screen closes.
    for (const Row& row : {Row{true, true}, Row{false, false}}) {
        SCOPED_TRACE(row.energyStepDone);
        Load(true, row.energyStepDone);
        ContextsTestBed& bed = *owned;
        EXPECT_EQ(arrows->IsShown(), row.energyStepDone);
        // Counted just before the press, so the check below proves that opening adds exactly one
        // event, whatever loading had already tracked.
        const std::size_t events = bed.analytics->Events().size();
        Find("SquishingButton")->Press();
        bed.app.Seconds(0.5);
        ASSERT_EQ(bed.analytics->Events().size(), events + 1);
        EXPECT_EQ(bed.analytics->Events().back().category, "mood");
        EXPECT_EQ(bed.analytics->Events().back().action, "open_squishing_menu");
        auto* squishing = bed.Need<SquishingScreen>();
        ASSERT_TRUE(squishing);
        EXPECT_EQ(Mood(), nullptr) << "replaced, not covered";
        EXPECT_FALSE(arrows->IsShown());
        // Compares the setup objects held by the header and the screen, which shows that the
        // active setup is the squishing screen's own before its fields are examined.
        ASSERT_EQ(header->ActiveSetup(), squishing->GetHeaderSetup());
        const HeaderNs::HeaderSetup& setup = *header->ActiveSetup();
        EXPECT_TRUE(setup.headerEnabled && setup.experienceBarEnabled && setup.coinsPanelEnabled &&
                    setup.rightButtonEnabled);
        EXPECT_FALSE(setup.propertiesPanelEnabled);
        EXPECT_EQ(setup.coinPanelPosition, HeaderNs::CoinPanelPosition::Center);
        ASSERT_TRUE(header->CloseButton());
        EXPECT_TRUE(header->CloseButton()->GetGameObject()->ActiveSelf());

        // Two presses with no time between them, so the second arrives before the half second
        // allowed for the first one's transition.
        header->CloseButton()->Press();
        header->CloseButton()->Press();
        bed.app.Seconds(0.5);
        EXPECT_NE(Mood(), nullptr);
        // The needs navigator must show the same mood screen that the lookup finds.
        EXPECT_EQ(bed.needs->GetCurrent(), Mood()) << "a second close press replaced nothing more";
        EXPECT_EQ(header->ActiveSetup(), defaultSetup);
        EXPECT_EQ(arrows->IsShown(), row.arrowsAfter) << "the arrows follow the tutorial, not the screen";
        if (row.energyStepDone) {
            // Round again, leaving by another context: the setup goes with the screen however it goes.
            Find("SquishingButton")->Press();
            bed.app.Seconds(0.5);
            ASSERT_TRUE(bed.Need<SquishingScreen>());
            // Leaves without the close button, which shows that restoring the header and arrows
            // does not depend on that button's handler.
            ASSERT_EQ(bed.Await(bed.system->ActivateSpecificContext(ContextType::Satiety, true)), "");
            bed.app.Seconds(0.5);
            EXPECT_EQ(header->ActiveSetup(), defaultSetup);
            EXPECT_TRUE(arrows->IsShown());
            // Goes back to the Mood context, so the round ends where it began.
            ASSERT_EQ(bed.Await(bed.system->ActivateSpecificContext(ContextType::Mood, true)), "");
        }
    }
}

}  // namespace
}  // namespace UI::Scenes::Quorbeline::Screens::Mood
