/*
 * Builds the customization screens and their tiles in code. Each prefab pairs a name with a
 * function that creates the object tree under a given parent, adds the components and fills in
 * their references to one another. The helpers in the unnamed namespace make the parts that
 * several prefabs share, such as the ring of categories, the row, the banner and the pills. A
 * screen with a row does not build tiles: it hands its slider a tile prefab as a template. Parts
 * that belong to one state only, such as badges, pills and the loader, are built inactive and left
 * for the components to show.
 */
#include "customization/screens/CustomizationScreensPrefabs.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "customization/screens/CustomizationCategoryNames.h"
#include "customization/screens/CustomizationChests.h"
#include "customization/screens/CustomizationColorHandle.h"
#include "customization/screens/CustomizationControls.h"
#include "customization/screens/CustomizationItemsScreen.h"
#include "customization/screens/CustomizationScreen.h"
#include "customization/screens/CustomizationSlider.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/kit/texts/PText.h"
#include "ui/kit/texts/PTextLocalization.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

using Game::Services::Customization::CustomizationType;
using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;

namespace {

// The width also serves as both sides of the square chest tile and as the tileWidth given to the
// chest screen's slider, so changing it moves all of them.
constexpr engine::Vector2 kTileSize{250, 310};
// The tile's height plus the padding of 25 above and below it in ScrollingTileRow: 310 + 25 + 25 =
// 360. Change the three together, or the tiles no longer fit the row exactly.
constexpr float kRowHeight = 360;
// Measured to the centres of the buttons, so the ring reaches half a button further out: 400 + 75
// = 475 from its centre.
constexpr float kRingRadius = 400;
constexpr float kButtonSize = 150;
// Where the pet's face sits in the close-up scene.
constexpr float kRingCentreY = -200;
// Over the items' row, the ring is smaller and higher.
constexpr float kItemsRingRadius = 300;
constexpr float kItemsRingCentreY = -180;

// One entry of the ring. The picture is a single code point, so an emoji made of several joined
// ones does not fit here.
struct Category {
    CustomizationType type;
    char32_t emoji;
};
// The ring, clockwise from the top.
constexpr Category kCategories[] = {
    {CustomizationType::Hat, U'\U0001F3A9'},   {CustomizationType::Eyes, U'\U0001F440'},
    {CustomizationType::Brows, U'\U0001F928'}, {CustomizationType::Nose, U'\U0001F443'},
    {CustomizationType::Teeth, U'\U0001F9B7'}, {CustomizationType::Chin, U'\U0001F9D4'},
    {CustomizationType::Body, U'\U0001F3A8'},
};

// An image that takes no touches. Decoration laid over a button has to be made this way, or have
// its raycast target turned off by hand, so that the press reaches the button beneath.
engine::Image* Plain(const std::string& name, engine::Transform* parent, engine::Color color,
                     std::shared_ptr<engine::Sprite> sprite = nullptr) {
    engine::Image* image = engine::UiFactory::CreateImage(name, parent, color, std::move(sprite));
    image->SetRaycastTarget(false);
    return image;
}

// Makes a label whose words come from a localization key. The text starts empty; PText is given
// the label, and PTextLocalization on the same object is given the key. The localization component
// is returned, so callers reach the rectangle or the object through it.
Kit::Texts::PTextLocalization* LocalizedLabel(const std::string& name, engine::Transform* parent,
                                              const std::string& key, int size, engine::Color color) {
    engine::Text* text = KitBuilders::Label(name, parent, "", size, color);
    auto* proxy = text->GetGameObject()->AddComponent<Kit::Texts::PText>();
    proxy->AddText(text);
    auto* localized = text->GetGameObject()->AddComponent<Kit::Texts::PTextLocalization>();
    localized->SetKey(key);
    return localized;
}

Badge* BuildBadge(engine::Transform* parent, float size) {
    // Place takes the lower and upper anchors, the pivot, the offset and the size. Where the two
    // anchors differ on an axis, the size is added to the parent's extent, so 0 fills it and a
    // negative value leaves a margin. This holds for all the calls below.
    engine::Image* dot = Plain("Badge", parent, Palette::Danger, engine::UiSprites::Circle(64));
    // The dot's centre sits a fifth of its size inside the parent's top right corner, so the dot
    // sticks out: at 48 the centre is 9.6 in and the edge 24 - 9.6 = 14.4 beyond the corner.
    KitBuilders::Place(dot->GetRectTransform(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-size * 0.2f, -size * 0.2f},
                       {size, size});
    // The font size is cut to a whole number: 48 * 0.7 = 33.6 gives 33, and 56 gives 39.
    engine::Text* mark = KitBuilders::Label("Mark", dot->GetTransform(), "!", static_cast<int>(size * 0.7f),
                                            Palette::OnAccent);
    mark->GetRectTransform()->Stretch();
    auto* badge = dot->GetGameObject()->AddComponent<Badge>();
    // Hidden until something has to be marked; the caller keeps the returned component to show it.
    dot->GetGameObject()->SetActive(false);
    return badge;
}

// Makes one category's button with its hidden badge. The offset runs from the parent's centre to
// the button's centre, as the anchors and the pivot are all in the middle; BuildRing counts on
// that for its circle.
CustomizationToolButton* BuildToolButton(engine::Transform* parent, const Category& category, engine::Vector2 at) {
    engine::Button* button = KitBuilders::EmojiIconButton(
        "Category" + std::string(CustomizationCategoryNames::Name(category.type)), parent, category.emoji,
        Palette::Surface);
    KitBuilders::Place(button->GetComponent<engine::RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at,
                       {kButtonSize, kButtonSize});
    auto* tool = button->GetGameObject()->AddComponent<CustomizationToolButton>();
    tool->customizationType = category.type;
    tool->badge = engine::Ref<Badge>(BuildBadge(button->GetTransform(), 48));
    return tool;
}

// The ring around the face: every category but the body's, which has its shortcut on the items screen and
// the last place on the tab's ring.
CustomizationRadialButtonGroup* BuildRing(engine::Transform* parent, bool withBody, float radius, float centreY) {
    // The ring's own rectangle is a square of twice the radius, and its centre is the origin of
    // the buttons' offsets. Moving centreY therefore moves the whole ring without touching the
    // angles.
    engine::RectTransform* ring = engine::RectTransform::Create("RadialButtons", parent);
    KitBuilders::Place(ring, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, centreY}, {radius * 2, radius * 2});
    auto* group = ring->GetGameObject()->AddComponent<CustomizationRadialButtonGroup>();
    // Filtered before any angle is worked out, so the circle is divided by the number of buttons
    // really shown and leaving the body out makes no gap.
    std::vector<Category> shown;
    for (const Category& category : kCategories)
        if (withBody || category.type != CustomizationType::Body) shown.push_back(category);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Starts at the top and goes clockwise, as the angle falls while y points up. With seven
        // buttons at radius 400 the first is at (0, 400) and the second, at 90 - 51.4 = 38.6
        // degrees, at about (313, 249). With six at radius 300 the step is 60 degrees and the
        // second is at about (260, 150).
        const float angle = std::numbers::pi_v<float> / 2 -
                            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(shown.size());
        group->customizationToolButtons.emplace_back(
            BuildToolButton(ring->GetTransform(), shown[i], {radius * std::cos(angle), radius * std::sin(angle)}));
    }
    return group;
}

