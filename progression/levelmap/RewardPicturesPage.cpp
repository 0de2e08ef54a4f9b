/*
 * Lays out a grid of numbered cards with hidden pictures, then fills the pictures in one after
 * another as they load. Create builds the canvas, sets up and starts a child container with the
 * coin picture, the shop config provider and the loader, and launches Fill without waiting for it.
 * Fill finds each picture by its object path, so the names given in Create and the path it looks
 * up must agree. OnDestroy disposes the container, possibly while Fill is still waiting.
 */
#include "progression/levelmap/RewardPicturesPage.h"

#include <exception>
#include <string>
#include <vector>

#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "progression/levelmap/RewardSpriteLoader.h"
#include "progression/levelmap/RewardsRewardsConfigProvider.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace Game::LevelMap {

namespace {

using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

// Over the root screens and modals.
constexpr int kSortingOrder = 60;
constexpr int kColumns = 5;
constexpr float kCell = 190;
constexpr float kPicture = 120;
constexpr float kTop = 260;

// x is measured from the page's middle and y runs down from its top. Index 7 is column 2, row 1: x
// = (2 - 2) * 190 = 0, y = -260 - 228 = -488. Rows step by 228 and cards are 212 high, which
// leaves a gap of 16.
engine::Vector2 CellCentre(int index) {
    const int column = index % kColumns, row = index / kColumns;
    return {(static_cast<float>(column) - (kColumns - 1) * 0.5f) * kCell, -kTop - static_cast<float>(row) * kCell * 1.2f};
}

}  // namespace

RewardPicturesPage* RewardPicturesPage::Create(engine::Container& project) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("RewardPictures", kSortingOrder, Metrics::ReferenceResolution,
                                                             Metrics::ReferenceMatch);
    engine::Image* page = KitBuilders::Panel("Page", canvas->GetTransform(), 0, 0, 0, 0);
    page->SetColor(Palette::Page);
    engine::Text* title = KitBuilders::Title("Title", page->GetTransform(), "Level reward pictures", Palette::Ink);
    KitBuilders::Place(title->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -140}, {900, 100});
    for (int i = 0; i < Levels; ++i) {
        engine::Image* card = KitBuilders::Card("Level" + std::to_string(i + 1), page->GetTransform(), {kCell - 16, kCell * 1.2f - 16},
                                                Palette::Surface);
        KitBuilders::Place(card->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, CellCentre(i), {kCell - 16, kCell * 1.2f - 16});
        engine::Text* label = KitBuilders::Label("Number", card->GetTransform(), std::to_string(i + 1), Metrics::BodySize,
                                                 Palette::Ink, engine::TextAnchor::MiddleCenter);
        KitBuilders::Place(label->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -8}, {kCell, 44});
        engine::Image* picture = engine::UiFactory::CreateImage("Picture", card->GetTransform(), Palette::Surface);
        KitBuilders::Place(picture->GetRectTransform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 14}, {kPicture, kPicture});
        // Stays off until Fill has a sprite, so a level with no picture shows a bare card.
        picture->SetEnabled(false);
    }
    auto* self = canvas->GetGameObject()->AddComponent<RewardPicturesPage>();
    self->_container = project.CreateSubContainer();
    engine::Container& c = *self->_container;
    // Bound before Start, because the loader is created there without being asked for and takes
    // this picture under its id.
    c.Bind<engine::Sprite>().FromInstance(engine::UiSprites::Emoji(U'\U0001FA99', 128)).WithId(RewardSpriteLoader::CoinsSpriteId);
    c.Bind<IRewardsConfigProvider, engine::IInitializable>().To<RewardsRewardsConfigProvider>().AsSingle().NonLazy();
    c.Bind<ISpriteLoaderService, engine::IInitializable, engine::ILateDisposable>().To<RewardSpriteLoader>().AsSingle().NonLazy();
    c.Start();
    Fill(engine::Ref<RewardPicturesPage>(self)).Forget();
    return self;
}

void RewardPicturesPage::OnDestroy() {
    // Runs the loader's LateDispose, which releases its pictures.
    if (_container) _container->Dispose();
    _container.reset();
}

engine::Task<> RewardPicturesPage::Fill(engine::Ref<RewardPicturesPage> self) {
    // A copy of the pointer keeps the container object alive across the waits, though OnDestroy
    // drops the page's own.
    const std::shared_ptr<engine::Container> container = self.Get()->_container;
    const auto loader = container->Resolve<ISpriteLoaderService>();
    const auto rewards = container->TryResolve<Game::Services::LevelsRewards::ILevelsRewardsService>();
    const std::vector<Game::Progression::LevelRewards::LevelRewards> table =
        rewards ? rewards->Rewards() : std::vector<Game::Progression::LevelRewards::LevelRewards>{};
    // Stops at the shorter of the two: a table of 12 levels fills cards 1 to 12 and leaves 13 to
    // 25 bare; without a rewards service the table is empty.
    for (int i = 0; i < Levels && i < static_cast<int>(table.size()); ++i) {
        std::shared_ptr<engine::Sprite> sprite;
        // One level's failure, such as a level with no free rewards, is logged and the loop goes
        // on to the next.
        try {
            sprite = co_await loader->LoadLevelSprite(table[static_cast<std::size_t>(i)], {});
        } catch (const std::exception& e) {
            engine::Log::Warning("reward pictures: level {} has none: {}", i + 1, e.what());
        }
        // The page may have been destroyed during the wait, so it is looked up again before its
        // objects are touched.
        RewardPicturesPage* page = self.Get();
        if (!page) co_return;
        engine::Transform* cell = page->GetTransform()->Find("Page/Level" + std::to_string(i + 1) + "/Picture");
        if (!sprite || !cell) continue;
        auto* image = cell->GetGameObject()->GetComponent<engine::Image>();
        image->SetSprite(sprite);
        image->SetEnabled(true);
        ++page->_shown;
    }
}

}  // namespace Game::LevelMap
