/*
 * Plays the end of a run through a modal test bed: first the continue offer in the modals queue,
 * then the reward screen on the root stack, with plain checks of the coin arithmetic and the
 * placement table besides. Begin binds the fakes into the project container and starts the app,
 * Push opens a reward screen with listeners attached, and taps and steps of simulated time move it
 * along. Results are read from the recorded coin flights, the video placements asked for and the
 * close and restart counters. A test that uses modals or screens has to call Begin first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/app/tutorial/TutorialStep.h"
#include "foundation/navigation/StackNavigator.h"
#include "contracts/foundation/utils/events/Listener.h"
#include "home/testing/ModifierListProperties.h"
#include "minigames/framework/end/MiniGameEndPrefabs.h"
#include "minigames/framework/end/MiniGameRewardScreen.h"
#include "minigames/framework/end/MinigameCompleteModal.h"
#include "minigames/framework/end/RewardableVideoPlacements.h"
#include "minigames/framework/testing/MiniGameFakes.h"
#include "pet/needs/EnergyProperty.h"
#include "ui/kit/wheel/WheelOfFortune.h"
#include "ui/modals/NotEnoughEnergyModal.h"
#include "ui/modals/QuitModal.h"
#include "ui/modals/testing/ModalTestBed.h"

namespace Game::MiniGames::End {
namespace {

using Services::MiniGames::MiniGameConfig;
using Services::MiniGames::MiniGameType;

// The fakes are members so that a test can set them before a screen opens and read them
// afterwards. GoogleTest builds a fresh fixture for each test, so counters and recorded flights
// start empty there, but the rows of a loop inside one test share them.
class MiniGameEndTest : public UI::Modals::Testing::ModalTestBed {
protected:
    // Overrides and bindings go in before Start, so whatever Start builds already finds the fakes.
    // Until the last line has run, screens is null; the tutorial test uses that to tell whether
    // Begin is still due.
    void Begin(Game::Properties::Testing::FakeRemoteConfig::Overrides remote = {}) {
        for (auto& [key, value] : remote) remoteConfig->values[key] = value;
        auto& c = *project.GetContainer();
        c.Bind<Game::Services::Currency::ICurrencyService>().FromInstance(
            std::static_pointer_cast<Game::Services::Currency::ICurrencyService>(coins));
        c.Bind<Game::Services::Properties::IPropertiesService>().FromInstance(
            std::static_pointer_cast<Game::Services::Properties::IPropertiesService>(properties));
        c.Bind<::Services::Tutorial::ITutorialService>().FromInstance(
            std::static_pointer_cast<::Services::Tutorial::ITutorialService>(tutorial));
        // Marked as done by default, so that the reward screen shows its restart button whatever
        // the remote flag says. The tutorial test clears the set again to get the other layout.
        tutorial->completed.insert(::Services::Tutorial::TutorialStep::MiniGameScreenShownAfterGameOpening);
        Start(MiniGameEndModalTemplates(), MiniGameEndScreenTemplates());
        screens = c.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
    }
    void SetEnergy(float progress) {
        for (int i = 0; i < 2; ++i) properties->SetLevel<Game::Properties::EnergyProperty>(progress);
    }
    // Score 10 and best score 12 are fixed, and the default experience of 20 is what a multiplier
    // of 2 turns into 40. The listeners add to counters of the fixture, so a test that pushes
    // several screens must zero them itself.
    MiniGameRewardScreen* Push(int coinsCount, int multiplier, int experience = 20) {
        auto config = std::make_shared<const MiniGameConfig>(MiniGameType::Plank);
        auto* screen = screens->Push<MiniGameRewardScreen>(MiniGameRewardScreen::GetContextDecorator(
            10, 12, coinsCount, experience, std::string("plankResultReward"), config, multiplier));
        screen->OnClose().AddListener(Utils::Events::Listener<>(this, [this] { ++closes; }));
        screen->OnRestart().AddListener(Utils::Events::Listener<>(this, [this] { ++restarts; }));
        app.Frames(2);
        return screen;
    }
    static engine::Vector2 Centre(engine::Component* part) {
        const auto c = part->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 lie on a diagonal, so half their sum is the middle whatever the size of
        // the part.
        return (engine::Vector2(c[0].x, c[0].y) + engine::Vector2(c[2].x, c[2].y)) * 0.5f;
    }
    // Taps the middle of the button instead of calling its handler, so the click wiring made in
    // the screen's Start is tested too. The three frames give the click and the routine it starts
    // time to run.
    void Press(const engine::Ref<engine::Button>& button) {
        Tap(Centre(button.Get()));
        app.Frames(3);
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text.Get()->GetText(); }
    // Parks the strip's cursor over the first segment worth `coefficient`.
    static void StopOn(MiniGameRewardScreen* screen, float coefficient) {
        UI::Kit::Wheel::WheelOfFortune* wheel = screen->_wheel.Get();
        // The roll has to stop first, or the strip would go on moving the cursor after it is
        // placed.
        wheel->StopRoll();
        const float width = wheel->GetGameObject()->GetComponent<engine::RectTransform>()->GetRect().width;
        const float segment = width / UI::Kit::Wheel::WheelOfFortune::SEGMENTS_COUNT;
        for (int i = 0; i < UI::Kit::Wheel::WheelOfFortune::SEGMENTS_COUNT; ++i)
            if (UI::Kit::Wheel::WheelOfFortune::SEGMENTS_DATA[static_cast<std::size_t>(i)] == coefficient) {
                auto* cursor = wheel->GetGameObject()->GetTransform()->Find("Cursor");
                // Segment 3 counts as the middle one, at local x 0. With segments 100 units wide,
                // index 0 lands at -300 and index 5 at 200.
                cursor->SetLocalPosition({(static_cast<float>(i) - 3) * segment, 0, 0});
                return;
            }
    }

    std::shared_ptr<Game::MiniGames::Testing::RecordingCoins> coins =
        std::make_shared<Game::MiniGames::Testing::RecordingCoins>();
    std::shared_ptr<Game::Home::Testing::ModifierListProperties> properties =
        std::make_shared<Game::Home::Testing::ModifierListProperties>(0.5f);
    std::shared_ptr<Game::MiniGames::Testing::StepsTutorial> tutorial =
        std::make_shared<Game::MiniGames::Testing::StepsTutorial>();
    std::shared_ptr<Navigation::StackNavigator> screens;
    int closes = 0, restarts = 0;
};

// --- the continue offer ---

TEST_F(MiniGameEndTest, TheContinueCountdownStartsWhenTheOfferIsShownAndItsEndClosesTheOfferOnce) {
    Begin({{"minigameContinueSeconds", 2}});
    // The quit modal is queued first and holds the front place, so the offer exists but is not yet
    // shown.
    modals->Enqueue<UI::Modals::QuitModal>();
    auto* offer = modals->Enqueue<MinigameCompleteModal>();
    int continues = 0, offerCloses = 0;
    offer->OnContinue().AddListener(Utils::Events::Listener<>(this, [&] { ++continues; }));
    offer->OnClose().AddListener(Utils::Events::Listener<>(&offerCloses, [&] { ++offerCloses; }));
    // Three seconds is longer than the two-second countdown: had it run while the offer was
    // waiting, the ring would no longer be full.
    app.Seconds(3);
    EXPECT_EQ(offer->_countdownFill.Get()->GetFillAmount(), 1.0f) << "no countdown while it waits its turn";
    dynamic_cast<UI::Modals::QuitModal*>(modals->GetCurrent())->HandleCloseButtonClick();
    // Part of the 1.2 s may go to the change of modals, hence the wide bounds of 0.2 and 0.8 for a
    // ring that is about half spent.
    app.Seconds(1.2);
    ASSERT_EQ(modals->GetCurrent(), offer);
    const float half = offer->_countdownFill.Get()->GetFillAmount();
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.8f);
    // Brings the time since the quit modal closed to 2.7 s, past the two-second countdown, so the
    // offer must have closed by itself, once and without a continue.
    app.Seconds(1.5);
    EXPECT_EQ(offerCloses, 1);
    EXPECT_EQ(continues, 0);
    EXPECT_EQ(modals->GetQueueSize(), 0);
}

// Each row answers the video in its own way. A watched one continues and never reports a close,
// even if a close was asked for meanwhile; a skipped one leaves the offer up with its countdown
// running on.
TEST_F(MiniGameEndTest, TheContinueVideoHoldsTheCountdownAndTheCloseAndOnlyAWatchedOneContinues) {
    struct Row {
        const char* what;
        bool rewarded;
        bool closeWhilePending;
        int continues, closes;
        bool stays;
    };
    for (const Row row : {Row{"watched", true, false, 1, 0, false}, Row{"skipped", false, false, 0, 0, true},
                          Row{"a close during the video waits for it", true, true, 1, 0, false}}) {
        SCOPED_TRACE(row.what);
        // The first row starts the app and the later ones reuse it, so the queue is emptied, given
        // 30 frames to settle, and the recorded placements are cleared before a new offer goes in.
        if (!modals) Begin({{"minigameContinueSeconds", 2}});
        while (modals->GetQueueSize() > 0) modals->Dequeue();
        app.Frames(30);
        rewarded->placements.clear();
        auto* offer = modals->Enqueue<MinigameCompleteModal>();
        int continues = 0, offerCloses = 0;
        offer->OnContinue().AddListener(Utils::Events::Listener<>(&continues, [&] { ++continues; }));
        offer->OnClose().AddListener(Utils::Events::Listener<>(&offerCloses, [&] { ++offerCloses; }));
        app.Seconds(0.6);
        const engine::Vector2 watch = CentreOf(offer, "Popup/Card/WatchAdButton");
        Tap(watch);
        app.Frames(3);
        // The second tap comes while the first video is still unanswered and must not ask for
        // another, which is why one placement is expected.
        Tap(watch);
        app.Frames(3);
        EXPECT_EQ(rewarded->placements, std::vector<std::string>{"miniGameCompleteModal"}) << "one video at a time";
        const float held = offer->_countdownFill.Get()->GetFillAmount();
        app.Seconds(3);
        EXPECT_EQ(offer->_countdownFill.Get()->GetFillAmount(), held) << "the ring stands still during the video";
        EXPECT_EQ(offerCloses, 0) << "the countdown's end waits for the video";
        if (row.closeWhilePending) {
            // The close is asked for while the video is pending, so the offer must still be
            // current two frames later. The answer to the video then decides: watched here, so it
            // becomes a continue.
            offer->HandleCloseButtonClick();
            app.Frames(2);
            EXPECT_EQ(modals->GetCurrent(), offer);
        }
        rewarded->Finish(row.rewarded);
        app.Frames(3);
        EXPECT_EQ(continues, row.continues);
        EXPECT_EQ(offerCloses, row.closes);
        EXPECT_EQ(modals->GetCurrent() == offer, row.stays);
        if (row.stays) {
            // Less than two seconds of the countdown were left when the video began, so 2.5 s more
            // is enough to run it out.
            app.Seconds(2.5);
            EXPECT_EQ(offerCloses, 1) << "the countdown goes on after a skipped video";
        }
    }
}

// --- the reward screen ---

TEST_F(MiniGameEndTest, BonusCoinsFollowTheStripAndNeverGoNegative) {
    struct Row {
        int coins, multiplier;
        float coefficient;
        int label, bonus;
    };
    // For 611 coins, x2 and 2.5 the label is 611 × 2 × 2.5 = 3055, while the bonus is 916.5 cut to
    // 916 and then doubled, 1832. At x1 and 1.5 the figures 916.5 and 305.5 are cut to 916 and
    // 305. A coefficient of 0 would give a bonus of -1222, which becomes 0, and the last row runs
    // past the int range and stops at INT_MAX.
    for (const Row row : {Row{611, 2, 2.5f, 3055, 1832}, Row{611, 2, 3.0f, 3666, 2444}, Row{611, 1, 1.5f, 916, 305},
                          Row{611, 2, 0.0f, 0, 0}, Row{INT_MAX, 2, 3.0f, INT_MAX, INT_MAX}}) {
        SCOPED_TRACE(std::to_string(row.coins) + " x" + std::to_string(row.multiplier) + " on " +
                     std::to_string(row.coefficient));
        EXPECT_EQ(MiniGameRewardScreen::CoinsWithCoefficient(row.coins, row.multiplier, row.coefficient), row.label);
        EXPECT_EQ(MiniGameRewardScreen::BonusCoins(row.coins, row.multiplier, row.coefficient), row.bonus);
    }
    EXPECT_EQ(MiniGameRewardScreen::Multiplied(INT_MAX, 2), INT_MAX);
}

TEST_F(MiniGameEndTest, AMultipliedRunCreditsItsCoinsAfterTheFadeAndTheStripsVideoAddsTheBonusOnce) {
    Begin();
    MiniGameRewardScreen* screen = Push(611, 2);
    EXPECT_EQ(TextOf(screen->_scoreText), "10");
    EXPECT_EQ(TextOf(screen->_bestScoreText), "12");
    // 611 × 2: the label shows the multiplied amount, the same figure that is credited later.
    EXPECT_EQ(TextOf(screen->_coinsText), "1222");
    EXPECT_EQ(TextOf(screen->_multiplierText), "x2");
    EXPECT_EQ(TextOf(screen->_experienceText), "40");
    EXPECT_TRUE(screen->_displayWithMultiplier.Get()->ActiveSelf());
    EXPECT_FALSE(screen->_displayRegular.Get()->ActiveSelf());
    EXPECT_TRUE(screen->_shine.Get()->GetGameObject()->ActiveSelf());
    app.Seconds(1.2);
    EXPECT_TRUE(coins->flights.empty()) << "not before 1.5 s after the fade-in";
    // Two seconds in all have passed, enough for the fade-in and the 1.5 s wait after it. Together
    // with the check at 1.2 s this brackets the moment of the credit.
    app.Seconds(0.8);
    EXPECT_EQ(coins->flights, std::vector<int>{1222});

    // Placed by hand so that the press takes a known coefficient; the rolling strip would make the
    // bonus depend on timing.
    StopOn(screen, 2.5f);
    Press(screen->_rewardButton);
    Press(screen->_rewardButton);
    EXPECT_EQ(rewarded->placements, std::vector<std::string>{"plankResultReward"}) << "not again while pending";
    EXPECT_EQ(TextOf(screen->_rewardButtonText), "3055");
    rewarded->Finish(true);
    // Long enough for the short wait after the reward, at whose end the button is hidden.
    app.Seconds(0.5);
    EXPECT_EQ(coins->flights, (std::vector<int>{1222, 1832}));
    EXPECT_FALSE(screen->_rewardButton.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(screen->_wheel.Get()->IsRolling());
    // A further two seconds would bring out a late second credit of either the run's coins or the
    // bonus.
    app.Seconds(2);
    EXPECT_EQ(coins->flights.size(), 2u);
}

TEST_F(MiniGameEndTest, ASkippedStripVideoStartsTheStripAgainAndCreditsNothing) {
    Begin();
    MiniGameRewardScreen* screen = Push(611, 2);
    // Waits until the run's own 1222 coins are credited, so the one flight found at the end cannot
    // come from the video.
    app.Seconds(2);
    Press(screen->_rewardButton);
    rewarded->Finish(false);
    app.Frames(3);
    EXPECT_TRUE(screen->_wheel.Get()->IsRolling());
    EXPECT_EQ(coins->flights, std::vector<int>{1222});
    EXPECT_TRUE(screen->_rewardButton.Get()->GetGameObject()->ActiveSelf());
}

TEST_F(MiniGameEndTest, LeavingEarlyCreditsTheCoinsOnceAndASecondTapDoesNothing) {
    Begin();
    MiniGameRewardScreen* screen = Push(611, 1);
    EXPECT_TRUE(screen->_displayRegular.Get()->ActiveSelf());
    EXPECT_FALSE(screen->_shine.Get()->GetGameObject()->ActiveSelf());
    // Still short of the delayed credit, so the 611 coins have to come from the exit itself.
    app.Seconds(0.5);
    // Measured once and kept, because the second tap goes to the same spot when the screen may
    // already be on its way out.
    const engine::Vector2 close = Centre(screen->_closeButton.Get());
    Tap(close);
    app.Frames(3);
    Tap(close);
    // Outlasts the delayed credit, which would show up as a second flight of 611 if the exit had
    // not marked the coins as credited.
    app.Seconds(3);
    EXPECT_EQ(coins->flights, std::vector<int>{611}) << "credited at the exit, not lost and not twice";
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(screens->GetStackSize(), 0);
}

TEST_F(MiniGameEndTest, PlayingAgainNeedsMoreEnergyThanTheThreshold) {
    struct Row {
        float energy;
        bool offered;
    };
    Begin();
    // The screen compares progress × 100 with a whole-number threshold and asks for strictly more.
    // 21 passes and 20 does not, so the two rows pin the threshold at 20.
    for (const Row row : {Row{0.21f, false}, Row{0.20f, true}}) {
        SCOPED_TRACE(row.energy);
        // Counters belong to the fixture and would otherwise carry the restart of the first row
        // into the second.
        restarts = closes = 0;
        SetEnergy(row.energy);
        MiniGameRewardScreen* screen = Push(611, 1);
        app.Seconds(0.5);
        Press(screen->_restartButton);
        if (!row.offered) {
            EXPECT_EQ(restarts, 1);
            EXPECT_EQ(screens->GetStackSize(), 0);
            continue;
        }
        auto* offer = dynamic_cast<UI::Modals::NotEnoughEnergyModal*>(modals->GetCurrent());
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(restarts, 0);
        EXPECT_FALSE(screen->_closeButton.Get()->GetInteractable()) << "one exit at a time";
        // Declining must undo the lock set by the restart tap: the same screen stays current and
        // both exits answer again, which the second press then relies on.
        offer->HandleCloseButtonClick();
        app.Seconds(0.7);
        EXPECT_EQ(restarts, 0);
        EXPECT_EQ(screens->GetCurrent(), screen) << "declined: the result stays";
        EXPECT_TRUE(screen->_closeButton.Get()->GetInteractable());
        EXPECT_TRUE(screen->_restartButton.Get()->GetInteractable());
        Press(screen->_restartButton);
        auto* again = dynamic_cast<UI::Modals::NotEnoughEnergyModal*>(modals->GetCurrent());
        ASSERT_NE(again, nullptr);
        // The other way out of the modal: a watched video restarts the run although the energy is
        // still at the threshold.
        again->HandleAdsButtonClick();
        rewarded->Finish(true);
        app.Frames(3);
        EXPECT_EQ(restarts, 1) << "a video lets the tired pet play again";
        EXPECT_EQ(screens->GetStackSize(), 0);
    }
}

TEST_F(MiniGameEndTest, TheFirstTutorialGameOffersOnlyTheWayHome) {
    struct Row {
        const char* what;
        bool flag;
        bool stepDone;
        bool quitInstead;
    };
    // Quitting takes the place of restarting when the flag is on and the tutorial step is still
    // open; the second and third rows each break one of these conditions.
    for (const Row row : {Row{"first game", true, false, true}, Row{"after the tutorial", true, true, false},
                          Row{"flag off", false, false, false}}) {
        SCOPED_TRACE(row.what);
        if (!screens) Begin();
        // The screen reads the flag and the step in its Start, so both must be set before Push.
        // The running app needs no restart between rows.
        remoteConfig->values["firstMiniGameQuitInsteadRestart"] = row.flag;
        tutorial->completed.clear();
        if (row.stepDone)
            tutorial->completed.insert(::Services::Tutorial::TutorialStep::MiniGameScreenShownAfterGameOpening);
        MiniGameRewardScreen* screen = Push(611, 1);
        EXPECT_EQ(screen->IsQuitInsteadRestart(), row.quitInstead);
        EXPECT_EQ(screen->_quitButton.Get()->GetGameObject()->ActiveSelf(), row.quitInstead);
        EXPECT_EQ(screen->_restartButton.Get()->GetGameObject()->ActiveSelf(), !row.quitInstead);
        // Called directly because the quit button is hidden in two of the rows. It takes the
        // screen off the stack before the next row pushes its own.
        screen->HandleQuitButtonClick();
        app.Seconds(1);
    }
}

TEST(RewardableVideoPlacementsTest, EachGameHasItsStripPlacement) {
    using P = Game::Services::AdsMonetization::RewardableVideoPlacements;
    EXPECT_EQ(P::GetRewardableVideoPlacements(MiniGameType::MusicAndDance), "musicAndDanceResultReward");
    EXPECT_EQ(P::GetRewardableVideoPlacements(MiniGameType::DuzevIdarav), "duzevIdaravResultReward");
    EXPECT_EQ(P::GetRewardableVideoPlacements(MiniGameType::Plank), "plankResultReward");
    EXPECT_EQ(P::GetRewardableVideoPlacements(MiniGameType::ZuvurOvezu), "zuvurOvezuResultReward");
    EXPECT_EQ(P::GetRewardableVideoPlacements(MiniGameType::ZuzazuZoziz), "zuzazuZozizResultReward");
    EXPECT_EQ(P::GetRewardableVideoPlacements(MiniGameType::Snake), "snakeResultReward");
    // Having no placement is a valid answer: the reward screen then gets none bound, and a press
    // on its strip button asks for no video.
    EXPECT_EQ(P::GetRewardableVideoPlacements(MiniGameType::RunPommi), std::nullopt);
}

}  // namespace
}  // namespace Game::MiniGames::End