engine::RectTransform* FullScreen(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->Stretch();
    return rect;
}

// A pill at the bottom of a tile holding the view's look; with a button when the view has one.
engine::RectTransform* ViewPill(const std::string& name, engine::Transform* parent, engine::Color color,
                                bool withButton, engine::Button** button) {
    engine::Image* pill = engine::UiFactory::CreateImage(name, parent, color, engine::UiSprites::RoundedRect(36));
    // Leaves 18 free below and at both sides: 250 - 36 = 214 wide. Every pill of a tile gets this
    // same place, so no two should be active at once.
    KitBuilders::Place(pill->GetRectTransform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 18}, {kTileSize.x - 36, 76});
    // A pill without a button lets the press through to what lies under it, which on an item tile
    // is the tile's own button.
    pill->SetRaycastTarget(withButton);
    // The out pointer is written only here; without a button, or with a null pointer, the caller's
    // variable keeps its old value.
    if (withButton && button) *button = pill->GetGameObject()->AddComponent<engine::Button>();
    return pill->GetRectTransform();
}


// The handle to the chests, at the tab's lower right.
void BuildChestHandle(engine::Transform* parent) {
    engine::Image* plate = engine::UiFactory::CreateImage("ChestHandle", parent, Palette::Surface,
                                                          engine::UiSprites::Circle(128));
    // The pivot is in the middle, so half the plate's size is added to the margin: the centre is
    // Margin + 100 from the right and bottom edges, and the plate's rim exactly Margin away.
    KitBuilders::Place(plate->GetRectTransform(), {1, 0}, {1, 0}, {0.5f, 0.5f},
                       {-Metrics::Margin - 100, Metrics::Margin + 100}, {200, 200});
    auto* button = plate->GetGameObject()->AddComponent<engine::Button>();
    engine::Image* shines = Plain("Shines", plate->GetTransform(), Palette::Sparkle, engine::UiSprites::RoundedRect(24));
    KitBuilders::Place(shines->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 150});
    engine::Image* chest = KitBuilders::EmojiImage("Chest", plate->GetTransform(), U'\U0001F381', 130);
    KitBuilders::Place(chest->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {130, 130});
    // This image does not come from Plain, so its touches are turned off by hand; the plate's
    // button underneath has to get them.
    chest->SetRaycastTarget(false);
    // The handle holds all its references itself, so nothing is returned and the screen gets no
    // link to it.
    auto* handle = plate->GetGameObject()->AddComponent<CustomizationChestHandle>();
    handle->chestImage = engine::Ref<engine::Image>(chest);
    handle->shines = engine::Ref<engine::Image>(shines);
    handle->buttonComponent = engine::Ref<engine::Button>(button);
}

