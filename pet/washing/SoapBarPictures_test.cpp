/*
 * Checks the generated pictures pixel by pixel, first on single textures and then on a whole
 * rendered screen. The fixture reads both configuration sets, registers their pictures in the test
 * app's catalog and loads each one back by its address, so the way from data file to screen is
 * covered. The screen test notes for each slot where to look and what to expect, draws, and then
 * compares one screenshot with those notes.
 */
#include "pet/washing/SoapBarPictures.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/EmojiSprite.h"
#include "engine/ui/Ui.h"
#include "pet/food/FoodConfigSet.h"
#include "pet/washing/SoapConfigSet.h"

namespace Game::Services::Washing {
namespace {

using engine::Color;
using engine::Vector2;
using Food::FoodConfigSet;
// The white of the UI kit's cards, behind the pictures.
constexpr engine::Color kCard{1, 1, 1, 1};

const std::filesystem::path kAssets(PET_ASSETS_DIR);

float Distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST(SoapBarPicturesTest, APatternNeverCoversTheLowerMiddleAndAShadowIsOneColour) {
    for (const char* pattern : {"", "stripes", "stars", "rainbow", "dots", "spots"}) {
        SCOPED_TRACE(pattern);
        // The white pattern is 1.3 away from this bar colour, so a pattern that reached the
        // sampled point would far exceed the 0.02 allowed.
        const SoapBarPictures::Look look{{0.3f, 0.5f, 0.9f, 1}, pattern, {1, 1, 1, 1}};
        const auto texture = SoapBarPictures::BarTexture(look);
        // Row 50 is also the row the screen test samples, so both tests depend on patterns staying
        // clear of it.
        EXPECT_LT(Distance(texture->GetPixel(64, 50), look.barColor), 0.02f);
        EXPECT_EQ(texture->GetPixel(2, 2).a, 0.0f) << "transparent around the bar";
    }
    const auto shadow = engine::EmojiSprite::RenderTexture("\xF0\x9F\x8D\x8E", Color{0.1f, 0.1f, 0.2f, 0.5f});
    ASSERT_NE(shadow, nullptr);
    const Color middle = shadow->GetPixel(shadow->Width() / 2, shadow->Height() / 2);
    // The tint has to replace the picture's own colours. The 1 for alpha has no effect here; the
    // next check covers alpha.
    EXPECT_LT(Distance(middle, Color{0.1f, 0.1f, 0.2f, 1}), 0.02f);
    EXPECT_NEAR(middle.a, 0.5f, 0.02f);
    // The byte FF never occurs in valid UTF-8, so this also covers malformed text: the answer is
    // null, not an exception.
    EXPECT_EQ(engine::EmojiSprite::RenderTexture("not an emoji \xFF"), nullptr);
}

// Every food, substance and soap picture in rows on a card, drawn offscreen as the player sees them.
class ItemPicturesScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument, 0, keeps a driver already set in the environment. This has to come
        // before the graphics start.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        // A fatal failure in SetUp makes the test framework skip the test body, so nothing is
        // drawn without graphics.
        ASSERT_TRUE(graphics().UseOffscreen(540, 960, &error)) << error;
        foods.RegisterSprites(catalog());
        soaps.RegisterAssets(catalog());
    }

    engine::Graphics& graphics() { return app.app().Extension<engine::Graphics>(); }
    engine::AssetCatalog& catalog() { return app.app().Extension<engine::AssetCatalog>(); }
    std::shared_ptr<engine::Sprite> Load(const std::string& address) {
        std::shared_ptr<engine::Sprite> out;
        // The lambda needs a name: its coroutine reaches the captures through the lambda object,
        // which a temporary would not keep alive up to the frames run below.
        auto load = [&]() -> engine::Task<> { out = co_await catalog().Load<engine::Sprite>(address); };
        load().Forget();
        app.Frames(2);
        return out;
    }
    // A slot of side pixels whose bottom-left corner is at (x, y) of the screen, bottom-up.
    void Slot(engine::Transform* parent, const std::shared_ptr<engine::Sprite>& sprite, float x, float y,
              float side) {
        engine::Image* image = engine::UiFactory::CreateImage("Slot", parent, Color{1, 1, 1, 1}, sprite);
        auto* rt = image->GetRectTransform();
        // With both anchors and the pivot in the bottom-left corner, the size delta is the full
        // size and the position is that of the slot's own corner.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({side, side});
        rt->SetAnchoredPosition({x, y});
    }

