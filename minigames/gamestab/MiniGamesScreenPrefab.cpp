/*
 * Builds the object trees of the games tab and of its tiles in code. Tile() and Screen() each
 * return a named builder function that makes a tree under a given parent and connects its parts to
 * the component that drives them, MiniGameItem or MiniGamesScreen. Screen() stores Tile() as the
 * template the screen later spawns from. Siblings are drawn in the order they are made, so moving
 * a block also changes what covers what.
 */
#include "minigames/gamestab/MiniGamesScreenPrefab.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "minigames/gamestab/CrossPromoItemPlacer.h"
#include "minigames/gamestab/HeaderBackground.h"
#include "minigames/gamestab/MiniGameItem.h"
#include "minigames/gamestab/MiniGamesScreen.h"
#include "minigames/gamestab/banner/MiniGamesBannerPrefab.h"
#include "ui/header/HeaderOffsetProvider.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/kit/texts/PText.h"
#include "ui/kit/texts/PTextLocalization.h"

namespace UI::Root::ScreensNavigator::Screens::MiniGames {

using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;

namespace {

// Side of the picture plate. The name, trophy and score take their left offsets from it, so a
// change moves them together.
constexpr float kThumb = 210;
constexpr float kHeaderBandHeight = 300;

engine::Image* Plain(const std::string& name, engine::Transform* parent, engine::Color color,
                     std::shared_ptr<engine::Sprite> sprite = nullptr) {
    engine::Image* image = engine::UiFactory::CreateImage(name, parent, color, std::move(sprite));
    // A decoration must not take the pointer: the tile's Button is on Background, and a sibling
    // image lying over it would otherwise catch the press.
    image->SetRaycastTarget(false);
    return image;
}

Kit::Texts::PTextLocalization* LocalizedLabel(const std::string& name, engine::Transform* parent, int size,
                                              engine::Color color, engine::TextAnchor anchor) {
    // The text starts empty; MiniGameItem::Awake fills it by setting a key and a fallback on the
    // localization component returned here.
    engine::Text* text = KitBuilders::Label(name, parent, "", size, color, anchor);
    auto* proxy = text->GetGameObject()->AddComponent<Kit::Texts::PText>();
    proxy->AddText(text);
    return text->GetGameObject()->AddComponent<Kit::Texts::PTextLocalization>();
}

}  // namespace

engine::Prefab MiniGamesScreenPrefab::Tile() {
    return {"MiniGameItem", [](engine::Transform* parent) {
                engine::RectTransform* rect = engine::RectTransform::Create("MiniGameItem", parent);
                rect->SetSizeDelta(kTileSize);
                // The grid's layout group sets its children's heights, so in the column the tile's
                // height comes from this preferred height rather than from the size above.
                rect->GetGameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(kTileSize.y);
                // CreateFromTemplate looks for the item on the root, so it has to sit there. Its
                // refs are set below and MiniGameItem::Awake reads them, so Awake has to run after
                // this function is done.
                auto* item = rect->GetGameObject()->AddComponent<MiniGameItem>();
                engine::Transform* t = rect->GetTransform();

                const auto rounded = engine::UiSprites::RoundedRect(Metrics::CardRadius);
                engine::Image* background = engine::UiFactory::CreateImage("Background", t, Palette::Surface, rounded);
                background->GetRectTransform()->Stretch();
                auto* button = background->GetGameObject()->AddComponent<engine::Button>();
                item->backgroundImage = engine::Ref<engine::Image>(background);
                item->activeBackground = rounded;
                // The same sprite serves both states: what sets a locked tile apart is the
                // overlay, the chains and the padlock plate.
                item->inactiveBackground = rounded;
                item->button = engine::Ref<engine::Button>(button);

                // The picture on a soft plate at the left; a game without one shows its stand-in card there.
                engine::Image* plate = Plain("PicturePlate", t, Palette::BadgeCool, engine::UiSprites::RoundedRect(28));
                KitBuilders::Place(plate->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0},
                                   {kThumb, kThumb});
                engine::Image* thumbnail = Plain("Thumbnail", plate->GetTransform(), Palette::EmojiShown);
                KitBuilders::Place(thumbnail->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                   {kThumb - 30, kThumb - 30});
                // Without this a picture that is not square would be stretched to the 180 by 180
                // box.
                thumbnail->SetPreserveAspect(true);
                item->thumbnailImage = engine::Ref<engine::Image>(thumbnail);
                engine::RectTransform* card = engine::RectTransform::Create("StandInCard", plate->GetTransform());
                card->Stretch();
                engine::Image* joystick = KitBuilders::EmojiImage("Emoji", card->GetTransform(), U'\U0001F3AE', 100);
                // The emoji spans 28 to 128 units down the 210 unit plate and the name below it
                // 132 to 188, so they do not overlap.
                KitBuilders::Place(joystick->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -28}, {100, 100});
                auto* standInName = LocalizedLabel("Name", card->GetTransform(), 26, Palette::Muted,
                                                   engine::TextAnchor::MiddleCenter);
                KitBuilders::Place(standInName->GetComponent<engine::RectTransform>(), {0, 0}, {1, 0}, {0.5f, 0},
                                   {0, 22}, {-16, 56});
                item->standInCard = engine::Ref<engine::GameObject>(card->GetGameObject());
                item->standInName = engine::Ref<Kit::Texts::PTextLocalization>(standInName);
                engine::Image* chains = KitBuilders::EmojiImage("Chains", plate->GetTransform(), U'\U000026D3', 84);
                // Centred near the plate's lower right corner, so it hangs out by 28 units (84 / 2
                // - 14). The plate ends at 230, which puts the chains' edge at 258, short of the
                // name at 270.
                KitBuilders::Place(chains->GetRectTransform(), {1, 0}, {1, 0}, {0.5f, 0.5f}, {-14, 14}, {84, 84});
                chains->SetRaycastTarget(false);
                item->chainsImage = engine::Ref<engine::Image>(chains);

                auto* name = LocalizedLabel("Name", t, Metrics::HeadingSize, Palette::Ink, engine::TextAnchor::MiddleLeft);
                // The anchors span the tile's width, so the negative size is what is left out: 270
                // on the left and 200 on the right. On a tile 1000 wide the name runs from 270 to
                // 800.
                KitBuilders::Place(name->GetComponent<engine::RectTransform>(), {0, 1}, {1, 1}, {0, 1},
                                   {kThumb + 60, -40}, {-(kThumb + 60) - 200, 70});
                item->nameText = engine::Ref<Kit::Texts::PTextLocalization>(name);
                engine::Image* trophy = KitBuilders::EmojiImage("Trophy", t, U'\U0001F3C6', 52);
                KitBuilders::Place(trophy->GetRectTransform(), {0, 0}, {0, 0}, {0, 0}, {kThumb + 60, 50}, {52, 52});
                engine::Text* score = KitBuilders::Label("Score", t, "0", Metrics::BodySize, Palette::CoinGoldDeep,
                                                         engine::TextAnchor::MiddleLeft);
                // Starts 14 units after the trophy, which ends at 270 + 52 = 322, and stops 200
                // short of the right edge as the name does.
                KitBuilders::Place(score->GetRectTransform(), {0, 0}, {1, 0}, {0, 0}, {kThumb + 126, 46},
                                   {-(kThumb + 126) - 200, 60});
                item->scoreText = engine::Ref<engine::Text>(score);

                // Closed: the card dims and a padlock plate names the level that opens it.
                engine::Image* overlay = Plain("Overlay", t, Palette::Backdrop, rounded);
                // Made after the picture, name and score, so it covers them; the padlock plate and
                // the badge come later and stay undimmed.
                overlay->GetRectTransform()->Stretch();
                item->overlay = engine::Ref<engine::GameObject>(overlay->GetGameObject());
                engine::Image* locked = Plain("Locked", t, Palette::Surface, engine::UiSprites::RoundedRect(40));
                // Fits the strip that the name and score leave free: 30 units of margin and 170 of
                // plate make up their 200.
                KitBuilders::Place(locked->GetRectTransform(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {170, 170});
                engine::Image* padlock = KitBuilders::EmojiImage("Padlock", locked->GetTransform(), U'\U0001F512', 80);
                KitBuilders::Place(padlock->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -14}, {80, 80});
                engine::Text* level = KitBuilders::Label("Level", locked->GetTransform(), "", Metrics::HeadingSize,
                                                         Palette::Ink);
                // In the 170 unit plate the padlock spans 14 to 94 units from the top and the
                // level 94 to 158, so a taller text box would run into the padlock.
                KitBuilders::Place(level->GetRectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 12}, {0, 64});
                item->lockedMarker = engine::Ref<engine::GameObject>(locked->GetGameObject());
                item->lockedLevelText = engine::Ref<engine::Text>(level);