// What BuildRow hands back for wiring up a slider. The pointers own nothing; the objects belong to
// the tree under the parent, and this is read only while the prefab is being built.
struct Row {
    engine::Image* panel;
    engine::RectTransform* content;
    engine::HorizontalLayoutGroup* layout;
    engine::ScrollRect* scroll;
};

// A horizontal row of tiles on a panel along the bottom.
Row BuildRow(engine::Transform* parent, float height) {
    engine::Image* panel = engine::UiFactory::CreateImage("Row", parent, Palette::SurfaceTint,
                                                          engine::UiSprites::RoundedRect(Metrics::PanelRadius));
    // Anchored along the whole bottom edge, so the width of 0 means the parent's full width. The
    // height grows upwards from that edge.
    KitBuilders::Place(panel->GetRectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, height});
    engine::RectTransform* viewport = engine::RectTransform::Create("Viewport", panel->GetTransform());
    KitBuilders::Place(viewport, {0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    // The viewport needs a graphic of its own to catch drags that start in the gaps between tiles;
    // the panel behind it is not part of the scroll.
    viewport->GetGameObject()->AddComponent<engine::Image>()->SetColor(Palette::Blocker);
    const auto row = CustomizationScreensPrefabs::ScrollingTileRow(viewport, Metrics::Gap);
    return {panel, row.content, row.layout, row.scroll};
}

// Over the row: the way to the level that unlocks a level item.
CustomizationRoadmapBanner* BuildBanner(engine::Transform* parent) {
    engine::Image* banner = engine::UiFactory::CreateImage("RoadmapBanner", parent, Palette::Surface,
                                                           engine::UiSprites::RoundedRect(Metrics::CardRadius));
    // Stands 30 above the row, at 360 + 30 = 390 from the parent's bottom. That holds only if the
    // banner and the row share a parent, as they do on both screens that use them.
    KitBuilders::Place(banner->GetRectTransform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, kRowHeight + 30}, {760, 130});
    auto* caption = LocalizedLabel("Caption", banner->GetTransform(), "customization.banner.level", Metrics::BodySize,
                                   Palette::Ink);
    // The pivot is at the left, so the 300 taken off the width all goes from the right end, where
    // the number and the button stand: 760 - 300 = 460 is left for the caption.
    KitBuilders::Place(caption->GetComponent<engine::RectTransform>(), {0, 0}, {1, 1}, {0, 0.5f}, {Metrics::Gap, 0},
                       {-300, 0});
    engine::Text* levelNumber = KitBuilders::Label("Level", banner->GetTransform(), "0", Metrics::HeadingSize,
                                                   Palette::AccentDeep);
    // Ends 180 from the right edge, which leaves room for the button of 110 and its gap. The 0 is
    // a placeholder until the component sets the level.
    KitBuilders::Place(levelNumber->GetRectTransform(), {1, 0}, {1, 1}, {1, 0.5f}, {-180, 0}, {100, 0});
    engine::Button* go = KitBuilders::EmojiIconButton("GoToLevelMap", banner->GetTransform(), U'\U0001F5FA',
                                                      Palette::Accent);
    KitBuilders::Place(go->GetComponent<engine::RectTransform>(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-Metrics::Gap, 0},
                       {110, 110});
    auto* roadmap = banner->GetGameObject()->AddComponent<CustomizationRoadmapBanner>();
    roadmap->goToRoadmapButton = engine::Ref<engine::Button>(go);
    roadmap->levelNumber = engine::Ref<engine::Text>(levelNumber);
    return roadmap;
}

}  // namespace

