/*
 * Draws the games tab inside the main screen and reads colours from one screenshot to check the
 * badge, the padlock, the dimming and the banner. The fixture fills the fakes before it opens the
 * tab, and the test then takes its sample points from the corners of the live objects. The picture
 * is taken before the closing tap, so the energy offer that the tap brings up cannot cover the
 * sampled pixels.
 */
#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/gamestab/banner/MiniGamesBanner.h"
#include "minigames/gamestab/testing/GamesTabTestBed.h"
#include "ui/kit/style/Palette.h"
#include "ui/main/navactions/GamesTabNavAction.h"
#include "ui/modals/NotEnoughEnergyModal.h"

namespace UI::Root::ScreensNavigator::Screens::MiniGames {
namespace {

using Game::Services::MiniGames::MiniGameType;
using Kit::Style::Palette;

class MiniGamesScreenScreenshotTest : public Testing::GamesTabTestBed {
protected:
    void SetUp() override {
        // MiniGameOpening must be done or the banner switches itself off. MiniGameScreenOpening
        // makes this a later visit, so with showInter off no interstitial is asked for.
        tutorial->completed = {TutorialStep::MiniGameScreenOpening, TutorialStep::MiniGameOpening};
        // Plank gets neither a multiplier nor a lock, so its card can serve as the undimmed
        // reference.
        miniGames->multipliers[MiniGameType::DuzevIdarav] = 2;
        miniGames->locks[MiniGameType::MusicAndDance] = 4;
        miniGames->prior = catalogue->TryGetConfigById(MiniGameType::Plank);
        Begin();
        main = screens->ResetTo<Main::MainScreen>();
        app.Seconds(0.6);
        Main::NavActions::Generic::GamesTabNavAction games;
        games.showInter = false;
        main->Navigate(games);
        app.Seconds(1.0);
        tab = dynamic_cast<MiniGamesScreen*>(main->Current());
        // A fatal failure in SetUp keeps the test body from running, so the test uses tab without
        // a check of its own.
        ASSERT_NE(tab, nullptr);
    }
    static engine::Vector2 Corner(engine::GameObject* object, int corner) {
        const auto c = object->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return {c[static_cast<std::size_t>(corner)].x, c[static_cast<std::size_t>(corner)].y};
    }
    // Corners 0 and 2 are opposite ends of a diagonal: (100, 200) and (300, 260) give (200, 230).
    static engine::Vector2 Centre(engine::GameObject* object) { return (Corner(object, 0) + Corner(object, 2)) * 0.5f; }
    // World units are used as pixels unscaled, and the casts drop the fraction: (10.9, 4.2) reads
    // pixel (10, 4).
    engine::Color At(const std::shared_ptr<engine::Texture2D>& shot, engine::Vector2 p) const {
        return shot->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // The tolerance of 0.05 is about 13 steps of 255 per channel; alpha is not compared.
    static void ExpectColour(engine::Color seen, engine::Color expected, const char* what) {
        EXPECT_NEAR(seen.r, expected.r, 0.05f) << what;
        EXPECT_NEAR(seen.g, expected.g, 0.05f) << what;
        EXPECT_NEAR(seen.b, expected.b, 0.05f) << what;
    }

    MiniGamesScreen* tab = nullptr;
};

TEST_F(MiniGamesScreenScreenshotTest, APadlockTheBadgeAndTheBannerAreDrawnAndATiredTapOffersEnergy) {
    const auto shot = app.app().Extension<engine::Graphics>().Screenshot();
    ASSERT_TRUE(shot);
    MiniGameItem* doubled = Tile(tab, MiniGameType::DuzevIdarav);
    MiniGameItem* locked = Tile(tab, MiniGameType::MusicAndDance);
    MiniGameItem* open = Tile(tab, MiniGameType::Plank);
    ASSERT_TRUE(doubled && locked && open);

    // The x2 badge: the accent pill, read at its left end clear of its text.
    engine::GameObject* badge = doubled->multiplierBackground.Get();
    const engine::Vector2 pill{Corner(badge, 0).x + 8, Centre(badge).y};
    ExpectColour(At(shot, pill), Palette::Accent, "the x2 badge");

    // The padlock's plate is white on a card the overlay dims.
    engine::GameObject* plate = locked->lockedMarker.Get();
    ExpectColour(At(shot, {Centre(plate).x, Corner(plate, 0).y + 6}), Palette::Surface, "the padlock's plate");
    // Both cards are read at the same offset from their corner, so the lock state is what differs
    // between the samples.
    const engine::Color dimmed = At(shot, {Corner(locked->GetGameObject(), 0).x + 260, Corner(locked->GetGameObject(), 0).y + 10});
    const engine::Color plain = At(shot, {Corner(open->GetGameObject(), 0).x + 260, Corner(open->GetGameObject(), 0).y + 10});
    EXPECT_LT(dimmed.r, plain.r - 0.1f) << "the closed tile is dimmed";
    ExpectColour(plain, Palette::Surface, "an open tile's card");

    // The banner's game view: its white card and the accent play button.
    auto* banner = tab->GetGameObject()->GetComponentInChildren<Game::MiniGames::MiniGamesBanner>();
    ASSERT_NE(banner, nullptr);
    // Index 1 must hold the view of type Game. It is active because no need is low at this point;
    // the energy is lowered further down.
    engine::GameObject* game = banner->defaultViews[1].preview.Get();
    ASSERT_TRUE(game->ActiveSelf());
    ExpectColour(At(shot, {Centre(game).x, Corner(game, 2).y - 8}), Palette::Surface, "the banner's card");
    engine::GameObject* play = game->GetTransform()->Find("PlayButton")->GetGameObject();
    ExpectColour(At(shot, {Corner(play, 0).x + 30, Centre(play).y}), Palette::Accent, "the banner's play button");

    // A tap on an open tile while the pet is tired brings the no-energy offer, and no load.
    properties->Reset(0.1f);
    Tap(Centre(open->GetGameObject()));
    app.Seconds(0.8);
    EXPECT_NE(dynamic_cast<UI::Modals::NotEnoughEnergyModal*>(modals->GetCurrent()), nullptr);
    EXPECT_TRUE(scenes->loads.empty());
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::MiniGames
