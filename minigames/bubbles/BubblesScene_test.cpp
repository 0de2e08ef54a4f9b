/*
 * Loads the bubble scene through the same command the game uses, then checks its board, countdown,
 * score, bar and dialogs from outside. Tests either hand a made-up match straight to the score
 * collector, for exact arithmetic, or send simulated touches to the live board. For touches, the
 * expected burst is worked out beforehand by swapping items in the slots, asking the level for
 * matches and swapping back. Listeners attached at start-up record what the board and session
 * report. The scene tests depend on the start-up helper having run first; the last test reads
 * configuration alone and needs no scene.
 */
#include "minigames/bubbles/BubblesScene.h"

#include <gtest/gtest.h>

#include "minigames/framework/testing/MiniGameContract.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "engine/scenes/SceneRegistry.h"
#include "home/commands/navigation/MiniGameLoadCommand.h"
#include "minigames/bubbles/BubbleControls.h"
#include "minigames/bubbles/BubbleCountdown.h"
#include "minigames/bubbles/BubblesArt.h"
#include "minigames/bubbles/Level.h"
#include "minigames/bubbles/controls/PairControls.h"
#include "minigames/bubbles/testing/BubbleTestBoard.h"
#include "minigames/bubbles/ui/BubblesUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/modals/QuitModal.h"
#include "sdk/network/NetworkStatusChangeSignal.h"