engine::Prefab CustomizationScreensPrefabs::Screen() {
    return {"CustomizationScreen", [](engine::Transform* parent) {
                engine::RectTransform* rect = FullScreen("CustomizationScreen", parent);
                auto* screen = rect->GetGameObject()->AddComponent<CustomizationScreen>();
                // The face shows through: nothing here is drawn but the ring and its marks.
                engine::Image* pointers = Plain("Pointers", rect->GetTransform(), Palette::Glint,
                                                engine::UiSprites::Circle(256));
                KitBuilders::Place(pointers->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, kRingCentreY},
                                   {kRingRadius * 2 - kButtonSize, kRingRadius * 2 - kButtonSize});
                screen->pointersImage = engine::Ref<engine::Image>(pointers);
                // The tab's ring includes the body, which makes seven buttons here.
                screen->radialButtonGroup =
                    engine::Ref<CustomizationRadialButtonGroup>(BuildRing(rect->GetTransform(), true, kRingRadius, kRingCentreY));
                engine::Image* loader = KitBuilders::EmojiImage("Loader", rect->GetTransform(), U'\U000023F3', 120);
                KitBuilders::Place(loader->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, kRingCentreY},
                                   {120, 120});
                // The loader waits, hidden, at the ring's centre. The screen gets the object
                // rather than the image, so it can switch the whole thing on and off.
                loader->GetGameObject()->SetActive(false);
                screen->loaderUI = engine::Ref<engine::GameObject>(loader->GetGameObject());
                BuildChestHandle(rect->GetTransform());
                return rect->GetGameObject();
            }};
}

