/*
 * Drives the energy screen in a test home with a pet and checks that the light switch, the pet's
 * sleep state and the time skip stay in step. Most tests set remote values, tutorial steps and ad
 * readiness first, then call Open, press a button and let a number of frames pass before looking
 * at the result. Waits are counted in frames, at about 60 to the second, so the frame numbers
 * follow from the screen's own timings. Two fakes share the advertisement side: adsService says
 * whether one is ready, while bed.ads records the rewarded ones requested and decides how they
 * end.
 */
#include "home/screens/EnergyScreen.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/commands/gameplay/contexts/ApplyEnergyContext.h"
#include "home/commands/gameplay/contexts/ApplyMoodContext.h"
#include "home/contexts/ContextControlSystem.h"
#include "home/screens/energy/InstantTimeskipIcon.h"
#include "home/screens/energy/TimeSkipButton.h"
#include "home/screens/energy/UiAnimationTrigger.h"
#include "home/testing/ContextsTestBed.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/statemachine/inputs/SleepInput.h"
#include "pet/statemachine/states/SleepState.h"
#include "ui/kit/buttons/ToggleButton.h"
#include "ui/kit/layout/UILocker.h"

namespace UI::Scenes::Quorbeline::Screens {
namespace {

using Game::Commands::Gameplay::Contexts::ApplyEnergyContext;
using Game::Commands::Gameplay::Contexts::ApplyMoodContext;
using Game::Home::Testing::ContextsTestBed;
using Game::Home::Testing::FakeAdsService;

// Shared fixture: holds the test home, the screen and pet found in it, and counters that the
// screen's events raise. The counters start at zero for each test, because GoogleTest builds a new
// fixture object every time.
class EnergyScreenTest : public ::testing::Test {
protected:
    // Returns void because GoogleTest's ASSERT macros can only be used in functions that return
    // nothing. Whatever a test wants in place when the screen opens has to be set before this
    // call.
    void Open() {
        bed.LoadHome([this](engine::Container& c) { c.Bind<::Services::Ads::IAdsService>().FromInstance(adsService); });
        pet = bed.home->Resolve<Game::Quorbeline::QuorbelineInstance>();
        ASSERT_EQ(bed.Execute<ApplyEnergyContext>(), "");
        // Gives the context change half a second to settle before the screen is looked up.
        bed.Frames(30);
        screen = bed.Need<EnergyScreen>();
        ASSERT_NE(screen, nullptr);
        screen->OnSleepStarted().AddListener(Utils::Events::Listener<>(this, [this] { ++sleepStarted; }));
        screen->OnButtonSwitch().AddListener(Utils::Events::Listener<>(this, [this] { ++switched; }));
        screen->OnTimeSkipped().AddListener(Utils::Events::Listener<>(this, [this] { ++skipped; }));
        // Subscribed only after the energy context has been applied and has settled, so opening
        // the screen doesn't count. An activated value of 1 later on therefore comes from the pet
        // falling asleep.
        Game::Contexts::ContextController::ContextControlSystem::OnContextActivated().AddListener(
            {this, &EnergyScreenTest::Activated});
    }
    // The event is static and outlives the fixture, so the listener has to go before the object it
    // points to does. This body runs before the members are destroyed, so tearing down the bed
    // can't call back into the fixture. It also runs after the test that never calls Open, where
    // no listener was added.
    ~EnergyScreenTest() override {
        Game::Contexts::ContextController::ContextControlSystem::OnContextActivated().RemoveListener(
            {this, &EnergyScreenTest::Activated});
    }
    void Activated() { ++activated; }
    void PressSwitch() { screen->GetParts().lightSwitcher->GetComponent<engine::Button>()->Press(); }
    // Asks the pet's state machine and not the screen, so a test can compare the pet's real state
    // with what IsSleep reports.
    bool Asleep() const {
        return dynamic_cast<Game::Quorbeline::StateMachine::States::SleepState*>(
                   pet->StateMachine()->CurrentState().get()) != nullptr;
    }
    // Looks at the object's own active flag and ignores its parents, so it tells what the screen
    // switched on or off, not whether the object can be seen.
    bool Shown(const engine::Component* c) const { return c->GetGameObject()->ActiveSelf(); }
    float RewindAlpha() const { return screen->GetParts().rewindImage->GetColor().a; }

