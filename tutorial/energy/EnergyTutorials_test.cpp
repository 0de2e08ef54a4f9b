/*
 * Drives the energy screen's tutorials through a loaded home with a pet, acting as a player would:
 * pressing the light switch and the skip button and letting time run. Open registers the installer
 * for the energy screen and then enters the energy context, so remote values and completed steps
 * have to be set on the bed before it. The outcome is read from the hand's alpha and position, the
 * steps marked completed, the advertisements asked for and the current context.
 */
#include "tutorial/energy/EnergyTutorials.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "home/commands/gameplay/contexts/ApplyEnergyContext.h"
#include "home/commands/gameplay/contexts/ApplyMoodContext.h"
#include "home/contexts/ContextControlSystem.h"
#include "home/contexts/instances/ContextInstance.h"
#include "home/contexts/switchpanel/ContextSwitchPanel.h"
#include "home/screens/EnergyScreen.h"
#include "home/screens/energy/TimeSkipButton.h"
#include "home/testing/ContextsTestBed.h"
#include "ui/kit/buttons/ToggleButton.h"

namespace Game::Tutorial::Energy {
namespace {

using Home::Testing::ContextsTestBed;
using ::Services::Tutorial::TutorialStep;
using ContextType = Game::Contexts::ContextController::ContextType;

// The energy context with the pet, its screen carrying the energy tutorials.
class EnergyTutorialsTest : public ::testing::Test {
protected:
    // Returns void because the ASSERT_ macros leave by a plain return.
    void Open() {
        bed.LoadHome([](engine::Container& c) {
            c.Bind<::Services::Ads::IAdsService>().FromInstance(std::make_shared<Home::Testing::FakeAdsService>());
            auto tutorials = std::make_shared<::Services::Tutorial::TutorialInstallers>();
            // Registered under the screen's full type name; the callback gets the screen's root
            // object and installs the tutorials on the EnergyScreen component found there.
            tutorials->AddForScreen(std::string(EnergyScreen::TypeName.fullName),
                                    [](engine::Container& container, engine::GameObject* root) {
                                        InstallEnergyTutorials(container, *root->GetComponent<EnergyScreen>());
                                    });
            c.Bind<::Services::Tutorial::TutorialInstallers>().FromInstance(tutorials);
        });
        ASSERT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplyEnergyContext>(), "");
        bed.Frames(30);
        screen = bed.Need<EnergyScreen>();
        ASSERT_NE(screen, nullptr);
    }
    // Goes through the button's own press, then gives the switch 40 frames to take effect.
    void PressSwitch() {
        screen->GetParts().lightSwitcher->GetComponent<engine::Button>()->Press();
        bed.Frames(40);
    }
    // Looked up by name on each call, so no pointer to the hand is kept across a change of screen;
    // null when there is none.
    engine::Image* Hand() const {
        engine::GameObject* hand = engine::GameObject::Find("TutorialHand");
        return hand ? hand->GetComponent<engine::Image>() : nullptr;
    }
    // The hand stays findable while hidden, so the tests tell shown from hidden by alpha. Needs a
    // hand: the tests assert Hand() first.
    float HandAlpha() const { return Hand()->GetColor().a; }
    // How far the hand sits from a control, in reference units.
    float HandFrom(const engine::Component* c) const {
        // Dividing by the screen's world scale turns world units into reference units: a distance
        // of 1 at a scale of 0.01 gives 100.
        return (Hand()->GetTransform()->GetPosition() - c->GetTransform()->GetPosition()).Magnitude() /
               screen->GetTransform()->GetLossyScale().x;
    }
    // None stands for no context at all, so a comparison needs no null check.
    ContextType Current() const {
        auto* current = bed.system->CurrentContext();
        return current ? current->GetContextType() : ContextType::None;
    }
    bool Completed(TutorialStep step) const { return bed.tutorial->completed.contains(step); }