engine::Prefab CustomizationScreensPrefabs::Tile() {
    return {"CustomizationSliderItem", [](engine::Transform* parent) {
                engine::RectTransform* rect = engine::RectTransform::Create("CustomizationSliderItem", parent);
                rect->SetSizeDelta(kTileSize);
                // The row's layout group controls its children's size and reads it from this
                // element. The size set just above serves where no layout group is in charge.
                auto* element = rect->GetGameObject()->AddComponent<engine::LayoutElement>();
                element->SetPreferredWidth(kTileSize.x);
                element->SetPreferredHeight(kTileSize.y);
                auto* item = rect->GetGameObject()->AddComponent<CustomizationSliderItem>();
                engine::Transform* t = rect->GetTransform();

                engine::Image* background = engine::UiFactory::CreateImage(
                    "Background", t, Palette::Surface, engine::UiSprites::RoundedRect(Metrics::CardRadius));
                background->GetRectTransform()->Stretch();
                // The button sits on the background, not on the root. The picture, the overlay and
                // the pills are its siblings laid over it, so any of them that takes touches hides
                // this button there.
                item->itemButton = engine::Ref<engine::Button>(background->GetGameObject()->AddComponent<engine::Button>());
                // Gathers what changes with the item's state: the two background colours, the
                // overlay and the five pills. The item reaches them through this one component.
                auto* handler = rect->GetGameObject()->AddComponent<CustomizationSliderViewHandler>();
                handler->itemBackgroundImage = engine::Ref<engine::Image>(background);
                handler->backgroundActive = Palette::Surface;
                handler->backgroundSelected = Palette::TabPlate;
                item->viewHandler = engine::Ref<CustomizationSliderViewHandler>(handler);

                engine::Image* picture = Plain("ItemImage", t, Palette::EmojiHidden);
                KitBuilders::Place(picture->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -24}, {170, 170});
                // Pictures that are not square are fitted inside the 170 box instead of being
                // stretched to it.
                picture->SetPreserveAspect(true);
                item->itemImage = engine::Ref<engine::Image>(picture);
                auto* none = LocalizedLabel("DefaultText", t, "customization.tile.none", Metrics::HeadingSize,
                                            Palette::Muted);
                // Covers the same spot as the picture: the text runs from 60 to 160 below the top
                // and the picture from 24 to 194, so only one of the two should be visible at a
                // time.
                KitBuilders::Place(none->GetComponent<engine::RectTransform>(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -60},
                                   {0, 100});
                item->itemDefaultText = engine::Ref<engine::GameObject>(none->GetGameObject());

                // Dims the background and the picture when shown. It takes no touches, so a dimmed
                // tile can still be pressed.
                engine::Image* overlay = Plain("Overlay", t, Palette::Backdrop,
                                               engine::UiSprites::RoundedRect(Metrics::CardRadius));
                overlay->GetRectTransform()->Stretch();
                overlay->GetGameObject()->SetActive(false);
                handler->itemOverlay = engine::Ref<engine::GameObject>(overlay->GetGameObject());

                // One variable serves all the pills with a button. Each ViewPill call that makes
                // one overwrites it, so it has to be stored in its view before the next pill is
                // built.
                engine::Button* button = nullptr;
                engine::RectTransform* selected = ViewPill("SelectedView", t, Palette::Fill, false, nullptr);
                engine::Image* tick = KitBuilders::EmojiImage("Tick", selected->GetTransform(), U'\U00002705', 56);
                tick->GetRectTransform()->SetSizeDelta({56, 56});
                // This pill only shows a state: its view gets no button, and a press on it goes to
                // the tile.
                handler->selectedView = engine::Ref<CustomizationSliderSelectedView>(
                    selected->GetGameObject()->AddComponent<CustomizationSliderSelectedView>());

                engine::RectTransform* select = ViewPill("SelectView", t, Palette::Accent, true, &button);
                auto* wear = LocalizedLabel("Text", select->GetTransform(), "customization.tile.select",
                                            Metrics::CaptionSize, Palette::OnAccent);
                wear->GetComponent<engine::RectTransform>()->Stretch();
                auto* selectView = select->GetGameObject()->AddComponent<CustomizationSliderSelectView>();
                selectView->button = engine::Ref<engine::Button>(button);
                handler->selectView = engine::Ref<CustomizationSliderSelectView>(selectView);

                engine::RectTransform* coin = ViewPill("CoinView", t, Palette::CoinGold, true, &button);
                engine::Image* coinIcon = KitBuilders::EmojiImage("Coin", coin->GetTransform(), U'\U0001FA99', 48);
                KitBuilders::Place(coinIcon->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {22, 0}, {48, 48});
                engine::Text* price = KitBuilders::Label("Price", coin->GetTransform(), "0", Metrics::BodySize,
                                                         Palette::Ink);
                // The box is 60 narrower than the pill and moved 30 to the right, which takes the
                // whole 60 off the left, where the coin is: it spans 60 to 214 of a pill 214 wide.
                KitBuilders::Place(price->GetRectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-60, 0});
                auto* coinView = coin->GetGameObject()->AddComponent<CustomizationSliderCoinView>();
                coinView->button = engine::Ref<engine::Button>(button);
                coinView->priceText = engine::Ref<engine::Text>(price);
                handler->coinView = engine::Ref<CustomizationSliderCoinView>(coinView);

                engine::RectTransform* ad = ViewPill("AdView", t, Palette::Accent, true, &button);
                engine::Image* video = KitBuilders::EmojiImage("Video", ad->GetTransform(), U'\U0001F4FA', 56);
                video->GetRectTransform()->SetSizeDelta({56, 56});
                auto* adView = ad->GetGameObject()->AddComponent<CustomizationSliderAdView>();
                adView->button = engine::Ref<engine::Button>(button);
                handler->adView = engine::Ref<CustomizationSliderAdView>(adView);

                // No button here either: a locked item is pressed through the tile itself. The
                // number uses the same box as the price, with the padlock in the coin's place.
                engine::RectTransform* lock = ViewPill("LockView", t, Palette::Track, false, nullptr);
                engine::Image* padlock = KitBuilders::EmojiImage("Padlock", lock->GetTransform(), U'\U0001F512', 48);
                KitBuilders::Place(padlock->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {22, 0}, {48, 48});
                engine::Text* level = KitBuilders::Label("Level", lock->GetTransform(), "0", Metrics::BodySize,
                                                         Palette::Ink);
                KitBuilders::Place(level->GetRectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-60, 0});
                auto* lockView = lock->GetGameObject()->AddComponent<CustomizationSliderLockView>();
                lockView->levelRequired = engine::Ref<engine::Text>(level);
                handler->lockView = engine::Ref<CustomizationSliderLockView>(lockView);
                // All the pills lie on the same spot, so they start hidden and the one that fits
                // the item's state has to be switched on.
                for (engine::RectTransform* view : {selected, select, coin, ad, lock}) view->GetGameObject()->SetActive(false);

                // Attached to the tile's root rather than to the background, and built after the
                // overlay. It is a little larger than the 48 used on the category buttons.
                item->badge = engine::Ref<Badge>(BuildBadge(t, 56));
                return rect->GetGameObject();
            }};
}

