/*
 * Plays whole visits to a small probe game through the test bed: begin, start the probe, score,
 * lose or exit, press the buttons, let time pass, then read what the fakes recorded. The groups
 * cover a visit's accounting over restarts, the ways a run can end, the pictures on screen, and
 * the shared game contract with the openers. Begin comes before StartProbe, and results are read
 * only after the app has stepped, because screens, payments and scene loads take frames. The
 * probe's call list is static, so a test that counts in it has to mind what came before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "pet/currency/CurrencyReduceSignal.h"
#include "ui/root/RootNavigatorsLayout.h"
#include "foundation/navigation/Openers.h"
#include "minigames/framework/session/MiniGameOpeners.h"
#include "minigames/framework/testing/MiniGameContract.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "ui/kit/style/Palette.h"
#include "minigames/framework/testing/MiniGameTestBed.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/MoodProperty.h"
#include "ui/main/testing/StandInOwnedScreens.h"
#include "ui/main/MainScreen.h"

namespace Game::MiniGames {
namespace {

using Testing::ProbeGame;

class MiniGameVisitTest : public Testing::MiniGameTestBed {
protected:
    float Mood() const { return properties->Get<Game::Properties::MoodProperty>()->Progress(); }
    float Energy() const { return properties->Get<Game::Properties::EnergyProperty>()->Progress(); }
    // Scores, leaves through the exit button and stands on the reward screen.
    End::MiniGameRewardScreen* PlayRun(int points) {
        // The points must come first: a run that earned nothing has no reward screen, and this
        // would return null.
        ScoreProbe(points);
        ExitProbe();
        return RewardScreen();
    }
};

TEST_F(MiniGameVisitTest, AQuitTakesTheRunsExperienceTimesTheMultiplierHomeOnceHomeIsIn) {
    Begin();
    // The probe earns 20 experience and 611 coins, so the multiplier of 2 gives the 40 and 1222
    // expected below.
    StartProbe(2);
    ASSERT_NE(Probe(), nullptr);
    EXPECT_TRUE(presenter->paused) << "the task pop-ups wait for the visit's end";
    EXPECT_EQ(Actions("minigame"), std::vector<std::string>{"opened"});
    End::MiniGameRewardScreen* screen = PlayRun(10);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(completedScores, std::vector<int>{10});
    EXPECT_EQ(screen->Multiplier(), 2);
    screen->HandleQuitButtonClick();
    // Leaves time for the home scene to load, as the experience is credited and the pop-ups are
    // released only after that.
    app.Seconds(1);
    EXPECT_EQ(home->loads, 1);
    EXPECT_EQ(experience->added, std::vector<float>{40}) << "GetExp() 20 at x2";
    EXPECT_FALSE(presenter->paused);
    EXPECT_EQ(Actions("minigame"), (std::vector<std::string>{"opened", "completed"}));
    EXPECT_EQ(coins->flights, std::vector<int>{1222});
    EXPECT_EQ(Probe(), nullptr) << "the game scene is gone";
}

TEST_F(MiniGameVisitTest, TwoRestartsAndAQuitReportEveryRunAndPayTheVisitOnceAtHome) {
    Begin();
    StartProbe(1);
    // Read after the first start, yet the difference at the end covers all three runs, 3 x 0.1 =
    // 0.3, so a run is not charged before its start returns.
    const float energyAtStart = Energy();
    for (int run = 0; run < 2; ++run) {
        End::MiniGameRewardScreen* screen = PlayRun(10);
        ASSERT_NE(screen, nullptr) << "run " << run;
        screen->HandleRestartButtonClick();
        // A restart loads the scene again, so the probe and the reward screen are fetched anew in
        // each round and never kept across it.
        WaitForProbe();
        ASSERT_NE(Probe(), nullptr) << "run " << run;
    }
    End::MiniGameRewardScreen* screen = PlayRun(10);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(experience->added.empty()) << "nothing is paid before the visit ends";
    screen->HandleQuitButtonClick();
    app.Frames(3);
    // Taken a few frames after the quit, before the mood gain is applied, so the difference below
    // holds that gain alone.
    const float moodAtHome = Mood();
    app.Seconds(1);

    std::vector<std::string> completed;
    for (const auto& e : analytics->Events())
        if (e.category == "minigame" && e.action == "completed") completed.push_back(e.parameters["score"]);
    EXPECT_EQ(completed, (std::vector<std::string>{"10", "10", "10"}));
    // Each restart adds its own event and a new "opened", while the final quit adds none.
    EXPECT_EQ(Actions("minigame"), (std::vector<std::string>{"opened", "completed", "restart", "opened", "completed",
                                                              "restart", "opened", "completed"}));
    EXPECT_EQ(experience->added, std::vector<float>{60}) << "3 runs x 20, credited once";
    EXPECT_EQ(home->loads, 1);
    EXPECT_EQ(home->context, ContextType::Mood);
    ASSERT_EQ(home->impact.size(), 3u) << "one mood entry per run";
    // 10 points are 7 beyond the third, and 7 x 5 = 35. The three entries stay separate and are
    // not summed into one.
    for (const auto& entry : home->impact) EXPECT_FLOAT_EQ(entry.impact, 35) << "7 steps of 5 after the third point";
    EXPECT_NEAR(Mood() - moodAtHome, 0.5f, 1e-4f) << "applied after the pet is ready (and capped at full)";
    EXPECT_NEAR(energyAtStart - Energy(), 0.3f, 1e-4f) << "each run costs a tenth once";
    auto* main = dynamic_cast<UI::Root::ScreensNavigator::Screens::Main::MainScreen*>(screens->GetCurrent());
    ASSERT_NE(main, nullptr) << "home on the main screen";
    auto* games = dynamic_cast<UI::Root::ScreensNavigator::Screens::Main::Testing::StandInMiniGamesScreen*>(main->Current());
    ASSERT_NE(games, nullptr) << "on the games tab";
    EXPECT_FALSE(games->ShowInter()) << "no interstitial on the way back";
}

}  // namespace
}  // namespace Game::MiniGames

namespace Game::MiniGames {
namespace {

// Covers the ways a run can end: continues until the limit, a late loss, no coins, a tutorial and
// a game without a catalogue entry.
class MiniGameEndOfRunTest : public Testing::MiniGameTestBed {
protected:
    // Loses and, while continues are offered, takes them with a watched video; the offers made.
    int LoseAndContinue(int losses) {
        int offers = 0;
        for (int i = 0; i < losses; ++i) {
            Probe()->Lose();
            // Gives the offer time to appear; with none by then, the loop stops and the count
            // stays at the offers taken so far.
            app.Seconds(0.6);
            End::MinigameCompleteModal* offer = ContinueOffer();
            if (!offer) break;
            ++offers;
            // The click asks for the video and Finish(true) reports it as watched, so they must
            // come in this order; the wait after them covers the respawn.
            offer->HandleAdButtonClick();
            rewarded->Finish(true);
            app.Seconds(0.6);
        }
        return offers;
    }
};

TEST_F(MiniGameEndOfRunTest, ALimitOfLAllowsLPlusOneContinuesAndTheNextLossGoesToTheResult) {
    struct Row {
        int limit;
        int offers;
    };
    // The last row shows how to switch continues off: -1 allows -1 + 1 = 0 of them.
    for (const Row row : {Row{3, 4}, Row{0, 1}, Row{-1, 0}}) {
        SCOPED_TRACE("limit " + std::to_string(row.limit));
        // The rows share one started app, so only the first begins it, and the records that are
        // counted below are cleared for each row.
        if (!screens) Begin();
        remoteConfig->values["continueWithRewardLimit"] = row.limit;
        rewarded->interstitials.clear();
        ProbeGame::Calls().clear();
        StartProbe(1);
        ScoreProbe(10);
        // Asks for one loss more than there are offers. With limit 3 that is five losses: four are
        // continued and the fifth finds no offer, hence one more GameOver than Respawn.
        EXPECT_EQ(LoseAndContinue(row.offers + 1), row.offers);
        EXPECT_EQ(ContinueOffer(), nullptr);
        ASSERT_NE(RewardScreen(), nullptr) << "the loss after the last continue shows the result";
        EXPECT_EQ(rewarded->interstitials, std::vector<std::string>{"miniGameEnd"});
        EXPECT_EQ(std::count(ProbeGame::Calls().begin(), ProbeGame::Calls().end(), "Respawn"), row.offers);
        EXPECT_EQ(std::count(ProbeGame::Calls().begin(), ProbeGame::Calls().end(), "GameOver"), row.offers + 1);
        EXPECT_EQ(Processor()->RespawnCount(), row.offers);
        // Goes home, so that the next row starts its probe from there and not over this result.
        RewardScreen()->HandleQuitButtonClick();
        app.Seconds(1);
    }
}

TEST_F(MiniGameEndOfRunTest, ALossAfterTheRunsEndAndASecondResultRequestAreIgnored) {
    Begin();
    StartProbe(2);
    ScoreProbe(10);
    ExitProbe();
    ASSERT_NE(RewardScreen(), nullptr);
    // Opened once the result is up, so both messages must come from the two late calls that
    // follow.
    engine::Log::Capture log;
    Probe()->Lose();
    Processor()->TryRaiseRewardScreen(false).Forget();
    // Longer than the 1.5 s after which a result pays its coins, so a second payment would have
    // shown up by now.
    app.Seconds(2.5);
    EXPECT_EQ(ContinueOffer(), nullptr) << "no offer over the result";
    EXPECT_EQ(screens->GetStackSize(), 1) << "one result";
    EXPECT_EQ(completedScores, std::vector<int>{10}) << "the run counts once";
    EXPECT_EQ(coins->flights, std::vector<int>{1222}) << "and pays once";
    EXPECT_TRUE(log.Contains("after the run had ended")) << log.All();
    EXPECT_TRUE(log.Contains("shown once")) << log.All();
}

TEST_F(MiniGameEndOfRunTest, ARunWorthNoCoinsGoesHomeWithoutAResult) {
    Begin();
    StartProbe(1);
    // Leaves without scoring. The interstitial still comes, but no score is reported and the way
    // home is taken without a click.
    ExitProbe();
    app.Seconds(1);
    EXPECT_EQ(rewarded->interstitials, std::vector<std::string>{"miniGameEnd"});
    EXPECT_EQ(RewardScreen(), nullptr);
    EXPECT_TRUE(completedScores.empty());
    EXPECT_EQ(home->loads, 1);
    EXPECT_EQ(miniGames->best, 0) << "no best score is asked for";
}

TEST_F(MiniGameEndOfRunTest, ATutorialsEndShowsTheResultFirstAndTheInterstitialOnTheWayHome) {
    Begin();
    StartProbe(1);
    ScoreProbe(10);
    // The run is ended through the processor and not by a loss or an exit, so the test pauses the
    // game itself.
    Manager()->Pause();
    // With true, the interstitial waits until the player leaves the result; the other endings here
    // show it before.
    Processor()->TryRaiseRewardScreen(true).Forget();
    app.Seconds(0.6);
    ASSERT_NE(RewardScreen(), nullptr);
    EXPECT_TRUE(rewarded->interstitials.empty());
    RewardScreen()->HandleQuitButtonClick();
    app.Seconds(1);
    EXPECT_EQ(rewarded->interstitials, std::vector<std::string>{"miniGameEnd"});
    EXPECT_EQ(home->loads, 1);
}

TEST_F(MiniGameEndOfRunTest, AGameMissingFromTheCatalogueIsPaidAndTakenHome) {
    // With false the catalogue has no entry for the probe, and so no result screen can be built.
    Begin(false);
    StartProbe(2);
    ScoreProbe(10);
    engine::Log::Capture log;
    ExitProbe();
    app.Seconds(1);
    EXPECT_EQ(RewardScreen(), nullptr);
    // Credited plainly, without flying coins, as there is no result for them to start from; the
    // sum is still 611 x 2.
    EXPECT_EQ(coins->plain, std::vector<int>{1222});
    EXPECT_EQ(home->loads, 1) << "not left in a paused game";
    EXPECT_EQ(experience->added, std::vector<float>{40});
    EXPECT_TRUE(log.Contains("no catalogue entry")) << log.All();
}

}  // namespace
}  // namespace Game::MiniGames

namespace Game::MiniGames {
namespace {

// What the player sees at the end of a run: the continue offer's emptying ring, then the multiplied result
// with its strip, shine and the coins on their way to the header.
class MiniGameEndPicturesTest : public Testing::MiniGameTestBed {
protected:
    // The header is installed and shown before the bootstrapped signal is fired, so it is already
    // there when the signal goes out. The signals are declared before that, and the two frames let
    // the layout settle before a picture is taken.
    void SetUp() override {
        Begin();
        auto& c = *project.GetContainer();
        c.DeclareSignal<Game::Services::Currency::CurrencyAddSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::Services::Currency::CurrencyReduceSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::Services::Bootstrap::GameBootstrappedSignal>().OptionalSubscriber();
        UI::Root::InstallRootHeader(c);
        UI::Root::ShowRootHeader(c);
        bus->Fire(Game::Services::Bootstrap::GameBootstrappedSignal{});
        coins->bus = bus;
        app.Frames(2);
    }
    // Goes through a file in the test's temporary folder, so the checks read the picture as it was
    // saved. Callers assert on the pointer before they use it.
    std::shared_ptr<engine::Texture2D> Shot(const std::string& name) {
        const std::string path = ::testing::TempDir() + name;
        EXPECT_TRUE(app.app().Extension<engine::Graphics>().SaveScreenshot(path));
        return engine::Texture2D::LoadFromFile(path);
    }
    // How many pixels of a 10-pixel grid are near `colour`.
    static int Near(const engine::Texture2D& image, engine::Color colour, float tolerance = 0.08f) {
        // One sample stands for about 100 pixels of the picture, so a count of 400 means roughly
        // 40,000 pixels of that colour.
        int count = 0;
        for (int y = 0; y < image.Height(); y += 10)
            for (int x = 0; x < image.Width(); x += 10) {
                const engine::Color c = image.GetPixel(x, y);
                // The whole comparison is one bool, added as 0 or 1. Each channel must be within
                // the tolerance on its own, and alpha is not compared.
                count += std::abs(c.r - colour.r) < tolerance && std::abs(c.g - colour.g) < tolerance &&
                         std::abs(c.b - colour.b) < tolerance;
            }
        return count;
    }
};

TEST_F(MiniGameEndPicturesTest, TheContinueOfferAndTheMultipliedResultShowWhatTheRunEarned) {
    using UI::Kit::Style::Palette;
    StartProbe(2);
    ScoreProbe(10);
    Probe()->Lose();
    // Long enough for the offer to be in place and its ring to have begun emptying, short enough
    // that over half is left; the limits on the fill below depend on it.
    app.Seconds(1.5);
    ASSERT_NE(ContinueOffer(), nullptr);
    auto offer = Shot("minigame-continue.png");
    ASSERT_NE(offer, nullptr);
    const int w = offer->Width(), h = offer->Height();
    EXPECT_GT(Near(*offer, Palette::Accent), 40) << "the ring and the button in the accent colour";
    EXPECT_GT(Near(*offer, Palette::Surface, 0.03f), 400) << "the white card";
    const float fill = ContinueOffer()->_countdownFill.Get()->GetFillAmount();
    EXPECT_GT(fill, 0.5f);
    EXPECT_LT(fill, 0.95f) << "the ring has started to empty";

    // Declining the continue ends the run, which brings up the result.
    ContinueOffer()->HandleCloseButtonClick();
    app.Seconds(0.8);
    ASSERT_NE(RewardScreen(), nullptr);
    app.Seconds(1.15);  // the credit comes 1.5 s after the fade
    // Taken 1.95 s after the close, when the coins have been credited but are still in the air. A
    // change to either wait, or to the fade, can empty the gold count below.
    auto result = Shot("minigame-result.png");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(coins->flights, std::vector<int>{1222});
    EXPECT_GT(Near(*result, Palette::Page, 0.03f), 300) << "the result covers the game";
    EXPECT_GT(Near(*result, Palette::Sparkle, 0.05f), 20) << "the shine's rays";
    EXPECT_GT(Near(*result, Palette::Accent), 20) << "the strip's best tile and the buttons";
    int flying = 0;  // gold between the game's picture and the score card, where no coin rests
    // Rows count upwards from the bottom, so this band lies 300 to 470 pixels below the top edge.
    // In steps of 4 it gives 43 x 25 = 1075 samples, of which more than 10 must be gold.
    for (int y = h - 470; y < h - 300; y += 4)
        for (int x = 190; x < 290; x += 4) {
            const engine::Color c = result->GetPixel(x, y);
            // Gold is strong red, medium green and little blue; the limit on blue keeps white and
            // pale surfaces out.
            flying += c.r > 0.85f && c.g > 0.6f && c.g < 0.85f && c.b < 0.35f;
        }
    EXPECT_GT(flying, 10) << "the run's coins on their way to the header";
    // The height comes from the first picture, so both must have the same size. Only red and green
    // are compared, with a wide margin.
    const engine::Color top = result->GetPixel(w / 2, h - 10);
    EXPECT_LT(std::abs(top.r - Palette::Page.r) + std::abs(top.g - Palette::Page.g), 0.5f);
}

}  // namespace
}  // namespace Game::MiniGames

namespace Game::MiniGames {
namespace {

// Adds nothing to the contract fixture but gives these tests a suite name of their own.
class ProbeContractTest : public Testing::MiniGameContract {};

TEST_F(ProbeContractTest, TheProbeKeepsTheContract) {
    Begin();
    StartProbe(1);
    // The contract is checked through two functions: one that makes the game score and one that
    // counts how often a named call reached it. Another game can thus pass its own pair.
    Testing::ExpectKeepsTheMiniGameContract(
        *this, [this] { ScoreProbe(5); },
        [](const std::string& call) {
            const auto& calls = ProbeGame::Calls();
            return static_cast<int>(std::count(calls.begin(), calls.end(), call));
        });
}

TEST_F(ProbeContractTest, ARegisteredGameSceneGetsItsOpenerWhichStartsItWithoutTheEnergyCheck) {
    Begin();
    const std::vector<std::string> names = MiniGameOpeners::Register();
    // The probe, and each game whose scene this binary registers.
    for (const char* name : {"game:RunPommi", "game:Snake", "game:MusicAndDance"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // The first call left an entry under each name, and Register skips names it can find.
    EXPECT_TRUE(MiniGameOpeners::Register().empty()) << "once";
    // Energy of 0.05 is less than the tenth that a run costs, so a start that checked it would be
    // refused.
    for (int i = 0; i < 2; ++i) properties->SetLevel<Game::Properties::EnergyProperty>(0.05f);
    const Navigation::Openers::Entry* opener = Navigation::Openers::Find("game:RunPommi");
    ASSERT_NE(opener, nullptr);
    // The opener waits a second before it loads the game, so its task is left running while
    // WaitForProbe steps the app.
    opener->open(*project.GetContainer()).Forget();
    WaitForProbe();
    EXPECT_NE(Probe(), nullptr) << "a tired pet does not stop a developer";
    EXPECT_EQ(Manager()->Multiplier(), 1);
    EXPECT_EQ(Navigation::Openers::Find("game:Teaser5"), nullptr) << "no scene, no opener";
    // The openers' registry is shared by the whole process; names left in it would make a later
    // Register in this binary return fewer.
    for (const std::string& name : names) Navigation::Openers::Unregister(name);
}

}  // namespace
}  // namespace Game::MiniGames