namespace Game::MiniGames::ZuzazuZoziz {
namespace {

using Services::MiniGames::IMiniGameProgressManager;

// The pointers below are null until StartBubbles has filled them, so it comes first in a test.
// Recorded bursts and game-overs start empty for each test, because gtest builds a new fixture
// object every time.
class BubbleSceneTest : public MiniGames::Testing::MiniGameContract {
protected:
    // Registering again without an override puts the default scene back, so a control scheme
    // chosen by one test does not carry over into the next.
    void TearDown() override {
        MiniGameContract::TearDown();
        RegisterBubblesScene();
    }
    // Returns once the scene exists and the board has come to rest. The configuration has to be
    // registered before the load command runs, because the scene is built from that registration.
    void StartBubbles(std::optional<BubbleGameConfig> config = std::nullopt) {
        gameScene = std::string(kSceneName);
        gameType = Services::MiniGames::MiniGameType::ZuzazuZoziz;
        app.app().Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);
        Begin();
        RegisterBubblesScene(config);
        Commands::Navigation::MiniGameLoadingParams params;
        params.type = Services::MiniGames::MiniGameType::ZuzazuZoziz;
        params.multiplyer = 1;
        params.ignoreEnergy = true;
        auto command = Utils::Commands::Command::Create<Commands::Navigation::MiniGameLoadCommand>(*project.GetContainer());
        command->WithParams(params);
        // The command is started without being awaited, so the load advances as frames are pumped.
        // The loop below gives it at most 200 frames to produce a scene.
        command->Execute().Forget();
        for (int i = 0; i < 200 && !GameScene(); ++i) app.Frame();
        ASSERT_NE(GameScene(), nullptr);
        ASSERT_TRUE(WaitIdle());
        level = GameScene()->Resolve<Level>();
        timer = GameScene()->Resolve<TimerManager>()->Timer();
        progress = GameScene()->Resolve<IMiniGameProgressManager>();
        // Takes the score and time at the moment of the burst. The tests expect that score to
        // include the burst already, so the scoring has to happen before this listener is called.
        level->AddEventListener(Utils::Events::Listener<LevelSlotsMatchEvent>(this, [this](const LevelSlotsMatchEvent& e) {
            events.push_back({e.MatchedSlots.size(), progress->GetScore(), timer->TimeLeftMs()});
        }));
        // Counts instead of setting a flag, so that a session ended twice would show up as 2.
        Manager()->OnGameOver().AddListener(Utils::Events::Listener<>(this, [this] { ++gameOvers; }));
    }
    // Looks before it advances: a board already at rest costs no frame, so callers must let a
    // touch take effect first. The default limit is 20 * 60 = 1200 frames. The scene is fetched on
    // each pass because it may not exist yet.
    bool WaitIdle(double seconds = 20) {
        for (int i = 0; i < seconds * 60; ++i) {
            auto scene = GameScene();
            if (scene && scene->Resolve<Level>()->IsIn<LevelIdleState>()) return true;
            app.Frame();
        }
        return false;
    }
    // Builds a match event from the first n slots of row 0, whatever their colours. It goes to the
    // collector directly, so nothing on the board bursts or falls. n must not exceed the number of
    // columns.
    LevelSlotsMatchEvent Burst(int n) {
        LevelSlotsMatchEvent e;
        for (int i = 0; i < n; ++i) e.MatchedSlots.push_back(level->GridPlayZone().At(0, i));
        return e;
    }
    // One letter per bubble, row after row with no separator, used to compare boards and to
    // explain failures. Every slot must hold an item, so call it on a settled board.
    std::string Board() {
        std::string out;
        auto& zone = level->GridPlayZone();
        for (int r = 0; r < zone.Rows(); ++r)
            for (int c = 0; c < zone.Columns(); ++c) out += MiniGames::ZuzazuZoziz::Testing::Letter(zone.At(r, c)->Item()->Type);
        return out;
    }
    // A drawn triple that makes a line, from the board as the level holds it, and the bubbles it bursts.
    struct Triple {
        // In the order the finger visits them, which decides the direction of the turn. The third
        // is null when the move is a swap of two.
        std::array<LevelGridSlot*, 3> slots{};
        // The number of slots the level reports as matched after the move, counted over the whole
        // board. It equals the move's own burst because a settled board is expected to hold no
        // line beforehand.
        std::size_t bursts = 0;
    };
    // Tries triples of mutually adjacent slots in both drawing directions and returns the first
    // that makes a line, or nothing. The board is left as it was found.
    std::optional<Triple> FindTriple() {
        auto& zone = level->GridPlayZone();
        for (int r = 0; r < zone.Rows(); ++r)
            for (int c = 0; c < zone.Columns(); ++c) {
                LevelGridSlot* a = zone.At(r, c);
                for (LevelGridSlot* b : zone.GetNeighbors(*a))
                    for (LevelGridSlot* cc : zone.GetNeighbors(*b)) {
                        // The neighbours of b include a itself, and some that do not touch a. Both
                        // are passed over, leaving closed triangles.
                        if (cc == a || !zone.AreNeighbors(*a, *cc)) continue;
                        std::vector<LevelGridSlot*> turn{a, b, cc};
                        // With items A, B, C in a, b, cc, this swap gives B, A, C and the next
                        // gives C, A, B: each item has moved one slot along the drawn path.
                        std::swap(a->item, b->item);  // the rotation on the slots alone: a->b->c->a
                        std::swap(a->item, cc->item);
                        const std::size_t n = level->FindMatches().size();
                        // Undone in reverse order, which turns C, A, B back into B, A, C and then
                        // A, B, C. This has to happen before returning, because these are the live
                        // slots and the real move must start from the original board.
                        std::swap(a->item, cc->item);
                        std::swap(a->item, b->item);
                        if (n > 0) return Triple{{a, b, cc}, n};
                    }
            }
        return std::nullopt;
    }
    // A neighbour swap that makes a line, and the bubbles it bursts.
    std::optional<Triple> FindPair() {
        // The same trial and undo for two slots. A swap is its own inverse, so repeating it
        // restores the board. The result has a null third slot and must not be passed to Drag.
        auto& zone = level->GridPlayZone();
        for (int r = 0; r < zone.Rows(); ++r)
            for (int c = 0; c < zone.Columns(); ++c) {
                LevelGridSlot* a = zone.At(r, c);
                for (LevelGridSlot* b : zone.GetNeighbors(*a)) {
                    std::swap(a->item, b->item);
                    const std::size_t n = level->FindMatches().size();
                    std::swap(a->item, b->item);
                    if (n > 0) return Triple{{a, b, nullptr}, n};
                }
            }
        return std::nullopt;
    }
    // Gives the centre of a slot in the screen coordinates that simulated touches use; the depth
    // is dropped.
    engine::Vector2 Screen(const LevelGridSlot& slot) {
        const engine::Vector3 s =
            GameScene()->Resolve<engine::Camera>()->WorldToScreenPoint(level->Grid().GetSlotWorldPos(slot));
        return {s.x, s.y};
    }
    // Draws one unbroken touch through three slots, all of which must be non-null. The frames
    // between steps let the control see each position separately instead of just the last.
    void Drag(const Triple& t) {
        auto& input = app.app().Extension<engine::InputSimulator>();
        input.TouchDown(0, Screen(*t.slots[0]));
        app.Frames(2);
        input.TouchMove(0, Screen(*t.slots[1]));
        app.Frames(2);
        input.TouchMove(0, Screen(*t.slots[2]));
        app.Frames(2);
        input.TouchUp(0);
        // Lets the release be processed before the caller waits for idle, which could otherwise
        // succeed at once on a board that has not reacted yet.
        app.Frame();
    }
    // Up to 400 frames of a quarter second cover 100 s, more than the 60 s countdown. The further
    // 0.7 s gives the end-of-game flow time to bring up its continue offer.
    void RunOutOfTime() {
        for (int i = 0; i < 400 && timer->TimeLeftMs() > 0; ++i) app.Frame(0.25f);
        app.Seconds(0.7);
    }