                engine::Image* badge = Plain("Multiplier", t, Palette::Accent, engine::UiSprites::RoundedRect(36));
                KitBuilders::Place(badge->GetRectTransform(), {1, 1}, {1, 1}, {1, 1}, {-24, -24}, {140, 76});
                engine::Text* times = KitBuilders::Label("Text", badge->GetTransform(), "x2", Metrics::HeadingSize,
                                                         Palette::OnAccent);
                times->GetRectTransform()->Stretch();
                item->multiplierBackground = engine::Ref<engine::GameObject>(badge->GetGameObject());
                item->multiplierText = engine::Ref<engine::Text>(times);
                return rect->GetGameObject();
            }};
}

engine::Prefab MiniGamesScreenPrefab::Screen() {
    return {"MiniGamesScreen", [](engine::Transform* parent) {
                engine::RectTransform* root = engine::RectTransform::Create("MiniGamesScreen", parent);
                root->Stretch();
                // Opaque, and on under the tab bar's round corners: the pet's scene must not show behind it.
                engine::RectTransform* pageRect = engine::RectTransform::Create("Page", root->GetTransform());
                // A child of the root, not of the safe area, so the page colour also fills the
                // strip the safe area leaves out.
                pageRect->Stretch(0, -Metrics::PanelRadius * 2, 0, 0);
                pageRect->GetGameObject()->AddComponent<engine::Image>()->SetColor(Palette::Page);
                auto* screen = root->GetGameObject()->AddComponent<MiniGamesScreen>();

                engine::RectTransform* safe = engine::RectTransform::Create("SafeArea", root->GetTransform());
                safe->Stretch();
                safe->GetGameObject()->AddComponent<Kit::Layout::SafeAreaView>()->Setup({Kit::Layout::Side::Bottom});
                engine::RectTransform* below = engine::RectTransform::Create("Content", safe->GetTransform());
                below->Stretch();
                // The viewport and the header band are both children of this object, so whatever
                // moves it keeps the band's lower edge on the list's top edge.
                below->GetGameObject()->AddComponent<Components::Header::HeaderOffsetProvider>();

                engine::RectTransform* viewport = engine::RectTransform::Create("Viewport", below->GetTransform());
                viewport->Stretch();
                // Gives the viewport a surface the pointer can hit, so a drag begun in the space
                // between tiles still reaches the ScrollRect.
                viewport->GetGameObject()->AddComponent<engine::Image>()->SetColor(Palette::Blocker);
                // Clips the column to the viewport; without it, tiles scrolled up would be drawn
                // over the header's area.
                viewport->GetGameObject()->AddComponent<engine::RectMask2D>();
                auto* scroll = viewport->GetGameObject()->AddComponent<engine::ScrollRect>();
                scroll->SetHorizontal(false);

                engine::RectTransform* column = engine::RectTransform::Create("Column", viewport->GetTransform());
                // Pinned to the viewport's top edge with the pivot there, so the column grows
                // downward as its height is fitted. The zero width is a delta: the column is as
                // wide as the viewport.
                KitBuilders::Place(column, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
                auto* layout = column->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
                layout->SetPadding({Metrics::Margin, Metrics::Margin, 40, 60});
                layout->SetSpacing(Metrics::Gap * 1.5f);
                layout->SetChildControlWidth(true);
                layout->SetChildControlHeight(true);
                layout->SetChildForceExpandHeight(false);
                // The column's height follows its children, which gives the ScrollRect and
                // HeaderBackground the full content height. With three tiles the grid contributes
                // three tile heights and two gaps.
                column->GetGameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
                    engine::ContentSizeFitter::FitMode::PreferredSize);
                scroll->SetContent(column);

                Game::MiniGames::MiniGamesBannerPrefab::Build(column->GetTransform());
                // The tiles have a parent of their own because SpawnItems destroys each child of
                // scrollContent; with the column in its place the banner would go too.
                engine::RectTransform* grid = engine::RectTransform::Create("Grid", column->GetTransform());
                auto* tiles = grid->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
                tiles->SetSpacing(Metrics::Gap * 1.5f);
                tiles->SetChildControlWidth(true);
                tiles->SetChildControlHeight(true);
                tiles->SetChildForceExpandHeight(false);
                screen->scrollContent = engine::Ref<engine::RectTransform>(grid);
                screen->tileTemplate = Tile();

                auto* placer = root->GetGameObject()->AddComponent<CrossPromoItemPlacer>();
                // The same grid the tiles go into, so whatever is put there is also removed when
                // SpawnItems rebuilds it.
                placer->grid = engine::Ref<engine::RectTransform>(grid);
                placer->screen = engine::Ref<MiniGamesScreen>(screen);

                // Behind the header, from the column's top edge up: it fades in as the list scrolls.
                engine::Image* band = Plain("HeaderBackground", below->GetTransform(), Palette::Surface);
                // A child of the content area rather than of the viewport, whose mask would cut it
                // off: the pivot is at the bottom, so the band's 300 units rise above the list's
                // top edge.
                KitBuilders::Place(band->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {0, kHeaderBandHeight});
                auto* fade = band->GetGameObject()->AddComponent<HeaderBackground>();
                fade->scrollRect = engine::Ref<engine::ScrollRect>(scroll);
                fade->viewport = engine::Ref<engine::RectTransform>(viewport);
                // The column, not the grid, because the banner scrolls too and its height counts
                // toward the distance covered. opacityThreshold keeps its default of 160.
                fade->content = engine::Ref<engine::RectTransform>(column);
                return root->GetGameObject();
            }};
}

}  // namespace UI::Root::ScreensNavigator::Screens::MiniGames