engine::Prefab CustomizationScreensPrefabs::ItemsScreen() {
    return {"CustomizationItemsScreen", [](engine::Transform* parent) {
                engine::RectTransform* rect = FullScreen("CustomizationItemsScreen", parent);
                auto* screen = rect->GetGameObject()->AddComponent<CustomizationItemsScreen>();
                // The contents hang from this inner rectangle, which makes room for the safe area
                // at the bottom only; the screen's root still covers everything.
                engine::RectTransform* safe = FullScreen("SafeArea", rect->GetTransform());
                safe->GetGameObject()->AddComponent<Kit::Layout::SafeAreaView>()->Setup({Kit::Layout::Side::Bottom});

                // The body is left out, so six buttons stand 60 degrees apart. It has its own
                // button below.
                screen->radialButtonGroup =
                    engine::Ref<CustomizationRadialButtonGroup>(BuildRing(safe->GetTransform(), false, kItemsRingRadius, kItemsRingCentreY));

                // The shortcut to the body colours, under the header at the left.
                engine::Button* colour = KitBuilders::EmojiIconButton("ColorHandle", safe->GetTransform(),
                                                                      U'\U0001F3A8', Palette::Surface);
                // Anchored to the top left corner but placed by its centre, so half the button is
                // added to the margin and its left rim lies exactly Margin from the edge.
                KitBuilders::Place(colour->GetComponent<engine::RectTransform>(), {0, 1}, {0, 1}, {0.5f, 0.5f},
                                   {Metrics::Margin + kButtonSize / 2, -330}, {kButtonSize, kButtonSize});
                // Set up by hand as the ring's buttons are, but not added to the group's list. The
                // screen reaches this button only through colorHandle.
                auto* tool = colour->GetGameObject()->AddComponent<CustomizationToolButton>();
                tool->customizationType = CustomizationType::Body;
                tool->badge = engine::Ref<Badge>(BuildBadge(colour->GetTransform(), 48));
                // Shows a body colour over the button, 150 - 50 = 100 across, which leaves a rim
                // of 25 around it. Being plain, it lets the press through.
                engine::Image* body = Plain("Color", colour->GetTransform(), Palette::EmojiHidden);
                KitBuilders::Place(body->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                   {kButtonSize - 50, kButtonSize - 50});
                auto* handle = colour->GetGameObject()->AddComponent<CustomizationColorHandle>();
                handle->colorImage = engine::Ref<engine::Image>(body);
                handle->toolButton = engine::Ref<CustomizationToolButton>(tool);
                screen->colorHandle = engine::Ref<CustomizationColorHandle>(handle);

                // The row and the banner both hang from the safe area, so the banner's height is
                // counted from the row's bottom edge and both move together with the inset.
                const Row row = BuildRow(safe->GetTransform(), kRowHeight);
                CustomizationRoadmapBanner* roadmap = BuildBanner(safe->GetTransform());
                auto* slider = row.panel->GetGameObject()->AddComponent<CustomizationSlider>();
                // This stores the recipe for a tile, not a tile; the row holds none when the
                // screen has just been built.
                slider->itemTemplate = Tile();
                slider->scrollItemsContainer = engine::Ref<engine::RectTransform>(row.content);
                slider->scrollRect = engine::Ref<engine::ScrollRect>(row.scroll);
                slider->customizationRoadmapBanner = engine::Ref<CustomizationRoadmapBanner>(roadmap);
                screen->customizationSlider = engine::Ref<CustomizationSlider>(slider);
                return rect->GetGameObject();
            }};
}

engine::Prefab CustomizationScreensPrefabs::ChestTile() {
    return {"CustomizationChestSliderItem", [](engine::Transform* parent) {
                engine::RectTransform* rect = engine::RectTransform::Create("CustomizationChestSliderItem", parent);
                // The width is used for both sides on purpose: this tile has no pill below the
                // picture, so it is a square of 250. That is 60 less than the 310 the row has
                // between its paddings.
                rect->SetSizeDelta({kTileSize.x, kTileSize.x});
                auto* element = rect->GetGameObject()->AddComponent<engine::LayoutElement>();
                element->SetPreferredWidth(kTileSize.x);
                element->SetPreferredHeight(kTileSize.x);
                auto* tile = rect->GetGameObject()->AddComponent<CustomizationChestSliderItem>();
                engine::Image* background = engine::UiFactory::CreateImage(
                    "Background", rect->GetTransform(), Palette::Surface, engine::UiSprites::RoundedRect(Metrics::CardRadius));
                background->GetRectTransform()->Stretch();
                // As on the item tile, the button is on the background and the picture above it
                // takes no touches, so the whole tile can be pressed.
                tile->itemButton = engine::Ref<engine::Button>(background->GetGameObject()->AddComponent<engine::Button>());
                engine::Image* picture = Plain("ItemImage", rect->GetTransform(), Palette::EmojiHidden);
                KitBuilders::Place(picture->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                   {170, 170});
                picture->SetPreserveAspect(true);
                tile->itemImage = engine::Ref<engine::Image>(picture);
                return rect->GetGameObject();
            }};
}

