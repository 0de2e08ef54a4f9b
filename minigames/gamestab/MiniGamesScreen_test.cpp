/*
 * Drives the games tab through the fakes of its test bed and checks the tiles it builds, where a
 * press on them leads, when an interstitial is asked for, and how the header band fades. A test
 * sets the fakes, pushes the screen or opens it as a tab, presses tiles, and lets time run with
 * app.Seconds before it looks at the stack, the modals and the recorded loads. The fakes keep
 * their state and records within a test, so the loops reset what the next case depends on and pop
 * their screens.
 */
#include "minigames/gamestab/MiniGamesScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/minigames/framework/GamesScreenShownEvent.h"
#include "engine/ui/Text.h"
#include "minigames/gamestab/HeaderBackground.h"
#include "minigames/gamestab/testing/GamesTabTestBed.h"
#include "ui/main/navactions/GamesTabNavAction.h"
#include "ui/modals/NotEnoughEnergyModal.h"

namespace UI::Root::ScreensNavigator::Screens::MiniGames {
namespace {

using Testing::GamesTabTestBed;
using Game::Services::MiniGames::MiniGameType;

// Marks the first opening as done, so these tests see a later visit. The interstitial fixture
// below leaves that step to its cases.
class MiniGamesScreenTest : public GamesTabTestBed {
protected:
    void SetUp() override {
        tutorial->completed.insert(TutorialStep::MiniGameScreenOpening);
        Begin();
    }
};

// The column is the configured order, then the open games it did not name, then the teasers.
// Repeats in the order are kept: ["Plank", "Plank"] with MusicAndDance and Plank open gives Plank,
// Plank, MusicAndDance, and the open Plank is not added a third time.
TEST_F(MiniGamesScreenTest, TilesComeInTheRemoteOrderThenTheOtherOpenGamesThenTeasers) {
    struct Case {
        const char* order;  // nullptr: the shipped default
        std::vector<MiniGameType> active;
        std::vector<std::string> tiles;
    };
    // The number after the @ is the level that unlocks the teaser: Teaser6 shows 15 on its
    // padlock.
    const std::vector<std::string> teasers{"Teaser5@10", "Teaser6@15", "Teaser7@20"};
    // Takes the list by value, so the teasers are appended to a copy that belongs to the case.
    auto with = [&](std::vector<std::string> games) {
        games.insert(games.end(), teasers.begin(), teasers.end());
        return games;
    };
    // The first case lists MusicAndDance as the first open game yet expects DuzevIdarav on top,
    // which shows that the default order was used. A JSON object in place of an array counts as
    // malformed, like broken text.
    const std::vector<Case> cases{
        {nullptr, {MiniGameType::MusicAndDance, MiniGameType::DuzevIdarav, MiniGameType::Plank},
         with({"DuzevIdarav", "MusicAndDance", "Plank"})},
        {R"(["Plank", "Plank"])", {MiniGameType::MusicAndDance, MiniGameType::Plank},
         with({"Plank", "Plank", "MusicAndDance"})},
        // A configured game that is not open still gets its tile; a name without a configuration none.
        {R"(["ZuzazuZoziz", "Nothing", "Snake"])", {MiniGameType::Plank}, with({"ZuzazuZoziz", "Plank"})},
        // Malformed on a first appearance: the open games alone, in the service's order.
        {"[\"Plank\",", {MiniGameType::Plank, MiniGameType::MusicAndDance}, with({"Plank", "MusicAndDance"})},
        {R"({"Plank": 1})", {MiniGameType::DuzevIdarav}, with({"DuzevIdarav"})},
        {"[]", {}, teasers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order ? c.order : "default");
        // Without the erase, a case with a null order would read the value of the case before it
        // instead of the default.
        remoteConfig->values.erase("miniGamesOrder");
        if (c.order) remoteConfig->values["miniGamesOrder"] = c.order;
        miniGames->active = c.active;
        MiniGamesScreen* screen = PushScreen();
        EXPECT_EQ(Names(screen), c.tiles);
        // The next case needs a new screen, because one that has already read an order falls back
        // to it when the new text is malformed.
        screens->Pop();
        app.Seconds(0.6);
    }
}

TEST_F(MiniGamesScreenTest, AMalformedOrderOnALaterAppearanceKeepsTheListReadBefore) {
    remoteConfig->values["miniGamesOrder"] = R"(["Plank"])";
    miniGames->active = {MiniGameType::MusicAndDance, MiniGameType::Plank};
    MiniGamesScreen* screen = PushScreen();
    remoteConfig->values["miniGamesOrder"] = "Plank, then the rest";
    // Called by hand so that the same screen object, which already holds ["Plank"], reads the
    // order a second time.
    screen->OnAppear([] {});
    app.Seconds(0.6);
    EXPECT_EQ(screen->MiniGamesOrder(), std::vector<std::string>{"Plank"});
    EXPECT_EQ(Names(screen), (std::vector<std::string>{"Plank", "MusicAndDance", "Teaser5@10", "Teaser6@15",
                                                       "Teaser7@20"}))
        << "built anew, not added under the first column";
}

// Covers a best score, a multiplier and two sources of a lock: MusicAndDance is locked through the
// service at level 4, while Teaser6 is locked at 15 with no entry set here. The best of -5 must
// show as 0, and Plank has nothing set, so it shows the plain state.
TEST_F(MiniGamesScreenTest, TilesShowScoresBadgesAndLocks) {
    miniGames->bests[MiniGameType::DuzevIdarav] = 42;
    miniGames->bests[MiniGameType::MusicAndDance] = -5;
    miniGames->multipliers[MiniGameType::DuzevIdarav] = 2;
    miniGames->locks[MiniGameType::MusicAndDance] = 4;
    MiniGamesScreen* screen = PushScreen();
    struct Row {
        MiniGameType game;
        std::string score;
        bool badge;
        bool locked;
        std::string level;
    };
    for (const Row& row : {Row{MiniGameType::DuzevIdarav, "42", true, false, ""},
                           Row{MiniGameType::MusicAndDance, "0", false, true, "4"},
                           Row{MiniGameType::Plank, "0", false, false, ""},
                           Row{MiniGameType::Teaser6, "0", false, true, "15"}}) {
        MiniGameItem* tile = Tile(screen, row.game);
        ASSERT_NE(tile, nullptr);
        SCOPED_TRACE(tile->MiniGameId());
        EXPECT_EQ(tile->scoreText.Get()->GetText(), row.score) << "the best score, never below 0";
        EXPECT_EQ(tile->multiplierBackground.Get()->ActiveSelf(), row.badge);
        if (row.badge) {
            EXPECT_EQ(tile->multiplierText.Get()->GetText(), "x2");
        }
        EXPECT_EQ(tile->IsLocked(), row.locked);
        EXPECT_EQ(tile->lockedMarker.Get()->ActiveSelf(), row.locked);
        EXPECT_EQ(tile->overlay.Get()->ActiveSelf(), row.locked);
        EXPECT_EQ(tile->chainsImage.Get()->GetGameObject()->ActiveSelf(), row.locked);
        // The level is compared on locked tiles alone, since on an open tile the marker is
        // inactive.
        if (row.locked) {
            EXPECT_EQ(tile->lockedLevelText.Get()->GetText(), row.level);
        }
        EXPECT_TRUE(tile->thumbnailImage.Get()->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(tile->standInCard.Get()->ActiveSelf());
    }
}

TEST_F(MiniGamesScreenTest, AGameWithoutAPictureShowsItsStandInCard) {
    miniGames->active = {MiniGameType::ZuzazuZoziz};
    MiniGameItem* tile = Tile(PushScreen(), MiniGameType::ZuzazuZoziz);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->standInCard.Get()->ActiveSelf());
    EXPECT_FALSE(tile->thumbnailImage.Get()->GetGameObject()->ActiveSelf());
}

TEST_F(MiniGamesScreenTest, ALockedOrTeaserTileOpensOneTasksScreenAndStartsNothing) {
    miniGames->locks[MiniGameType::Plank] = 6;
    for (MiniGameType type : {MiniGameType::Plank, MiniGameType::Teaser5}) {
        SCOPED_TRACE(std::string(Game::Services::MiniGames::ToString(type)));
        MiniGamesScreen* screen = PushScreen();
        // Counted after the push, so the games screen is included: from 1, a double tap must end
        // at 2, not 3.
        const int before = screens->GetStackSize();
        MiniGameItem* tile = Tile(screen, type);
        int lockedPresses = 0;
        // Counts presses apart from navigation: both taps raise the event, though the second opens
        // no further screen.
        tile->OnLockedPressed().AddListener(Utils::Events::Listener<>(this, [&lockedPresses] { ++lockedPresses; }));
        Press(tile);
        Press(tile);
        app.Seconds(0.6);
        EXPECT_EQ(screens->GetStackSize(), before + 1) << "one tasks screen for a double tap";
        EXPECT_NE(dynamic_cast<StandInTasksScreen*>(screens->GetCurrent()), nullptr);
        EXPECT_EQ(lockedPresses, 2);
        EXPECT_EQ(scenes->loads, std::vector<std::string>{});
        ASSERT_FALSE(analytics->Events().empty());
        // The record also holds events of the previous round, so the name is compared with this
        // tile's id.
        const auto& e = analytics->Events().back();
        EXPECT_EQ(e.action, "locked_game_click");
        EXPECT_EQ(e.parameters.value("name", ""), tile->MiniGameId());
        // The first pop removes the tasks screen and the second the games screen, so the next type
        // starts from the same stack.
        screens->Pop();
        app.Seconds(0.6);
        screens->Pop();
        app.Seconds(0.6);
    }
}

// The play event belongs to the actual start, not to the tap: it stays at 0 while the offer is
// open and becomes 1 once the rewarded ad has finished with success. The same tap then goes on to
// the load without another press.
TEST_F(MiniGamesScreenTest, AtLowEnergyTheTileStartsOnlyAfterTheOffersContinue) {
    properties->Reset(0.1f);
    MiniGamesScreen* screen = PushScreen();
    MiniGameItem* tile = Tile(screen, MiniGameType::Plank);
    int played = 0;
    tile->OnPlayPressed().AddListener(Utils::Events::Listener<>(this, [&played] { ++played; }));
    Press(tile);
    app.Seconds(0.6);
    auto* offer = dynamic_cast<UI::Modals::NotEnoughEnergyModal*>(modals->GetCurrent());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(played, 0);
    EXPECT_EQ(screens->GetCurrent(), screen) << "the screen stays while the offer is up";
    EXPECT_TRUE(scenes->loads.empty());
    offer->HandleAdsButtonClick();
    rewarded->Finish(true);
    app.Seconds(0.6);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(scenes->loads, std::vector<std::string>{"Plank"});
    // One show and one close for the whole visit: the offer on top does not count as leaving the
    // screen.
    EXPECT_EQ(Actions("mini_games_screen"), (std::vector<std::string>{"show", "close"}));
}

// No time passes between the three presses, so the first must block the others at once, across
// tiles as well as on its own tile.
TEST_F(MiniGamesScreenTest, ADoubleTapOrATapOnASecondTileStartsOneGame) {
    MiniGamesScreen* screen = PushScreen();
    MiniGameItem* plank = Tile(screen, MiniGameType::Plank);
    MiniGameItem* music = Tile(screen, MiniGameType::MusicAndDance);
    Press(plank);
    Press(plank);
    Press(music);
    app.Seconds(0.6);
    EXPECT_EQ(scenes->loads, std::vector<std::string>{"Plank"});
}

TEST_F(MiniGamesScreenTest, AGameStartsFromThePushedScreenAndFromTheTab) {
    {
        MiniGamesScreen* screen = PushScreen();
        Press(Tile(screen, MiniGameType::Plank));
        app.Seconds(0.6);
        EXPECT_EQ(scenes->loads, std::vector<std::string>{"Plank"});
        EXPECT_EQ(screens->GetStackSize(), 0) << "the load emptied the stack; the screen popped nothing more";
    }
    // The first half left "Plank" in the record, which would make the exact comparison below fail.
    scenes->loads.clear();
    main = screens->ResetTo<Main::MainScreen>();
    app.Seconds(0.6);
    Main::NavActions::Generic::GamesTabNavAction games;
    main->Navigate(games);
    app.Seconds(0.6);
    // As a tab the screen is held by the main screen and is not an entry of the stack, so it is
    // fetched from main.
    auto* tab = dynamic_cast<MiniGamesScreen*>(main->Current());
    ASSERT_NE(tab, nullptr);
    Press(Tile(tab, MiniGameType::DuzevIdarav));
    app.Seconds(0.6);
    EXPECT_EQ(scenes->loads, std::vector<std::string>{"DuzevIdarav"});
    EXPECT_EQ(screens->GetStackSize(), 0);
}

// Leaves the tutorial steps unset, as the cases below decide whether this is a first opening.
class MiniGamesScreenInterstitialTest : public GamesTabTestBed {
protected:
    void SetUp() override { Begin(); }
};

// An interstitial is asked for when showInter is set, or on a first opening with the remote flag
// on. So {first, no showInter, flag off} asks for none, while showInter asks even with the flag
// off. The shown event goes out once per opening either way, and carries true if an interstitial
// was asked for and the advertising showed it.
TEST_F(MiniGamesScreenInterstitialTest, TheFirstOpeningAndShowInterDecideTheInterstitial) {
    struct Case {
        bool firstOpening;
        bool showInter;
        bool remoteFlag;
        bool shown;  // what the advertising answers
        bool asked;
    };
    const std::vector<Case> cases{
        {true, false, true, true, true},   {true, false, false, true, false}, {true, true, false, false, true},
        {false, false, true, true, false}, {false, true, true, true, true},   {false, true, false, false, true},
        {false, false, false, true, false},
    };
    std::vector<bool> events;
    bus->Subscribe<Game::Services::MiniGames::GamesScreenShownEvent>(
        [&events](const Game::Services::MiniGames::GamesScreenShownEvent& e) { events.push_back(e.isInterShown); });
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "first " << c.firstOpening << " showInter " << c.showInter << " flag "
                                          << c.remoteFlag);
        // Opening the screen completes the step itself, so it has to be cleared or every later
        // case would be a repeat visit.
        tutorial->completed.clear();
        if (!c.firstOpening) tutorial->completed.insert(TutorialStep::MiniGameScreenOpening);
        remoteConfig->values["showInterDuringLeftPanelButtonsTutorial"] = c.remoteFlag;
        rewarded->interstitialShown = c.shown;
        rewarded->interstitials.clear();
        events.clear();
        PushScreen(c.showInter);
        EXPECT_EQ(GamesInterstitials(), c.asked ? 1 : 0);
        EXPECT_EQ(events, std::vector<bool>{c.asked && c.shown});
        EXPECT_TRUE(tutorial->completed.contains(TutorialStep::MiniGameScreenOpening));
        screens->Pop();
        app.Seconds(0.6);
    }
}

// Position 1 is the top. The scrolled distance is (1 - normalized) * (content - viewport), and the
// band is opaque from 160 on: 0.92 with 2000 in 1000 gives 80 and alpha 0.5, 0.84 gives 160 and
// alpha 1. Content no taller than the viewport gives 0 at whatever position.
TEST(HeaderBackgroundTest, AlphaFollowsTheScrolledDistance) {
    struct Row {
        float normalized, content, viewport, alpha;
    };
    for (const Row& r : {Row{1, 2000, 1000, 0}, Row{0.92f, 2000, 1000, 0.5f}, Row{0.84f, 2000, 1000, 1},
                         Row{0, 2000, 1000, 1}, Row{0.5f, 800, 1000, 0}, Row{0, 1000, 1000, 0}}) {
        SCOPED_TRACE(::testing::Message() << r.normalized << " " << r.content << " " << r.viewport);
        EXPECT_NEAR(HeaderBackground::Alpha(r.normalized, r.content, r.viewport, 160), r.alpha, 1e-4f);
    }
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::MiniGames