    ContextsTestBed bed{{.withPet = true}};
    // Bound into the home's container while it loads. The test keeps its own pointer, so it can
    // change the readiness while the screen is running.
    std::shared_ptr<FakeAdsService> adsService = std::make_shared<FakeAdsService>();
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> pet;
    EnergyScreen* screen = nullptr;
    int sleepStarted = 0, switched = 0, skipped = 0, activated = 0;
};

TEST_F(EnergyScreenTest, SwitchingOffSleepsDarkensAndOffersTheSkipThenOnWakes) {
    Open();
    const auto& parts = screen->GetParts();
    EXPECT_FALSE(Shown(parts.backdrop));
    EXPECT_FALSE(Shown(parts.onSwitchPressButton));
    PressSwitch();
    // One second, long enough for the backdrop's fade to end, so the alpha can be compared with
    // its final value.
    bed.Frames(60);
    EXPECT_TRUE(Asleep());
    EXPECT_TRUE(screen->IsSleep());
    EXPECT_FALSE(screen->IsTransition());
    EXPECT_FALSE(parts.lightSwitcher->IsOn());
    EXPECT_TRUE(Shown(parts.backdrop));
    EXPECT_NEAR(parts.backdrop->GetColor().a, EnergyScreen::kBackdropAlpha, 1e-3);
    EXPECT_TRUE(parts.uiAnimationTrigger->IsVisible());
    EXPECT_TRUE(Shown(parts.onSwitchPressButton));
    EXPECT_FALSE(Shown(parts.dreamBubbles));
    EXPECT_EQ(sleepStarted, 1);
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(activated, 1) << "falling asleep activates the energy context";
    EXPECT_TRUE(bed.ads->rewarded.empty()) << "no advertisement is ready, so the skip waits for the player";

    // The same button now goes the other way. What the first press showed must be hidden again,
    // and the switch event must count both directions.
    PressSwitch();
    bed.Frames(60);
    EXPECT_FALSE(Asleep());
    EXPECT_TRUE(parts.lightSwitcher->IsOn());
    EXPECT_FALSE(Shown(parts.backdrop));
    EXPECT_FALSE(parts.uiAnimationTrigger->IsVisible());
    EXPECT_FALSE(Shown(parts.onSwitchPressButton));
    EXPECT_EQ(switched, 2);
}

TEST_F(EnergyScreenTest, TheDreamCloudReplacesThePlainButtonWhenConfigured) {
    bed.remote->values["dreamCloud"] = true;
    Open();
    PressSwitch();
    bed.Frames(30);
    EXPECT_TRUE(Shown(screen->GetParts().dreamBubbles));
    EXPECT_FALSE(Shown(screen->GetParts().onSwitchPressButton));
}

TEST_F(EnergyScreenTest, ARefusalPutsTheLightBackAfterItsPauseAndIgnoresPressesMeanwhile) {
    bed.tutorial->completed.insert(::Services::Tutorial::TutorialStep::Sleeping);
    // The rule asks for 90 while the pet has 50, which is what makes it refuse.
    bed.remote->values["sleepingRestrictions"] = R"([{"type": 3, "level": 90}])";  // energy is at 50 %
    Open();
    // Capturing starts after Open, so messages logged while the home loads don't reach the error
    // count below.
    engine::Log::Capture log;
    PressSwitch();
    bed.Frames(30);
    EXPECT_TRUE(screen->IsTransition());
    EXPECT_FALSE(screen->GetParts().lightSwitcher->IsOn());
    PressSwitch();  // ignored: still refusing
    bed.Frames(30);
    EXPECT_FALSE(screen->GetParts().lightSwitcher->IsOn()) << "off for 1.5 s after the press";
    // Frames since the first press now add up to 30 + 30 + 40 = 100, about 1.67 s, which is past
    // the 1.5 s pause. The check before this one stood at 60 frames, or 1 s, still inside it. Had
    // the second press restarted the pause, it would run until frame 120 and the checks below
    // would fail.
    bed.Frames(40);
    EXPECT_FALSE(Asleep());
    EXPECT_FALSE(screen->IsSleep());
    EXPECT_FALSE(screen->IsTransition());
    EXPECT_TRUE(screen->GetParts().lightSwitcher->IsOn());
    EXPECT_FALSE(Shown(screen->GetParts().backdrop));
    EXPECT_FALSE(screen->GetParts().uiAnimationTrigger->IsVisible());
    EXPECT_FALSE(Shown(screen->GetParts().onSwitchPressButton));
    EXPECT_EQ(sleepStarted, 0);
    EXPECT_EQ(switched, 0);
    EXPECT_EQ(activated, 0);
    EXPECT_EQ(log.Count("error"), 0) << "a refusal is game play, not a fault:\n" << log.All();
    EXPECT_TRUE(log.Contains("the pet refuses to sleep")) << log.All();
}

TEST_F(EnergyScreenTest, TheSkipFlashesTheRewindUnderTheLockThenWakesThePet) {
    Open();
    PressSwitch();
    bed.Frames(30);
    // With advertisements off for this button, the press starts the skip directly and no rewarded
    // result is involved.
    screen->GetParts().onSwitchPressButton->SetAds(false);
    screen->GetParts().onSwitchPressButton->GetButton()->Press();
    // One frame is enough for the skip to take the lock and make the light switch unavailable, so
    // the player can't wake the pet halfway through.
    bed.Frames(1);
    ASSERT_NE(screen->Locker(), nullptr);
    EXPECT_TRUE(screen->Locker()->IsActive());
    EXPECT_FALSE(screen->GetParts().lightSwitcher->IsAvailable());
    // 0.5 s in, then four flashes of 0.625 s: down, up, down, up.
    struct Mark {
        int frame;
        float alpha;
    };
    // One frame has already run since the press, so the marks count from there: 1 + 30 = 31 for
    // the half second in, then 37.5 frames per flash, giving 68.5, 106, 143.5 and 181. The halves
    // are rounded up to 69 and 144.
    int at = 1;
    for (const Mark& mark : {Mark{31, 1.0f}, Mark{69, EnergyScreen::kRewindLowAlpha}, Mark{106, 1.0f},
                             Mark{144, EnergyScreen::kRewindLowAlpha}, Mark{181, 1.0f}}) {
        // Marks are absolute frame numbers, so only the difference is run: 30 frames to the first,
        // then 69 - 31 = 38 to the second.
        bed.Frames(mark.frame - at);
        at = mark.frame;
        // The tolerance absorbs the half frame by which the rounded marks miss the real turning
        // points.
        EXPECT_NEAR(RewindAlpha(), mark.alpha, 0.06f) << "frame " << mark.frame;
        EXPECT_TRUE(Asleep()) << "frame " << mark.frame;
    }
    // Leaves 40 frames after the last flash for the image to hide, the pet to wake and the lock to
    // be released.
    bed.Frames(40);
    EXPECT_FALSE(Shown(screen->GetParts().rewindImage));
    EXPECT_EQ(skipped, 1);
    EXPECT_FALSE(Asleep());
    EXPECT_FALSE(screen->Locker()->IsActive());
    EXPECT_FALSE(screen->IsTransition());
    EXPECT_TRUE(screen->GetParts().lightSwitcher->IsAvailable());
    EXPECT_TRUE(screen->GetParts().lightSwitcher->IsOn());
}

// One row of the instant skip table. The first three flags are the setup: an advertisement is
// ready, the skip buttons need none, and the player watches it to the end. The last two fields are
// the expected outcome: whether the skip happens and how many advertisements are requested.
struct InstantCase {
    const char* name;
    bool adReady, adsOff, watched;
    bool skips;
    std::size_t advertisements;
};

class EnergyScreenInstantTest : public EnergyScreenTest, public ::testing::WithParamInterface<InstantCase> {};

TEST_P(EnergyScreenInstantTest, SwitchingOffSkipsAtOnceWhenItCan) {
    const InstantCase& c = GetParam();
    bed.remote->values["instantTimeskip"] = true;
    adsService->available = c.adReady;
    bed.ads->rewardedResult = c.watched;
    Open();
    // Must come before the switch is pressed, since that press decides at once whether to skip.
    // Both buttons are changed, so the case doesn't depend on which of them the configuration
    // shows.
    if (c.adsOff) {
        screen->GetParts().onSwitchPressButton->SetAds(false);
        screen->GetParts().dreamBubbles->SetAds(false);
    }
    PressSwitch();
    bed.Frames(1);
    EXPECT_EQ(bed.ads->rewarded.size(), c.advertisements);
    if (c.advertisements) {
        EXPECT_EQ(bed.ads->rewarded[0], "timeSkipButton");
    }
    EXPECT_EQ(Shown(screen->GetParts().rewindImage), c.skips);
    // Longer than the whole skip, whose last flash ends around frame 181, so a skip that started
    // has also finished.
    bed.Frames(260);
    EXPECT_EQ(skipped, c.skips ? 1 : 0);
    EXPECT_EQ(Asleep(), !c.skips);
    EXPECT_FALSE(screen->IsTransition());
    EXPECT_FALSE(screen->Locker()->IsActive());
    // If nothing was skipped and no advertisement was requested, the player must still be offered
    // the button to skip by hand. The declined case is left out of this check.
    if (!c.skips && c.advertisements == 0) {
        EXPECT_TRUE(Shown(screen->GetParts().onSwitchPressButton));
    }
}

// Only a finished advertisement or a skip that needs none wakes the pet. In NoneReadyBothNeedOne
// the watched flag is true but has no effect: nothing is ready, so no advertisement is requested
// and the pet sleeps on.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnergyScreenInstantTest,
    ::testing::Values(InstantCase{"AdvertisementWatched", true, false, true, true, 1},
                      InstantCase{"AdvertisementDeclined", true, false, false, false, 1},
                      InstantCase{"NoneReadyBothNeedOne", false, false, true, false, 0},
                      InstantCase{"TutorialSkipNeedsNone", false, true, true, true, 0}),
    [](const ::testing::TestParamInfo<InstantCase>& info) { return std::string(info.param.name); });

// One row for the icon's visibility: whether instant skips are configured and whether the time
// skip tutorial step is done. The expected value isn't stored, because the test works it out as
// both flags together.
struct IconCase {
    const char* name;
    bool instantTimeskip, tutorialDone;
};

class InstantTimeskipIconTest : public EnergyScreenTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(InstantTimeskipIconTest, ShowsOnlyWithInstantSkipsAfterTheTutorial) {
    const IconCase& c = GetParam();
    bed.remote->values["instantTimeskip"] = c.instantTimeskip;
    if (c.tutorialDone) bed.tutorial->completed.insert(::Services::Tutorial::TutorialStep::TimeSkip);
    // An advertisement is ready in all the rows, so a hidden icon can only come from the
    // configuration or the tutorial.
    adsService->available = true;
    Open();
    auto* icon = screen->GetParts().instantTimeskipIcon;
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetGameObject()->ActiveSelf(), c.instantTimeskip && c.tutorialDone);
}