engine::Prefab CustomizationScreensPrefabs::SetTile() {
    return {"CustomizationChestScreenSliderItem", [](engine::Transform* parent) {
                engine::RectTransform* rect = engine::RectTransform::Create("CustomizationChestScreenSliderItem", parent);
                rect->SetSizeDelta(kTileSize);
                auto* element = rect->GetGameObject()->AddComponent<engine::LayoutElement>();
                element->SetPreferredWidth(kTileSize.x);
                element->SetPreferredHeight(kTileSize.y);
                auto* tile = rect->GetGameObject()->AddComponent<CustomizationChestScreenSliderItem>();
                engine::Transform* t = rect->GetTransform();
                // Unlike the other tiles, this one has a plain background without a button: only
                // the pill at the bottom reacts to a press.
                engine::Image* background = Plain("Background", t, Palette::TabPlate,
                                                  engine::UiSprites::RoundedRect(Metrics::CardRadius));
                background->GetRectTransform()->Stretch();
                engine::Image* shines = Plain("Shines", t, Palette::Sparkle, engine::UiSprites::RoundedRect(24));
                KitBuilders::Place(shines->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -120}, {150, 150});
                tile->shines = engine::Ref<engine::Image>(shines);
                // The big and the small picture share the upper part of the tile: the big one
                // spans 45 to 235 below the top, the small one 35 to 165. Both are built active,
                // and the component gets a reference to each.
                engine::Image* big = Plain("ChestBig", t, Palette::EmojiHidden);
                KitBuilders::Place(big->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -140}, {190, 190});
                big->SetPreserveAspect(true);
                tile->chestImageBig = engine::Ref<engine::Image>(big);
                engine::Image* small = Plain("ChestSmall", t, Palette::EmojiHidden);
                KitBuilders::Place(small->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -100}, {130, 130});
                small->SetPreserveAspect(true);
                tile->chestImageSmall = engine::Ref<engine::Image>(small);
                engine::Button* button = nullptr;
                // The tile's only button. It is stored straight in the tile, as there is no
                // separate view component for this pill.
                engine::RectTransform* select = ViewPill("SelectButton", t, Palette::Accent, true, &button);
                auto* wear = LocalizedLabel("Text", select->GetTransform(), "customization.set.select",
                                            Metrics::CaptionSize, Palette::OnAccent);
                wear->GetComponent<engine::RectTransform>()->Stretch();
                tile->selectButton = engine::Ref<engine::Button>(button);
                return rect->GetGameObject();
            }};
}

engine::Prefab CustomizationScreensPrefabs::ChestsSliderScreen() {
    return {"CustomizationChestsSliderScreen", [](engine::Transform* parent) {
                engine::RectTransform* rect = FullScreen("CustomizationChestsSliderScreen", parent);
                auto* screen = rect->GetGameObject()->AddComponent<CustomizationChestsSliderScreen>();
                engine::RectTransform* safe = FullScreen("SafeArea", rect->GetTransform());
                safe->GetGameObject()->AddComponent<Kit::Layout::SafeAreaView>()->Setup({Kit::Layout::Side::Bottom});
                // The table hangs from the top of its area and slides down out of it.
                engine::RectTransform* area = engine::RectTransform::Create("TableArea", safe->GetTransform());
                // Taller than the row by 55, the gap kept above the table: 360 + 55 = 415.
                KitBuilders::Place(area, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kRowHeight + 55});
                engine::RectTransform* table = engine::RectTransform::Create("Table", area->GetTransform());
                // Hung 55 below the area's top, the table ends at 55 + 360 = 415, exactly on the
                // area's bottom edge. If one 55 changes, the other must follow, or the resting
                // table floats or sinks.
                KitBuilders::Place(table, {0, 1}, {1, 1}, {0.5f, 1}, {0, -55}, {0, kRowHeight});
                // The group is on the table, above the row in the tree, so one alpha value fades
                // the panel and all its tiles together.
                auto* group = table->GetGameObject()->AddComponent<engine::CanvasGroup>();
                const Row row = BuildRow(table->GetTransform(), kRowHeight);
                auto* slider = row.panel->GetGameObject()->AddComponent<CustomizationChestsSlider>();
                slider->itemTemplate = ChestTile();
                slider->scrollItemsContainer = engine::Ref<engine::RectTransform>(row.content);
                slider->scrollRect = engine::Ref<engine::ScrollRect>(row.scroll);
                // The screen gets the outer table to move and fade, while the slider on the panel
                // inside handles the tiles; sliding the table does not disturb the scroll
                // position.
                screen->tableRectTransform = engine::Ref<engine::RectTransform>(table);
                screen->tableCanvasGroup = engine::Ref<engine::CanvasGroup>(group);
                screen->customizationChestsSlider = engine::Ref<CustomizationChestsSlider>(slider);
                return rect->GetGameObject();
            }};
}