    ContextsTestBed bed{{.withPet = true}};
    EnergyScreen* screen = nullptr;
};

TEST_F(EnergyTutorialsTest, TheSwitchIsTappedUntilUsedAndAnInstantSkipEndsTheTutorialInMood) {
    bed.remote->values["instantTimeskip"] = true;
    Open();
    ASSERT_NE(Hand(), nullptr);
    // The hand's offset of (-0.8, -0.4) is about 0.89 world units, hence a wider limit than the 5
    // used for the skip button.
    EXPECT_LT(HandFrom(screen->GetParts().lightSwitcher), 200.0f) << "beside the switch";
    EXPECT_LT(HandAlpha(), 0.05f) << "transparent for the first 1.5 s";
    bed.app.Seconds(1.7);
    EXPECT_GT(HandAlpha(), 0.95f);

    // Switching off completes sleeping; the first skip is free, so it runs at once.
    PressSwitch();
    EXPECT_TRUE(Completed(TutorialStep::Sleeping));
    // Longer than the 1.5 s transparent start, so a hand on the skip button would be visible by
    // now.
    bed.app.Seconds(1.7);
    EXPECT_LT(HandAlpha(), 0.05f) << "never shown on the skip button";
    // With the 1.7 s above this makes 4 s since the switch, time enough for the skip to have run.
    bed.app.Seconds(2.3);
    EXPECT_TRUE(Completed(TutorialStep::TimeSkip));
    EXPECT_TRUE(bed.ads->rewarded.empty()) << "the tutorial's skip needs no advertisement";
    // Must stop the test when the list is empty, since back() needs an element.
    ASSERT_FALSE(bed.ads->interstitials.empty());
    EXPECT_EQ(bed.ads->interstitials.back(), "timeskipTutorial");
    bed.Frames(60);
    EXPECT_EQ(Current(), ContextType::Mood);
}

TEST_F(EnergyTutorialsTest, WithoutInstantSkipsTheHandMovesToTheSkipButtonAndEachUseTogglesIt) {
    bed.remote->values["instantTimeskip"] = false;
    // With sleeping already learnt, only the time-skip tutorial is left to move the hand.
    bed.tutorial->completed.insert(TutorialStep::Sleeping);
    Open();
    bed.Frames(2);
    auto* skip = screen->GetParts().onSwitchPressButton;
    EXPECT_FALSE(skip->IsAdsEnable) << "the tutorial's skip is free";
    ASSERT_NE(Hand(), nullptr);
    EXPECT_LT(HandAlpha(), 0.05f) << "awake, with sleeping learnt: no hand yet";
    PressSwitch();  // asleep: the skip button shows, and the hand on it
    // Here the hand sits on the control itself, so the limit is tight.
    EXPECT_LT(HandFrom(skip), 5.0f);
    bed.app.Seconds(1.7);
    EXPECT_GT(HandAlpha(), 0.95f);
    PressSwitch();  // awake again: hidden
    EXPECT_LT(HandAlpha(), 0.05f);
    PressSwitch();
    bed.app.Seconds(1.7);
    EXPECT_GT(HandAlpha(), 0.95f);
    skip->GetButton()->Press();
    bed.Frames(1);
    EXPECT_LT(HandAlpha(), 0.05f) << "a press hides it";
    // Only the recorded step is read after this wait: the hand and the skip button belong to a
    // screen that may be gone.
    bed.app.Seconds(5);
    EXPECT_TRUE(Completed(TutorialStep::TimeSkip)) << "the skip ran; the tutorial then leaves for mood with the screen";
}

TEST_F(EnergyTutorialsTest, WithTheDreamCloudItIsTheFreeButtonAndLeavingWithoutASkipStillAsksForTheInterstitial) {
    bed.remote->values["instantTimeskip"] = false;
    bed.remote->values["dreamCloud"] = true;
    Open();
    bed.Frames(2);
    EXPECT_FALSE(screen->GetParts().dreamBubbles->IsAdsEnable);
    EXPECT_TRUE(screen->GetParts().onSwitchPressButton->IsAdsEnable) << "the dream cloud is the button in use";
    // Leaves for mood by the ordinary command, with no skip used, so the step has to stay open
    // while the interstitial is still asked for.
    ASSERT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplyMoodContext>(), "");
    bed.Frames(60);
    EXPECT_FALSE(Completed(TutorialStep::TimeSkip));
    ASSERT_FALSE(bed.ads->interstitials.empty());
    EXPECT_EQ(bed.ads->interstitials.back(), "timeskipTutorial");
}

TEST_F(EnergyTutorialsTest, WithoutTheFullTutorialTheContextArrowsComeBackAfterTheSkip) {
    bed.remote->values["instantTimeskip"] = true;
    bed.remote->values["fullQuorbelineTutorial"] = false;
    bed.tutorial->completed.insert(TutorialStep::Sleeping);
    Open();
    auto arrows = bed.home->Resolve<ContextSwitchPanel>();
    // Hidden first, so that finding the panel shown at the end means it was brought back.
    arrows->HidePanel();
    PressSwitch();
    bed.app.Seconds(4);
    EXPECT_TRUE(Completed(TutorialStep::TimeSkip));
    EXPECT_TRUE(arrows->IsShown());
}

}  // namespace
}  // namespace Game::Tutorial::Energy
