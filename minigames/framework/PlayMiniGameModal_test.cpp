/*
 * Runs the modal inside the games tab's test bed: it is queued with its context decorator, time is
 * advanced until it shows, and then its tiles, the navigators and the loaded scenes are checked.
 * The offered games come from the shared random source, so an expected draw and the opening that
 * must match it start from the same seed. Time also has to pass after a press or a close before
 * the navigators are read.
 */
#include "minigames/framework/PlayMiniGameModal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/utils/random/RandomTools.h"
#include "minigames/gamestab/testing/GamesTabTestBed.h"

namespace Game::MiniGames {
namespace {

using Services::MiniGames::MiniGameType;
using UI::Root::ScreensNavigator::Screens::MiniGames::MiniGamesScreen;

class PlayMiniGameModalTest : public UI::Root::ScreensNavigator::Screens::MiniGames::Testing::GamesTabTestBed {
protected:
    void SetUp() override {
        // The tutorial steps are marked as completed before Begin starts the bed. The main screen
        // is then given time to settle, since one test expects to find the games tab inside it.
        tutorial->completed = {TutorialStep::MiniGameScreenOpening, TutorialStep::MiniGameOpening};
        Begin();
        main = screens->ResetTo<UI::Root::ScreensNavigator::Screens::Main::MainScreen>();
        app.Seconds(0.6);
    }
    PlayMiniGameModal* Open(int missing, std::uint64_t seed = 7) {
        // Seeded right before the modal is queued, so that the modal's draw starts from a known
        // state whatever was drawn earlier in the test. The result is null when the current modal
        // is of another type or there is none.
        engine::Random::Shared().Seed(seed);
        modals->Enqueue<PlayMiniGameModal>(PlayMiniGameModal::GetContextDecorator(missing));
        app.Seconds(0.6);
        return dynamic_cast<PlayMiniGameModal*>(modals->GetCurrent());
    }
    static std::vector<MiniGameType> Offered(PlayMiniGameModal* modal) {
        std::vector<MiniGameType> games;
        for (auto* item : modal->Items()) games.push_back(item->Game());
        return games;
    }
    // What the shared source draws from `active` with this seed.
    static std::vector<MiniGameType> Draw(std::vector<MiniGameType> active, std::uint64_t seed) {
        // This moves the shared source on, so a later Open must seed it again to repeat the draw.
        // The count of 2 matches the prefab's two anchors.
        engine::Random::Shared().Seed(seed);
        return Utils::Random::RandomTools::GenerateUniqueInArray(active, 2);
    }
};

TEST_F(PlayMiniGameModalTest, ItOffersTwoDrawnGamesWithTheSuggestionAmongThem) {
    const std::vector<MiniGameType> active{MiniGameType::MusicAndDance, MiniGameType::DuzevIdarav, MiniGameType::Plank};
    miniGames->active = active;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<MiniGameType> drawn = Draw(active, seed);
        // The suggestion is the second game drawn, so a modal that replaced the first one
        // regardless would offer that game twice and fail the comparison.
        miniGames->prior = catalogue->TryGetConfigById(drawn[1]);
        PlayMiniGameModal* modal = Open(150, seed);
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(Offered(modal), drawn) << "the suggestion drawn: the draw stays";
        modal->Close();
        app.Seconds(0.6);

        // Picks the one game of the three that was not drawn. With MusicAndDance and Plank drawn,
        // the first test fails on active[0] and the second holds for active[1], giving
        // DuzevIdarav; when the first two are both drawn, active[2] remains.
        const MiniGameType left = active[0] != drawn[0] && active[0] != drawn[1] ? active[0]
                                  : active[1] != drawn[0] && active[1] != drawn[1] ? active[1]
                                                                                   : active[2];
        miniGames->prior = catalogue->TryGetConfigById(left);
        modal = Open(150, seed);
        EXPECT_EQ(Offered(modal), (std::vector<MiniGameType>{left, drawn[1]})) << "the suggestion replaces the first";
        modal->Close();
        app.Seconds(0.6);
    }
}

TEST_F(PlayMiniGameModalTest, TilesAreOpenAndCarryTheirScoresAndMultipliers) {
    miniGames->active = {MiniGameType::Plank, MiniGameType::MusicAndDance};
    miniGames->bests[MiniGameType::Plank] = 12;
    miniGames->multipliers[MiniGameType::Plank] = 2;
    miniGames->locks[MiniGameType::Plank] = 30;  // the modal offers it open whatever the lock
    PlayMiniGameModal* modal = Open(150);
    // The two games may come in either order, so the tile is looked up by its game and not by its
    // index.
    auto* plank = modal->Items()[0]->Game() == MiniGameType::Plank ? modal->Items()[0] : modal->Items()[1];
    EXPECT_FALSE(plank->IsLocked());
    EXPECT_EQ(plank->BestScore(), 12);
    EXPECT_EQ(plank->Multiplier(), 2);
    EXPECT_EQ(modal->amountText.Get()->GetText(), "150") << "500 asked, 350 held";
    // A tile starts its game and takes the modal down.
    Press(plank);
    app.Seconds(0.6);
    EXPECT_EQ(modals->GetCurrent(), nullptr);
    EXPECT_EQ(scenes->loads, std::vector<std::string>{"Plank"});
}

TEST_F(PlayMiniGameModalTest, FewerOpenGamesThanAnchorsOfferNone) {
    miniGames->active = {MiniGameType::Plank};
    miniGames->prior = catalogue->TryGetConfigById(MiniGameType::Plank);
    // One active game cannot fill two anchors, so no tile is offered, not even the suggested game.
    // The modal itself still opens.
    EXPECT_TRUE(Open(20)->Items().empty());
}

TEST_F(PlayMiniGameModalTest, PlayOpensTheGamesTabWithGamesForcedOrPushesTheScreen) {
    PlayMiniGameModal* modal = Open(40);
    modal->playButton.Get()->OnClick().Invoke();
    app.Seconds(0.8);
    EXPECT_EQ(modals->GetCurrent(), nullptr);
    auto* tab = dynamic_cast<MiniGamesScreen*>(main->Current());
    ASSERT_NE(tab, nullptr) << "the main screen on top switches to its games tab";
    EXPECT_TRUE(tab->ForceGames());
    EXPECT_FALSE(tab->ShowInter());
    EXPECT_EQ(screens->GetCurrent(), main);

    // Covers the main screen, so that the second press of the play button meets a different screen
    // on top.
    screens->Push<StandInTasksScreen>();
    app.Seconds(0.6);
    modal = Open(40);
    modal->playButton.Get()->OnClick().Invoke();
    app.Seconds(0.8);
    auto* pushed = dynamic_cast<MiniGamesScreen*>(screens->GetCurrent());
    ASSERT_NE(pushed, nullptr) << "another screen on top: the games screen is pushed";
    EXPECT_TRUE(pushed->ForceGames());
    EXPECT_FALSE(pushed->ShowInter());
}

}  // namespace
}  // namespace Game::MiniGames