INSTANTIATE_TEST_SUITE_P(Cases, InstantTimeskipIconTest,
                         ::testing::Values(IconCase{"Shown", true, true}, IconCase{"NotConfigured", false, true},
                                           IconCase{"DuringTheTutorial", true, false},
                                           IconCase{"Neither", false, false}),
                         [](const ::testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });

TEST_F(EnergyScreenTest, TheInstantSkipIconLightsWhileAnAdvertisementIsReady) {
    bed.remote->values["instantTimeskip"] = true;
    bed.tutorial->completed.insert(::Services::Tutorial::TutorialStep::TimeSkip);
    adsService->available = false;
    Open();
    engine::Image* image = screen->GetParts().instantTimeskipIcon->GetImage();
    ASSERT_NE(image, nullptr);
    // Without an advertisement the icon stays active and is only made transparent, so this test
    // reads the alpha where the one before it reads the active flag.
    EXPECT_TRUE(image->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(image->GetColor().a, 0.0f) << "no advertisement: switching off will not skip at once";
    // Goes from ready to gone and back, so the icon has to follow each change within a frame and
    // can't just read the state once on opening.
    for (const bool ready : {true, false, true}) {
        adsService->available = ready;
        bed.Frames(1);
        EXPECT_EQ(image->GetColor().a, ready ? 1.0f : 0.0f) << (ready ? "ready" : "gone");
    }
}

TEST_F(EnergyScreenTest, ASecondSkipPressWaitsForTheFirstAdvertisement) {
    Open();
    PressSwitch();
    bed.Frames(30);
    // Keeps the first advertisement open until FinishRewarded is called, so the second press lands
    // while the first is still pending.
    bed.ads->holdRewarded = true;
    auto* skip = screen->GetParts().onSwitchPressButton;
    skip->GetButton()->Press();
    skip->GetButton()->Press();
    bed.Frames(2);
    EXPECT_EQ(bed.ads->rewarded.size(), 1u);
    // Ends the held advertisement as watched. The one skip that follows shows that the second
    // press was dropped and not queued.
    bed.ads->FinishRewarded(true);
    bed.Frames(260);
    EXPECT_EQ(skipped, 1);
    EXPECT_FALSE(Asleep());
}

// Does the steps of Open by hand, because the pet has to be asleep before the energy context is
// applied. The event counters aren't connected here, so only the states are checked.
TEST_F(EnergyScreenTest, OpeningWhileAsleepShowsTheSwitchOffAndLeavingWakes) {
    bed.LoadHome([this](engine::Container& c) { c.Bind<::Services::Ads::IAdsService>().FromInstance(adsService); });
    pet = bed.home->Resolve<Game::Quorbeline::QuorbelineInstance>();
    bed.Frames(2);
    pet->StateMachine()->ProcessInput(Game::Quorbeline::StateMachine::Inputs::SleepInput{});
    ASSERT_TRUE(Asleep());
    ASSERT_EQ(bed.Execute<ApplyEnergyContext>(), "");
    bed.Frames(30);
    screen = bed.Need<EnergyScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsSleep());
    EXPECT_FALSE(screen->GetParts().lightSwitcher->IsOn());
    EXPECT_TRUE(Shown(screen->GetParts().onSwitchPressButton));
    EXPECT_TRUE(Shown(screen->GetParts().dreamBubbles));
    // A pet that was already asleep brings up the skip buttons but not the darkening, unlike a
    // press on the switch.
    EXPECT_FALSE(Shown(screen->GetParts().backdrop));

    ASSERT_EQ(bed.Execute<ApplyMoodContext>(), "");
    bed.Frames(60);
    EXPECT_FALSE(Asleep()) << "leaving the energy context wakes the pet";
}

}  // namespace
}  // namespace UI::Scenes::Quorbeline::Screens