    // State as it stood when one burst was reported. Later bursts from falling bubbles add their
    // own entries, so predictions are compared with the first.
    struct Seen {
        std::size_t slots;
        int score;
        std::int64_t timeLeftMs;
    };
    std::shared_ptr<Level> level;
    // Fetched once and kept across SetupTimer calls: the tests rely on a reset rewinding this same
    // timer instead of replacing it.
    std::shared_ptr<Utils::Timers::Timer> timer;
    std::shared_ptr<IMiniGameProgressManager> progress;
    std::vector<Seen> events;
    int gameOvers = 0;
};

TEST_F(BubbleSceneTest, TheSceneKeepsTheMiniGameContract) {
    StartBubbles();
    auto collector = GameScene()->Resolve<MatchScoresCollector>();
    // The shared contract gets a way to score and a way to ask whether a session call took effect.
    // A six-bubble burst is worth 8 points.
    MiniGames::Testing::ExpectKeepsTheMiniGameContract(
        *this, [&] { collector->HandleMatch(Burst(6)); },
        [this](const std::string& call) {
            // Pause and resume are read from the state of the countdown, so they answer 1 or 0
            // however often they were called; the game-over answer is a real count.
            if (call == "Pause") return timer->IsRunning() ? 0 : 1;
            if (call == "Resume") return timer->IsRunning() ? 1 : 0;
            if (call == "GameOver") return gameOvers;
            if (call == "Quit") return GameScene() ? 0 : 1;
            return 0;
        });
}

TEST_F(BubbleSceneTest, TheCountdownTakesSecondsBackForBurstsStopsForPausesAndEndsTheSessionOnce) {
    StartBubbles();
    auto collector = GameScene()->Resolve<MatchScoresCollector>();
    auto timers = GameScene()->Resolve<TimerManager>();
    EXPECT_TRUE(timer->IsRunning()) << "the session started the countdown";
    EXPECT_EQ(timers->InitialTime(), 60);

    struct Row {
        int n, points, seconds;
    };
    // A burst of n gives 2n - 4 points and n - 2 seconds: for n = 5 that is 6 points and 3
    // seconds.
    for (const Row& row : {Row{3, 2, 1}, Row{4, 4, 2}, Row{5, 6, 3}, Row{6, 8, 4}}) {
        const int score = progress->GetScore();
        // Whole seconds, rounded up. The gain is added to this figure and not to the exact
        // milliseconds, which is why the check below can demand a round number of seconds.
        const int left = timer->TimeLeft();
        collector->HandleMatch(Burst(row.n));
        EXPECT_EQ(progress->GetScore() - score, row.points) << row.n;
        EXPECT_EQ(timer->TimeLeftMs(), (left + row.seconds) * 1000) << row.n;
    }

    // Back to a full 60 s, so the next figures are exact: 176 frames of 0.3 s take 52.8 s and
    // leave 7.2 s.
    timers->SetupTimer();
    for (int i = 0; i < 176; ++i) app.Frame(0.3f);
    ASSERT_EQ(timer->TimeLeftMs(), 7200);
    float progressSeen = 0;
    timer->AddOnProgressListener(Utils::Events::Listener<float>(this, [&](float p) { progressSeen = p; }));
    collector->HandleMatch(Burst(3));
    EXPECT_EQ(timer->TimeLeftMs(), 9000) << "8 (7.2 rounded up) + 1";
    app.Frame();
    // Progress is measured against the time left just after the burst, not the initial 60 s. One
    // 16 ms frame later it is 8984 / 9000, about 0.998; against 60 s it would be about 0.15.
    EXPECT_GT(progressSeen, 0.99f) << "the bar is full again";

    timers->SetupTimer();
    // 118 quarter-second frames take 29.5 s of the 60, leaving 30.5 s. The half second would
    // reveal a pause or resume that rounded the time.
    for (int i = 0; i < 118; ++i) app.Frame(0.25f);
    ASSERT_EQ(timer->TimeLeftMs(), 30500);
    Manager()->Pause();
    app.Seconds(3);
    EXPECT_EQ(timer->TimeLeftMs(), 30500);
    Manager()->Resume();
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(timer->TimeLeftMs(), 30500) << "resumed where it stood";

    RunOutOfTime();
    EXPECT_EQ(gameOvers, 1);
    ASSERT_NE(ContinueOffer(), nullptr);
    // Loses and regains the connection while the continue offer is up, to show that neither signal
    // restarts the finished countdown or ends the session again.
    bus->Fire(::Services::Network::NetworkStatusChangeSignal(false));
    app.Seconds(0.5);
    bus->Fire(::Services::Network::NetworkStatusChangeSignal(true));
    app.Seconds(0.5);
    EXPECT_EQ(timer->TimeLeftMs(), 0) << "no resume reaches an empty countdown";
    EXPECT_EQ(gameOvers, 1);
    const int score = progress->GetScore();
    collector->HandleMatch(Burst(3));
    EXPECT_EQ(progress->GetScore(), score + 2) << "a late burst still scores";
    // Nothing was left, so the time is 0 + (3 - 2) = 1 s. Once that second has passed the
    // game-over count must still be 1.
    EXPECT_EQ(timer->TimeLeftMs(), 1000);
    app.Seconds(1);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(gameOvers, 1);
}

TEST_F(BubbleSceneTest, ADrawnTripleBurstsAndScoresAsTheBoardPredictsAndAContinueRestartsTheClock) {
    // Seeding has to come before the load, since the board is dealt during it; a repeatable deal
    // keeps the search for a triple from depending on luck.
    engine::Random::Shared().Seed(3);
    StartBubbles();
    const auto triple = FindTriple();
    ASSERT_TRUE(triple) << Board();
    const int score = progress->GetScore();
    const int left = timer->TimeLeft();
    Drag(*triple);
    ASSERT_TRUE(WaitIdle());
    ASSERT_FALSE(events.empty());
    // The first burst alone is predictable from the board; bubbles that fall in afterwards may
    // match again.
    EXPECT_EQ(events.front().slots, triple->bursts);
    const int n = static_cast<int>(triple->bursts);
    EXPECT_EQ(events.front().score, score + 2 * n - 4);
    // The tolerance of one second absorbs the time spent dragging and the rounding up of the
    // seconds read beforehand.
    EXPECT_NEAR(static_cast<double>(events.front().timeLeftMs), (left + n - 2) * 1000.0, 1000.0);

    RunOutOfTime();
    ASSERT_NE(ContinueOffer(), nullptr);
    // The snapshot needs a resting board, or bubbles still falling would make it differ from the
    // later one for reasons unrelated to the continue.
    ASSERT_TRUE(WaitIdle());
    const std::string board = Board();
    ContinueOffer()->HandleAdButtonClick();
    rewarded->Finish(true);
    app.Seconds(0.6);
    EXPECT_TRUE(timer->IsRunning());
    // A continue gives the full 60 s back; 0.6 s of frames leaves about 59.4 s.
    EXPECT_GT(timer->TimeLeftMs(), 59000);
    EXPECT_EQ(Board(), board) << "the same board";
}

TEST_F(BubbleSceneTest, TheSettledBoardShowsEachBubbleInItsColourAtItsSlot) {
    StartBubbles();
    app.Frames(2);
    const std::string path = ::testing::TempDir() + "bubbles-board.png";
    ASSERT_TRUE(app.app().Extension<engine::Graphics>().SaveScreenshot(path));
    const auto shot = engine::Texture2D::LoadFromFile(path);
    ASSERT_NE(shot, nullptr);
    const auto art = BubblesArt::Shared(PET_ASSETS_DIR);
    const auto looks = BubbleAccessibleLevelItemsConfig::Load(PET_ASSETS_DIR);
    // What the middle of each colour's bubble looks like.
    std::vector<std::pair<BubbleType, engine::Color>> centres;
    // The reference colour is the middle pixel of each bubble's own texture, so a change of
    // artwork needs no new numbers here.
    for (const auto& look : looks.items) {
        const auto texture = art->Bubble(look.color)->GetTexture();
        centres.emplace_back(look.type, texture->GetPixel(texture->Width() / 2, texture->Height() / 2));
    }
    auto& zone = level->GridPlayZone();
    int matched = 0;
    for (int r = 0; r < zone.Rows(); ++r)
        for (int c = 0; c < zone.Columns(); ++c) {
            const engine::Vector2 at = Screen(*zone.At(r, c));
            // The screen position serves directly as a pixel index, so the screenshot must share
            // the camera's size and origin.
            const engine::Color pixel = shot->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
            // Sum of the absolute differences in red, green and blue; alpha is left out.
            auto distance = [&](engine::Color e) {
                return std::abs(e.r - pixel.r) + std::abs(e.g - pixel.g) + std::abs(e.b - pixel.b);
            };
            // Picks the closest reference instead of demanding equality, so small differences from
            // scaling or blending do not matter while a wrong colour still does.
            const auto nearest = std::min_element(centres.begin(), centres.end(), [&](const auto& x, const auto& y) {
                return distance(x.second) < distance(y.second);
            });
            matched += nearest->first == zone.At(r, c)->Item()->Type;
        }
    EXPECT_EQ(matched, zone.Rows() * zone.Columns()) << Board();
}

TEST_F(BubbleSceneTest, TheConfigurationNamesTheOneControlBound) {
    BubbleGameConfig config;
    config.controlType = ControlType::GroupsSelection;
    StartBubbles(config);
    EXPECT_NE(GameScene()->TryResolve<GroupsSelectionControl>(), nullptr);
    EXPECT_EQ(GameScene()->TryResolve<QueueGenerationControl>(), nullptr);
    // Counting the controls also catches an extra one of a kind not named above.
    EXPECT_EQ(GameScene()->ResolveAll<BubbleControl>().size(), 1u);
}

TEST_F(BubbleSceneTest, AnUnknownSchemeBindsNoControlWithAWarning) {
    BubbleGameConfig config;
    // A value outside the named schemes. The scene must still load and settle, which StartBubbles
    // asserts, just without a control.
    config.controlType = static_cast<ControlType>(7);
    // Capture starts before the scene is built, because the warning is written during the build.
    engine::Log::Capture log;
    StartBubbles(config);
    EXPECT_TRUE(GameScene()->ResolveAll<BubbleControl>().empty());
    EXPECT_TRUE(log.Contains("takes no touches")) << log.All();
}

TEST_F(BubbleSceneTest, TheScoreCountsUpTheBarShrinksAndReddensAndTheTimeReadsAsMinutesAndSeconds) {
    StartBubbles();
    auto* scoreText = engine::GameObject::Find("Score")->GetComponent<engine::Text>();
    auto* bar = engine::GameObject::Find("TimerBar")->GetComponent<UI::Scenes::ZuzazuZoziz::TimerProgressBar>();
    auto* time = engine::GameObject::Find("Time")->GetComponent<engine::Text>();
    ASSERT_TRUE(scoreText && bar && time);
    progress->AddScore(12);
    // Lets the count finish, so that the next one is known to start from 12.
    app.Seconds(0.5);
    ASSERT_EQ(scoreText->GetText(), "12");
    progress->AddScore(6);
    std::vector<int> shown;
    // Nineteen 16 ms frames last about 0.3 s. Recording a value when it changes gives the distinct
    // numbers shown on the way from 12 to 18.
    for (int i = 0; i < 19; ++i) {
        app.Frame();
        const int value = std::stoi(scoreText->GetText());
        if (shown.empty() || shown.back() != value) shown.push_back(value);
    }
    EXPECT_EQ(shown.back(), 18) << "within 0.3 s";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_GE(shown.size(), 4u) << "the numbers in between show";

    struct Row {
        float progress, width;
        bool red;
    };
    // The width is 22 + 150 * progress: 0.34 gives 73 and 0.33 gives 71.5, where the bar turns
    // red. Empty keeps the 22 minimum, and 1.2 is held to 172. That last row also checks that the
    // red fill gives way again.
    for (const Row& row : {Row{1, 172, false}, Row{0.34f, 73, false}, Row{0.33f, 71.5f, true}, Row{0, 22, true},
                           Row{1.2f, 172, false}}) {
        bar->HandleTimerProgress(row.progress);
        EXPECT_NEAR(bar->Width(), row.width, 0.01f) << row.progress;
        ASSERT_NE(bar->Progress(), nullptr);
        EXPECT_EQ(bar->Progress()->GetGameObject()->GetName(), row.red ? "TimerProgressRed" : "TimerProgressFill")
            << row.progress;
    }

    auto timers = GameScene()->Resolve<TimerManager>();
    timers->SetupTimer();
    app.Frame();
    EXPECT_EQ(time->GetText(), "1:00");
    for (int i = 0; i < 176; ++i) app.Frame(0.3f);
    // The extra 16 ms is the frame run after the reset to show "1:00". The 7184 ms left round up
    // to 8 s, and the burst makes it 9.
    ASSERT_EQ(timer->TimeLeftMs(), 7200 - 16);
    GameScene()->Resolve<MatchScoresCollector>()->HandleMatch(Burst(3));
    app.Frame();
    EXPECT_EQ(time->GetText(), "0:09");
    // One frame after the burst the width is 22 + 150 * 8984 / 9000, about 171.7, hence the
    // tolerance of 1.
    EXPECT_NEAR(bar->Width(), 172, 1) << "full after a burst";
}

TEST_F(BubbleSceneTest, TheExitButtonPausesBehindOneQuitDialogWhoseCloseResumesAndWhoseQuitEndsTheRun) {
    StartBubbles();
    auto* exit = engine::GameObject::Find("ExitButton")->GetComponent<UI::Scenes::ZuzazuZoziz::ExitButton>();
    ASSERT_NE(exit, nullptr);
    exit->HandlePress();
    // Pressed again before any frame has run, as a quick double tap would be.
    exit->HandlePress();
    app.Frames(2);
    EXPECT_TRUE(Manager()->IsPaused());
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(modals->GetQueueSize(), 1) << "a double tap opens one dialog";
    auto* quit = dynamic_cast<UI::Modals::QuitModal*>(modals->GetCurrent());
    ASSERT_NE(quit, nullptr);
    quit->HandleCloseButtonClick();
    app.Seconds(0.5);
    EXPECT_FALSE(Manager()->IsPaused());
    EXPECT_TRUE(timer->IsRunning()) << "the countdown runs on";
    progress->AddScore(4);
    exit->HandlePress();
    app.Frames(2);
    // Fetched again because the earlier dialog was closed and this press opened another.
    quit = dynamic_cast<UI::Modals::QuitModal*>(modals->GetCurrent());
    ASSERT_NE(quit, nullptr);
    quit->HandleButtonClick();
    app.Seconds(1);
    EXPECT_NE(RewardScreen(), nullptr) << "the end-of-game flow";
    // Quitting leads to the reward screen with the session manager still present and paused, so
    // the countdown must stay stopped behind it.
    ASSERT_NE(Manager(), nullptr);
    EXPECT_TRUE(Manager()->IsPaused());
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(BubbleSceneTest, ASwapDraggedOntoTheNeighbourTheBoardNamesBurstsAsPredicted) {
    BubbleGameConfig config;
    config.controlType = ControlType::Match3;
    StartBubbles(config);
    const auto pair = FindPair();
    ASSERT_TRUE(pair) << Board();
    const int score = progress->GetScore();
    auto& input = app.app().Extension<engine::InputSimulator>();
    // The touch is written out here because Drag needs three slots and a pair has two.
    input.TouchDown(0, Screen(*pair->slots[0]));
    app.Frames(2);
    input.TouchMove(0, Screen(*pair->slots[1]));
    app.Frames(2);
    input.TouchUp(0);
    app.Frame();
    ASSERT_TRUE(WaitIdle());
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().slots, pair->bursts);
    EXPECT_EQ(events.front().score, score + 2 * static_cast<int>(pair->bursts) - 4);
}

// The turn depends on where inside the bubble the tap lands, so the test searches for a point as
// well as a slot, and repeats the control's choice of neighbours to predict the burst.
TEST_F(BubbleSceneTest, ASingleTapWhoseTurnMakesALineBurstsAsPredicted) {
    BubbleGameConfig config;
    config.controlType = ControlType::SingleTap;
    StartBubbles(config);
    auto control = GameScene()->Resolve<SingleTapControl>();
    auto& zone = level->GridPlayZone();
    const float a = level->Grid().RenderGrid()->GetCellSize().x;
    // Taps towards each of a bubble's six sides; the model turns what the control would turn.
    std::optional<std::pair<engine::Vector2, std::size_t>> found;
    for (int r = 0; r < zone.Rows() && !found; ++r)
        for (int c = 0; c < zone.Columns() && !found; ++c)
            for (int k = 0; k < 6 && !found; ++k) {
                // Six directions 60 degrees apart, shifted by 0.5 rad, about 28.6 degrees. That
                // points almost between two neighbours but slightly nearer to one, which avoids a
                // tie in distance.
                const float angle = 3.14159265f / 3 * static_cast<float>(k) + 0.5f;
                LevelGridSlot* slot = zone.At(r, c);
                const engine::Vector3 at = level->Grid().GetSlotWorldPos(*slot) +
                                           engine::Vector3{0.3f * a * std::cos(angle), 0.3f * a * std::sin(angle), 0};
                // The control's own lookup must agree that the point, 0.3 of a cell width from the
                // centre, still belongs to this slot.
                if (control->WorldToPlayZoneSlot(at) != slot) continue;
                auto neighbours = zone.GetNeighbors(*slot);
                // Nearest to the tapped point first. Squared distances give the same order without
                // a root.
                std::stable_sort(neighbours.begin(), neighbours.end(), [&](auto* x, auto* y) {
                    auto d = [&](LevelGridSlot* s) {
                        const engine::Vector3 p = zone.GetSlotWorldPos(*s);
                        return (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
                    };
                    return d(x) < d(y);
                });
                // A turn needs the tapped slot and two neighbours.
                if (neighbours.size() < 2) continue;
                std::vector<LevelGridSlot*> group{neighbours[0], neighbours[1], slot};
                std::sort(group.begin(), group.end(), [](auto* x, auto* y) {
                    return x->Row() != y->Row() ? x->Row() < y->Row() : x->Column() < y->Column();
                });
                // Clockwise: the top row left to right, then the lower row right to left.
                std::vector<LevelGridSlot*> turn;
                // For (0,0), (0,1), (1,0) the order stays as sorted. For (0,0), (1,0), (1,1) the
                // lower row is reversed, giving (0,0), (1,1), (1,0).
                for (auto* s : group)
                    if (s->Row() == group.front()->Row()) turn.push_back(s);
                for (auto it = group.rbegin(); it != group.rend(); ++it)
                    if ((*it)->Row() != group.front()->Row()) turn.push_back(*it);
                if (turn.size() != 3) continue;
                // The item of the first slot moves to the second, the second's to the third and
                // the third's to the first. The two swaps after the count undo this in reverse
                // order.
                std::swap(turn[0]->item, turn[1]->item);
                std::swap(turn[0]->item, turn[2]->item);
                const std::size_t n = level->FindMatches().size();
                std::swap(turn[0]->item, turn[2]->item);
                std::swap(turn[0]->item, turn[1]->item);
                if (n == 0) continue;
                // The tap has to hit this very point; the centre of the slot could select
                // different neighbours.
                const engine::Vector3 screen = GameScene()->Resolve<engine::Camera>()->WorldToScreenPoint(at);
                found = std::pair{engine::Vector2{screen.x, screen.y}, n};
            }
    ASSERT_TRUE(found) << Board();
    const int score = progress->GetScore();
    app.app().Extension<engine::InputSimulator>().Tap(found->first);
    // Gives the tap time to set the board moving before WaitIdle looks at it.
    app.Frames(3);
    ASSERT_TRUE(WaitIdle());
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().slots, found->second);
    EXPECT_EQ(events.front().score, score + 2 * static_cast<int>(found->second) - 4);
}

TEST(BubbleConfigTest, ABoardUnderThreeByThreeIsRefusedForTheDefaultAndTheSchemeIsRead) {
    // A width of 2 is under the minimum of 3, so the whole size falls back to 7 by 10, including
    // the height of 9 that was large enough. The scheme in the same text is still honoured: 1
    // selects GroupsSelection.
    const auto tiny = BubbleGameConfig::Parse(R"({"levelSize": {"x": 2, "y": 9}, "controlType": 1})");
    EXPECT_EQ(tiny.levelSize.x, 7);
    EXPECT_EQ(tiny.levelSize.y, 10);
    EXPECT_EQ(tiny.controlType, ControlType::GroupsSelection);
    const auto shipped = BubbleGameConfig::Load(PET_ASSETS_DIR);
    EXPECT_EQ(shipped.levelSize.x, 7);
    EXPECT_EQ(shipped.levelSize.y, 10);
    EXPECT_EQ(shipped.controlType, ControlType::QueueGeneration);
    // The shipped looks must have as many entries as there are bubble types.
    EXPECT_EQ(BubbleAccessibleLevelItemsConfig::Load(PET_ASSETS_DIR).items.size(), static_cast<std::size_t>(kBubbleTypeCount));
}

}  // namespace
}  // namespace Game::MiniGames::ZuzazuZoziz
