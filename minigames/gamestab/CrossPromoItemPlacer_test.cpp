/*
 * Opens the games screen on a test bed with one active game and one teaser and reads the order of
 * the grid's children. Each test sets the flag, the completed steps and the promotions, and Grid
 * then pushes a new screen, lists its tiles and closes it again.
 */
#include "minigames/gamestab/CrossPromoItemPlacer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/gamestab/testing/GamesTabTestBed.h"

namespace UI::Root::ScreensNavigator::Screens::MiniGames {
namespace {

using Game::Services::CrossPromo::CrossPromoMiniGamesData;
using Game::Services::MiniGames::MiniGameType;

class CrossPromoItemPlacerTest : public Testing::GamesTabTestBed {
protected:
    void SetUp() override {
        tutorial->completed = {TutorialStep::MiniGameScreenOpening, TutorialStep::MiniGameOpening};
        miniGames->active = {MiniGameType::Plank};
        remoteConfig->values["miniGamesOrder"] = "[]";
        catalogue = std::make_shared<Game::Services::MiniGames::MiniGameConfigsSet>(
            std::vector{Testing::FixtureCatalogue()->TryGetConfigById(MiniGameType::Plank)},
            std::vector{Testing::FixtureCatalogue()->TryGetConfigById(MiniGameType::Teaser5)});
        // Comes last, after the steps, games, order and catalogue that the bed is to begin with.
        Begin();
    }
    static CrossPromoMiniGamesData Promo(int index, const char* title) {
        CrossPromoMiniGamesData data;
        data.Index = index;
        data.CrossPromoData.Title = title;
        data.CrossPromoData.PromoUrl = "https://promo.example/" + std::string(title);
        return data;
    }
    // The grid's children: a game tile by its game, a promotion by its title.
    std::vector<std::string> Grid() {
        // A fresh screen for each reading, because the placer reads its flag only when it awakes.
        MiniGamesScreen* screen = PushScreen();
        std::vector<std::string> names;
        engine::Transform* grid = screen->scrollContent.Get()->GetTransform();
        for (int i = 0; i < grid->GetChildCount(); ++i) {
            engine::GameObject* child = grid->GetChild(i)->GetGameObject();
            // The prefix is six characters long, so substr(6) leaves the title. Children that are
            // neither a promotion nor a game tile are passed over.
            if (child->GetName().starts_with("Promo:"))
                names.push_back(child->GetName().substr(6));
            else if (auto* tile = child->GetComponent<MiniGameItem>())
                names.push_back(tile->MiniGameId());
        }
        screens->Pop();
        // Gives the closing screen time to go before the next reading pushes another.
        app.Seconds(0.6);
        return names;
    }
};

TEST_F(CrossPromoItemPlacerTest, PromotionsGoToTheirIndicesOnlyWithTheFlagAndAfterTheFirstGame) {
    crossPromo->list = {Promo(0, "Farm")};
    EXPECT_EQ(Grid(), (std::vector<std::string>{"Plank", "Teaser5"})) << "the flag is off as shipped";
    remoteConfig->values["showPromoAtMiniGamesScreen"] = true;
    // The flag is on now, so the missing step is the only thing that can hold the promotion back.
    tutorial->completed.erase(TutorialStep::MiniGameOpening);
    EXPECT_EQ(Grid(), (std::vector<std::string>{"Plank", "Teaser5"})) << "before the first game";
    tutorial->completed.insert(TutorialStep::MiniGameOpening);
    EXPECT_EQ(Grid(), (std::vector<std::string>{"Farm", "Plank", "Teaser5"}));
    crossPromo->list.clear();
    EXPECT_EQ(Grid(), (std::vector<std::string>{"Plank", "Teaser5"})) << "no data set places nothing";
}

TEST_F(CrossPromoItemPlacerTest, LaterMovesShiftEarlierPromotionsAndAnIndexPastTheEndGoesLast) {
    remoteConfig->values["showPromoAtMiniGamesScreen"] = true;
    struct Case {
        std::vector<CrossPromoMiniGamesData> list;
        std::vector<std::string> grid;
    };
    // First case: Farm at 1 gives Plank, Farm, Teaser5, and Race at 0 then pushes Farm to 2. In
    // the second, Race lands behind Farm and moves nothing before it. In the third, 40 is cut to
    // the last place and -3 raised to the first.
    for (const Case& c : {Case{{Promo(1, "Farm"), Promo(0, "Race")}, {"Race", "Plank", "Farm", "Teaser5"}},
                          Case{{Promo(0, "Farm"), Promo(1, "Race")}, {"Farm", "Race", "Plank", "Teaser5"}},
                          Case{{Promo(40, "Farm"), Promo(-3, "Race")}, {"Race", "Plank", "Teaser5", "Farm"}}}) {
        crossPromo->list = c.list;
        EXPECT_EQ(Grid(), c.grid);
    }
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::MiniGames
