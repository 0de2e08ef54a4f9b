#include "ads/crosspromo/CrossPromoItemPrefabs.h"

#include "ads/crosspromo/CrossPromoItem.h"
#include "ads/crosspromo/CrossPromoPicture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "minigames/gamestab/MiniGamesScreenPrefab.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace Game::Services::CrossPromo {
namespace {

using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

constexpr float kRowThumb = 210;
constexpr float kGridThumb = 380;

// The card, its button, and the clipped frame holding the picture and the loader.
CrossPromoItem* BuildCard(engine::RectTransform* rect, engine::Vector2 frameSize, engine::Vector2 frameAnchor,
                          engine::Vector2 framePosition) {
    auto* item = rect->GetGameObject()->AddComponent<CrossPromoItem>();
    engine::Image* background = engine::UiFactory::CreateImage(
        "Background", rect->GetTransform(), Palette::Surface, engine::UiSprites::RoundedRect(Metrics::CardRadius));
    background->GetRectTransform()->Stretch();
    item->_button = background->GetGameObject()->AddComponent<engine::Button>();

    engine::Image* frame = engine::UiFactory::CreateImage("PictureFrame", rect->GetTransform(), Palette::BadgeCool,
                                                          engine::UiSprites::RoundedRect(28));
    frame->SetRaycastTarget(false);
    KitBuilders::Place(frame->GetRectTransform(), frameAnchor, frameAnchor, frameAnchor, framePosition, frameSize);
    frame->GetGameObject()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* pictureRect = engine::RectTransform::Create("Picture", frame->GetTransform());
    pictureRect->Stretch();
    auto* picture = pictureRect->GetGameObject()->AddComponent<engine::RawImage>();
    picture->SetRaycastTarget(false);
    item->_thumpnailImage = picture;
    item->_aspectRatioFitter = pictureRect->GetGameObject()->AddComponent<engine::AspectRatioFitter>();
    pictureRect->GetGameObject()->SetActive(false);
    item->_loaderAlert = PromoSpinner::Build(frame->GetTransform(), frameSize.y * 0.45f)->GetGameObject();
    return item;
}

}  // namespace

engine::Prefab CrossPromoItemPrefabs::GamesTabItem() {
    using UI::Root::ScreensNavigator::Screens::MiniGames::MiniGamesScreenPrefab;
    return {"CrossPromoItem", [](engine::Transform* parent) {
                const engine::Vector2 size = MiniGamesScreenPrefab::kTileSize;
                engine::RectTransform* rect = engine::RectTransform::Create("CrossPromoItem", parent);
                rect->SetSizeDelta(size);
                rect->GetGameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(size.y);
                CrossPromoItem* item = BuildCard(rect, {kRowThumb, kRowThumb}, {0, 0.5f}, {20, 0});
                engine::Text* title = KitBuilders::Label("Title", rect->GetTransform(), "", Metrics::HeadingSize,
                                                         Palette::Ink, engine::TextAnchor::MiddleLeft);
                title->SetRaycastTarget(false);
                KitBuilders::Place(title->GetRectTransform(), {0, 0}, {1, 1}, {0, 0.5f}, {kRowThumb + 60, 0},
                                   {-(kRowThumb + 90), 0});
                item->_titleText = title;
                return rect->GetGameObject();
            }};
}

engine::Prefab CrossPromoItemPrefabs::GridItem() {
    return {"CrossPromoItem", [](engine::Transform* parent) {
                engine::RectTransform* rect = engine::RectTransform::Create("CrossPromoItem", parent);
                rect->SetSizeDelta(kGridCell);
                CrossPromoItem* item = BuildCard(rect, {kGridThumb, kGridThumb}, {0.5f, 1}, {0, -30});
                engine::Text* title = KitBuilders::Label("Title", rect->GetTransform(), "", Metrics::BodySize,
                                                         Palette::Ink);
                title->SetRaycastTarget(false);
                KitBuilders::Place(title->GetRectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-40, 90});
                item->_titleText = title;
                return rect->GetGameObject();
            }};
}

engine::GameObject* CrossPromoItemFactory::CreateGamesTabItem(engine::Transform* parent, engine::Container& container,
                                                              const CrossPromoData& data) {
    CrossPromoItem* item = CrossPromoItem::CreateFromTemplate(CrossPromoItemPrefabs::GamesTabItem(), parent, container, data.ImageUrl,
                                                              data.Title, data.PromoUrl);
    return item ? item->GetGameObject() : nullptr;
}

}  // namespace Game::Services::CrossPromo