engine::Prefab CustomizationScreensPrefabs::ChestScreen() {
    return {"CustomizationChestScreen", [](engine::Transform* parent) {
                engine::RectTransform* rect = FullScreen("CustomizationChestScreen", parent);
                auto* screen = rect->GetGameObject()->AddComponent<CustomizationChestScreen>();
                engine::RectTransform* safe = FullScreen("SafeArea", rect->GetTransform());
                safe->GetGameObject()->AddComponent<Kit::Layout::SafeAreaView>()->Setup({Kit::Layout::Side::Bottom});
                engine::Button* left = KitBuilders::EmojiIconButton("LeftArrow", safe->GetTransform(), U'\U000025C0',
                                                                    Palette::Surface);
                // The arrows mirror each other: each centre is Margin + 75 from its side, so each
                // rim is Margin away. There is no ring here, but they use the height of the items
                // screen's ring centre.
                KitBuilders::Place(left->GetComponent<engine::RectTransform>(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f},
                                   {Metrics::Margin + kButtonSize / 2, kItemsRingCentreY}, {kButtonSize, kButtonSize});
                engine::Button* right = KitBuilders::EmojiIconButton("RightArrow", safe->GetTransform(), U'\U000025B6',
                                                                     Palette::Surface);
                KitBuilders::Place(right->GetComponent<engine::RectTransform>(), {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f},
                                   {-Metrics::Margin - kButtonSize / 2, kItemsRingCentreY}, {kButtonSize, kButtonSize});
                const Row row = BuildRow(safe->GetTransform(), kRowHeight);
                CustomizationRoadmapBanner* roadmap = BuildBanner(safe->GetTransform());
                auto* slider = row.panel->GetGameObject()->AddComponent<CustomizationChestScreenSlider>();
                // The row mixes two kinds of tile: one for the chest as a set and the ordinary
                // ones for its items. Both are kTileSize wide, so the single tileWidth below is
                // right for either.
                slider->chestItemTemplate = SetTile();
                slider->itemTemplate = Tile();
                slider->tileWidth = kTileSize.x;
                slider->scrollItemsContainer = engine::Ref<engine::RectTransform>(row.content);
                // Only this slider is also given the layout group, next to the content and the
                // scroll.
                slider->scrollItemsContainerLayoutGroup = engine::Ref<engine::HorizontalLayoutGroup>(row.layout);
                slider->scrollRect = engine::Ref<engine::ScrollRect>(row.scroll);
                slider->customizationRoadmapBanner = engine::Ref<CustomizationRoadmapBanner>(roadmap);
                screen->chestScreenSlider = engine::Ref<CustomizationChestScreenSlider>(slider);
                screen->rightArrowButton = engine::Ref<engine::Button>(right);
                screen->leftArrowButton = engine::Ref<engine::Button>(left);
                return rect->GetGameObject();
            }};
}

CustomizationScreensPrefabs::TileRow CustomizationScreensPrefabs::ScrollingTileRow(engine::RectTransform* viewport,
                                                                                  float sidePadding) {
    // The components go onto the caller's own rectangle, so pass a fresh viewport and call this
    // once for it. A graphic to catch drags is not added here; BuildRow adds one itself.
    viewport->GetGameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = viewport->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    engine::RectTransform* content = engine::RectTransform::Create("Content", viewport->GetTransform());
    // Tied to the viewport's left edge at full height, with no width yet. The pivot is at the left
    // too, so the content grows to the right as tiles come and the first one stays in place.
    KitBuilders::Place(content, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    auto* layout = content->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // The order is left, right, top, bottom. The 25 above and below is what kRowHeight allows for
    // around a tile.
    layout->SetPadding({sidePadding, sidePadding, 25, 25});
    layout->SetSpacing(Metrics::Gap);
    // The group sizes the tiles from their preferred sizes, so a tile needs a LayoutElement. With
    // expansion off, a few tiles keep their width and stay together instead of being spread over
    // the content.
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    // Sets the content's width from the tiles: three of 250 give 750, plus two spacings and both
    // side paddings. An empty row is as wide as its paddings. The height is left to the anchors.
    content->GetGameObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);
    return {content, layout, scroll};
}

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