    engine::testing::TestApp app;
    FoodConfigSet foods = FoodConfigSet::Load(kAssets / std::string(FoodConfigSet::kAssetPath));
    // Read while the fixture is constructed, so a missing or bad file throws before SetUp runs.
    SoapConfigSet soaps = SoapConfigSet::Load(kAssets / std::string(SoapConfigSet::kAssetPath));
};

TEST_F(ItemPicturesScreenshotTest, EverySlotShowsItsPictureAndEachSoapItsColour) {
    // One screen pixel per canvas unit, so slots sit where they are placed.
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Pictures", 0, {540, 960}, 0);
    engine::Image* card = engine::UiFactory::CreateImage("Card", canvas->GetTransform(), kCard);
    card->GetRectTransform()->Stretch();
    // What to check in one slot. Food and substance slots leave barColor empty and are only tested
    // for being covered; soap slots also name a point and its colour.
    struct Expected {
        Vector2 centre;
        std::optional<Color> barColor;
        Vector2 barPoint;
    };
    std::vector<Expected> slots;
    // Distance from one slot to the next. Ten soaps end at 10 + 10 * 52 = 530, still inside the
    // 540 wide screen.
    constexpr float foodSide = 44, soapSide = 52;
    for (std::size_t i = 0; i < foods.FoodConfigs().size(); ++i) {
        const auto& config = *foods.FoodConfigs()[i];
        const float x = 6 + static_cast<float>(i) * foodSide;
        Slot(card->GetTransform(), Load(config.FoodSprite()->Address()), x, 700, foodSide - 2);
        Slot(card->GetTransform(), Load(config.SubstanceSprite()->Address()), x, 600, foodSide - 2);
        slots.push_back({{x + foodSide / 2, 700 + foodSide / 2}, std::nullopt, {}});
        slots.push_back({{x + foodSide / 2, 600 + foodSide / 2}, std::nullopt, {}});
    }
    for (std::size_t i = 0; i < soaps.SoapConfigs().size(); ++i) {
        const auto& config = *soaps.SoapConfigs()[i];
        const float x = 10 + static_cast<float>(i) * soapSide;
        Slot(card->GetTransform(), Load(config.SoapSprite()->Address()), x, 480, soapSide);
        // The bar's plain lower middle: pixel 50 of the picture's 128 rows.
        slots.push_back({{x + soapSide / 2, 480 + soapSide / 2}, soaps.LookOf(config.Type())->barColor,
                         {x + soapSide / 2, 480 + soapSide * 50.0f / 128.0f}});
    }
    // Capturing starts before the frames are run, so errors logged while drawing are counted.
    engine::Log::Capture log;
    app.Frames(3);
    EXPECT_EQ(log.Count("error"), 0) << log.All();
    const auto shot = graphics().Screenshot();
    ASSERT_TRUE(shot);
    // The file is for looking at by eye; the checks below read the screenshot in memory.
    EXPECT_TRUE(shot->SavePNG((std::filesystem::path(::testing::TempDir()) / "item_pictures.png").string()));

    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto& slot = slots[i];
        // Foods and substances alternate, so index 0 is the first food, 1 its substance, 2 the
        // second food; the soaps follow after them.
        SCOPED_TRACE(i);
        // Somewhere in the middle of the slot the picture covers the card.
        bool covered = false;
        // One of nine points is enough, so a picture with a gap at its exact centre still passes.
        for (float dx : {-8.0f, 0.0f, 8.0f})
            for (float dy : {-8.0f, 0.0f, 8.0f})
                covered = covered || Distance(shot->GetPixel(static_cast<int>(slot.centre.x + dx),
                                                             static_cast<int>(slot.centre.y + dy)),
                                              kCard) > 0.3f;
        EXPECT_TRUE(covered);
        if (slot.barColor) {
            const Color bar = shot->GetPixel(static_cast<int>(slot.barPoint.x), static_cast<int>(slot.barPoint.y));
            // The tolerance is wider than for the raw texture because the picture is drawn scaled
            // down, from 128 rows to 52.
            EXPECT_LT(Distance(bar, *slot.barColor), 0.08f);
        }
    }
}

}  // namespace
}  // namespace Game::Services::Washing
