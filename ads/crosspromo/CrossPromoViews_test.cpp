// The promotion modal, screen and tiles with their pictures from a loopback server.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/crosspromo/CrossPromoItem.h"
#include "ads/crosspromo/CrossPromoItemPrefabs.h"
#include "ads/crosspromo/CrossPromoModal.h"
#include "ads/crosspromo/CrossPromoScreen.h"
#include "ads/crosspromo/testing/CrossPromoTestBed.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "minigames/gamestab/testing/GamesTabTestBed.h"

namespace Game::Services::CrossPromo {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;
using Testing::CrossPromoBed;

// The server, directory and store belong to the fixture and outlast the beds made by Run. A second
// Run in one test therefore acts as a restart of the game with its saved data, while the request
// counts carry on from the first run.
class CrossPromoViewsTest : public ::testing::Test {
protected:
    CrossPromoViewsTest() {
        dir = fs::temp_directory_path() / ("pet-cross-promo-views-" + std::to_string(::getpid()));
        // The process id keeps parallel test processes apart. Clearing the directory first stops
        // pictures left by an earlier test from being served in place of a download.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~CrossPromoViewsTest() override { fs::remove_all(dir); }

    // The values are handed over before Begin, which copies them into the fake remote config and
    // bootstraps the service from them.
    std::unique_ptr<CrossPromoBed> Run(CrossPromoBed::Values values) {
        auto bed = std::make_unique<CrossPromoBed>(store, dir);
        bed->values = std::move(values);
        bed->Begin();
        return bed;
    }
    static ordered_json App(const std::string& title, const std::string& image) {
        return {{"Title", title}, {"PromoUrl", "https://promo.example/" + title}, {"ImageUrl", image}};
    }
    // Walks the direct children of the grid in sibling order and skips those without a
    // CrossPromoItem, so the result is in layout order. The pointers belong to the screen and must
    // not be used after its bed is gone.
    static std::vector<CrossPromoItem*> Tiles(CrossPromoScreen* screen) {
        std::vector<CrossPromoItem*> tiles;
        engine::Transform* grid = screen->_grid.Get()->GetTransform();
        for (int i = 0; i < grid->GetChildCount(); ++i)
            if (auto* tile = grid->GetChild(i)->GetGameObject()->GetComponent<CrossPromoItem>()) tiles.push_back(tile);
        return tiles;
    }
    static std::string Title(const CrossPromoItem* tile) { return tile->_titleText.Get()->GetText(); }
    static bool Loading(const CrossPromoItem* tile) { return tile->_loaderAlert.Get()->ActiveSelf(); }

    Testing::PromoPictureServer server;
    fs::path dir;
    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
};

TEST_F(CrossPromoViewsTest, TheModalShowsItsPictureEnvelopingTheFrameAndItsTitleWhereAsked) {
    for (const bool top : {true, false}) {
        SCOPED_TRACE(top ? "above" : "below");
        auto bed = Run({{"crossPromoPopupData",
                         {{"showTitleAtTop", top}, {"CrossPromoData", App("Farm", server.Url("/wide.png"))}}}});
        CrossPromoModal* modal = bed->modals->Enqueue<CrossPromoModal>();
        ASSERT_TRUE(bed->Until([&] { return modal->HasPicture(); }));
        // HasPicture can turn true before the modal has settled, so some frames pass before
        // positions are measured.
        bed->app.Frames(30);
        EXPECT_FALSE(modal->_loaderAlert.Get()->ActiveSelf());
        EXPECT_EQ(modal->_promoImage.Get()->GetTexture()->Width(), 8);
        EXPECT_EQ(modal->_aspectRatioFitter.Get()->GetAspectMode(),
                  engine::AspectRatioFitter::AspectMode::EnvelopeParent);
        // The served picture is 8 by 4, so the ratio is 8 / 4 = 2.
        EXPECT_FLOAT_EQ(modal->_aspectRatioFitter.Get()->GetAspectRatio(), 2.0f);
        engine::Text* title = modal->_titleText.Get();
        EXPECT_EQ(title->GetText(), "Farm");
        EXPECT_EQ(title->GetTransform()->GetParent()->GetGameObject()->GetName(), top ? "TopTitle" : "BottomTitle");
        const float titleY = CrossPromoBed::CentreOf(title->GetTransform()).y;
        // Measured on the parent of the picture, because a picture that envelops its frame may
        // reach beyond it.
        const float pictureY = CrossPromoBed::CentreOf(modal->_promoImage.Get()->GetTransform()->GetParent()).y;
        // One comparison covers both runs: with top true the title must be higher than the
        // picture, with top false it must not be.
        EXPECT_EQ(titleY > pictureY, top) << "world y grows upwards";
    }
}

TEST_F(CrossPromoViewsTest, AMissingPictureKeepsTheLoaderAndTheTitle) {
    auto bed = Run({{"crossPromoPopupData", {{"CrossPromoData", App("Farm", server.Url("/missing.png"))}}},
                    {"crossPromoDataSet", ordered_json::array({App("Race", server.Url("/missing.png"))})}});
    CrossPromoModal* modal = bed->modals->Enqueue<CrossPromoModal>();
    auto* screen = bed->screens->Push<CrossPromoScreen>();
    // HasPicture never turns true here, so the wait is for the request itself. The modal and the
    // tile name the same path, hence at least one request and not an exact number.
    ASSERT_TRUE(bed->Until([&] { return server.Requests("/missing.png") >= 1; }));
    // The 404 needs time to reach the views; without these frames the checks below could pass
    // merely because no answer had come yet.
    bed->app.Frames(30);
    EXPECT_FALSE(modal->HasPicture());
    EXPECT_TRUE(modal->_loaderAlert.Get()->ActiveSelf());
    EXPECT_EQ(modal->_titleText.Get()->GetText(), "Farm");
    const auto tiles = Tiles(screen);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_FALSE(tiles[0]->HasPicture());
    EXPECT_TRUE(Loading(tiles[0]));
    EXPECT_EQ(Title(tiles[0]), "Race") << "the title does not wait for the picture";
}

TEST_F(CrossPromoViewsTest, TheScreenListsTheAppsInOrderAndAPictureIsDownloadedOnce) {
    const CrossPromoBed::Values values = {
        {"crossPromoDataSet", ordered_json::array({App("Farm", server.Url("/wide.png")), App("Race", server.Url("/square.png")),
                                                   App("Zoo", server.Url("/wide.png"))})}};
    {
        auto bed = Run(values);
        auto* screen = bed->screens->Push<CrossPromoScreen>();
        // Two frames are enough for the tiles and titles to exist; the pictures are waited for
        // separately.
        bed->app.Frames(2);
        auto tiles = Tiles(screen);
        ASSERT_EQ(tiles.size(), 3u);
        EXPECT_EQ(Title(tiles[0]) + Title(tiles[1]) + Title(tiles[2]), "FarmRaceZoo");
        ASSERT_TRUE(bed->Until([&] { return tiles[0]->HasPicture() && tiles[1]->HasPicture() && tiles[2]->HasPicture(); }));
        for (auto* tile : tiles) EXPECT_FALSE(Loading(tile));
        EXPECT_EQ(server.Requests("/wide.png"), 1) << "two tiles share one download";
        EXPECT_EQ(server.Requests("/square.png"), 1);
        // Back to it: the tiles are not made again.
        bed->screens->Push<CrossPromoScreen>();
        bed->app.Seconds(0.5);
        bed->screens->Pop();
        bed->app.Seconds(0.5);
        // A second screen of the same type covered this one and was popped. Three tiles, not six,
        // show that returning does not fill the grid again.
        EXPECT_EQ(Tiles(screen).size(), 3u);
    }
    // The first bed ended with the block above, so its objects are gone and only the fixture's
    // server, store and directory link the two runs.
    auto nextRun = Run(values);
    auto* screen = nextRun->screens->Push<CrossPromoScreen>();
    ASSERT_TRUE(nextRun->Until([&] {
        // The tiles are looked up afresh at each poll, and the size is checked first because the
        // grid may still be empty when polling starts.
        const auto tiles = Tiles(screen);
        return tiles.size() == 3 && tiles[0]->HasPicture() && tiles[1]->HasPicture() && tiles[2]->HasPicture();
    }));
    EXPECT_EQ(server.Requests("/wide.png"), 1) << "read from disk after the restart";
    EXPECT_EQ(server.Requests("/square.png"), 1);
}

TEST_F(CrossPromoViewsTest, ATileTapReportsItsNameAndOpensItsLinkOnce) {
    auto bed = Run({{"crossPromoDataSet", ordered_json::array({App("Farm", ""), App("Race", "")})}});
    auto* screen = bed->screens->Push<CrossPromoScreen>();
    // The tap aims at the tile's position at that moment, so the screen is given half a second to
    // come to rest.
    bed->app.Seconds(0.5);
    const auto tiles = Tiles(screen);
    ASSERT_EQ(tiles.size(), 2u);
    bed->Tap(tiles[1]->GetGameObject(), "Background");
    // Comparing the whole list proves that one link was opened and that it was the tapped tile's,
    // not Farm's.
    EXPECT_EQ(bed->urlOpener->opened, std::vector<std::string>{"https://promo.example/Race"});
    EXPECT_EQ(bed->analytics->events, std::vector<std::string>{R"(cross_promo_item/promo_click {"name":"Race"})"});
}

// The games tab with the real promotion tiles.
class GamesTabPromoTilesTest : public UI::Root::ScreensNavigator::Screens::MiniGames::Testing::GamesTabTestBed {
protected:
    // Everything is put in place before Begin starts the tab. The real item factory is set here so
    // that the grid holds CrossPromoItem tiles, which the test below looks for.
    void SetUp() override {
        promoTiles = std::make_shared<CrossPromoItemFactory>();
        tutorial->completed = {TutorialStep::MiniGameScreenOpening, TutorialStep::MiniGameOpening};
        miniGames->active = {Game::Services::MiniGames::MiniGameType::Plank,
                             Game::Services::MiniGames::MiniGameType::MusicAndDance};
        remoteConfig->values["miniGamesOrder"] = "[]";
        remoteConfig->values["showPromoAtMiniGamesScreen"] = true;
        Begin();
    }
    // ImageUrl is left unset, since the test compares titles and needs no server.
    static CrossPromoMiniGamesData Promo(int index, const char* title) {
        CrossPromoMiniGamesData data;
        data.Index = index;
        data.CrossPromoData.Title = title;
        data.CrossPromoData.PromoUrl = std::string("https://promo.example/") + title;
        return data;
    }
};

TEST_F(GamesTabPromoTilesTest, PromoTilesSitAtTheirIndexWithTheirTitles) {
    // The list is out of index order on purpose. With two games, putting Farm at child 1 and then
    // Race at child 0 gives Race, game, Farm, game, so Farm ends up third although its Index is 1.
    // Inserting by ascending index would give Race, Farm, game instead.
    crossPromo->list = {Promo(1, "Farm"), Promo(0, "Race")};
    auto* screen = PushScreen();
    engine::Transform* grid = screen->scrollContent.Get()->GetTransform();
    std::vector<std::string> titles;
    // Only the first three children are compared; a child without a CrossPromoItem counts as a
    // game.
    for (int i = 0; i < grid->GetChildCount() && i < 3; ++i) {
        auto* promo = grid->GetChild(i)->GetGameObject()->GetComponent<CrossPromoItem>();
        titles.push_back(promo ? promo->_titleText.Get()->GetText() : "game");
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Race", "game", "Farm"}));
}

}  // namespace
}  // namespace Game::Services::CrossPromo
