/*
 * Builds the screen of promoted apps and fills it with tiles. The prefab's build function lays out
 * a title above a vertically scrolling two-column grid, then hands the grid and the tile template
 * to the screen component. Injection supplies the container and the promotion service, and the
 * first appearance makes the tiles from the service's list. Both the build and the injection must
 * therefore come before the first appearance.
 */
#include "ads/crosspromo/CrossPromoScreen.h"

#include <utility>

#include "ads/crosspromo/CrossPromoItem.h"
#include "ads/crosspromo/CrossPromoItemPrefabs.h"
#include "contracts/ads/crosspromo/ICrossPromoService.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/header/HeaderOffsetProvider.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace Game::Services::CrossPromo {
namespace {

using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

// Used for the title and again for the top of the list, so the two move together.
constexpr float kTitleHeight = 140;

engine::GameObject* Build(engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create("CrossPromoScreen", parent);
    root->Stretch();
    root->GetGameObject()->AddComponent<engine::CanvasGroup>();
    // Opaque: what is under it must not show through.
    root->GetGameObject()->AddComponent<engine::Image>()->SetColor(Palette::Page);
    auto* screen = root->GetGameObject()->AddComponent<CrossPromoScreen>();

    engine::RectTransform* safe = engine::RectTransform::Create("SafeArea", root->GetTransform());
    safe->Stretch();
    safe->GetGameObject()->AddComponent<UI::Kit::Layout::SafeAreaView>()->Setup({UI::Kit::Layout::Side::Bottom});
    engine::RectTransform* below = engine::RectTransform::Create("Content", safe->GetTransform());
    below->Stretch();
    below->GetGameObject()->AddComponent<UI::Root::ScreensNavigator::Components::Header::HeaderOffsetProvider>();

    engine::Text* title = KitBuilders::Title("Title", below->GetTransform(), "More games", Palette::Ink);
    // The title takes no touches, so it cannot catch a tap or drag meant for something else.
    title->SetRaycastTarget(false);
    KitBuilders::Place(title->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {0, kTitleHeight});

    engine::RectTransform* viewport = engine::RectTransform::Create("Viewport", below->GetTransform());
    // The inset of 140 + 20 = 160 is the title's height plus its offset of 20 from the top, so the
    // list begins where the title ends.
    viewport->Stretch(0, 0, 0, kTitleHeight + 20);
    viewport->GetGameObject()->AddComponent<engine::Image>()->SetColor(Palette::Blocker);
    viewport->GetGameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = viewport->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);

    engine::RectTransform* grid = engine::RectTransform::Create("Grid", viewport->GetTransform());
    // Pinned to the viewport's top edge across its full width, with the pivot at the top and no
    // height yet, so that it grows downwards as rows are added.
    KitBuilders::Place(grid, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* layout = grid->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize(CrossPromoItemPrefabs::kGridCell);
    layout->SetSpacing({Metrics::Gap * 2, Metrics::Gap * 2});
    // The column count is fixed at two and the rows follow from the tiles: five promotions make
    // three rows, the last with one tile.
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(2);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    layout->SetPadding({Metrics::Margin, Metrics::Margin, 20, 60});
    // Takes the grid's height from its rows. Without it the height would stay at the 0 set above,
    // and there would be nothing to scroll.
    grid->GetGameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(grid);

    // CreateItems needs both of these; without the grid it makes no tiles.
    screen->_grid = grid;
    screen->_crossPromoItemTemplate = CrossPromoItemPrefabs::GridItem();
    return root->GetGameObject();
}

}  // namespace

engine::Prefab CrossPromoScreen::Prefab() {
    return {"CrossPromoScreen", Build};
}

void CrossPromoScreen::Inject(engine::Injector& in) {
    // Held weakly, so an open screen does not keep the container alive.
    _diContainer = in.GetContainer().weak_from_this();
    in.Resolve(_crossPromoService);
}

// The base class gets the completion callback first; the tiles are then made in the same call,
// without waiting for that callback.
void CrossPromoScreen::OnAppear(std::function<void()> onComplete) {
    FadingStackScreen::OnAppear(std::move(onComplete));
    CreateItems();
}

void CrossPromoScreen::CreateItems() {
    // Once: coming back from a screen pushed over it must not repeat the list.
    if (_itemsCreated) return;
    _itemsCreated = true;
    // The locked pointer keeps the container alive while the tiles are made from it.
    auto container = _diContainer.lock();
    engine::RectTransform* grid = _grid.Get();
    if (!container || !grid) return;
    // The list is read at this moment only, so a later bootstrap of the service does not change
    // the tiles of a screen that has already appeared.
    for (const CrossPromoData& data : _crossPromoService->GetCrossPromoDataSet())
        CrossPromoItem::CreateFromTemplate(_crossPromoItemTemplate, grid->GetTransform(), *container, data.ImageUrl,
                                           data.Title, data.PromoUrl);
}

}  // namespace Game::Services::CrossPromo
