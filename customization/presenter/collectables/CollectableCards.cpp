/*
 * Builds the reward cards' UI hierarchies in code and wires their parts into each card's
 * component. BuildCard makes what the kinds share and hands back the root, face and plate;
 * Template wraps that as it is, StockTemplate adds a marker and a trail, and Customization and
 * MiniGame hang their own parts on it. Each public method returns a prefab whose lambda does the
 * building when it is called, so until then no object exists. Siblings draw in order, so the order
 * of creation decides what covers what.
 */
#include "customization/presenter/collectables/CollectableCards.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "customization/presenter/collectables/CustomizationCollectableSlider.h"
#include "customization/presenter/collectables/ExplodableButton.h"
#include "customization/screens/CustomizationChests.h"
#include "customization/screens/CustomizationScreensPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiParticles.h"
#include "ui/kit/style/KitArt.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/kit/texts/PText.h"
#include "ui/kit/texts/PTextLocalization.h"
#include "ui/screens/melting/Shine.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {
namespace {

using engine::RectTransform;
using engine::Vector2;
using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;

// Taken from the header's constants, so the sizes published there and the layout here can't drift
// apart.
constexpr Vector2 kCardSize = CollectableCards::CardSize;
constexpr float kHero = CollectableCards::HeroSize;
constexpr float kMarker = 200;
// Leaves 60 beyond the margin on either side. The item card has the same width, so its buttons use
// this too.
constexpr float kCardButtonWidth = kCardSize.x - 2 * Metrics::Margin - 120;
// The reward item's card sits low: a chest's card rises by two world units once its row is in.
constexpr float kItemCardY = -260;
// As wide as the other cards, because CardText and kCardButtonWidth count on kCardSize.x; 120
// shorter than them.
constexpr Vector2 kItemCardSize{kCardSize.x, 900};
// Shared by both kinds of row tile, the row's height and the slider's tileWidth; change it here
// and they stay in step.
constexpr Vector2 kRowTile{170, 210};
// These need char32_t: a code point such as 0x1FA99 doesn't fit in 16 bits.
constexpr char32_t kCoin = U'\U0001FA99';
constexpr char32_t kStar = U'\U00002B50';
constexpr char32_t kPlant = U'\U0001FAB4';
constexpr char32_t kGift = U'\U0001F381';
constexpr char32_t kGamepad = U'\U0001F3AE';
constexpr char32_t kHat = U'\U0001F452';
constexpr char32_t kApple = U'\U0001F34E';
constexpr char32_t kBasket = U'\U0001F9FA';
constexpr char32_t kSoap = U'\U0001F9FC';
constexpr char32_t kBath = U'\U0001F6C1';
constexpr char32_t kJelly = U'\U0001F36E';
constexpr char32_t kIce = U'\U0001F9CA';
constexpr char32_t kLock = U'\U0001F512';
constexpr char32_t kTick = U'\U00002705';

// Pins a rect to one anchor point with its pivot in the middle, so position runs from the anchor
// to the rect's centre. With anchor {0.5, 1}, position {0, 20} and height 340, the rect reaches
// 190 above its parent's top edge and 150 below it.
RectTransform* Centred(RectTransform* rect, Vector2 anchor, Vector2 position, Vector2 size) {
    return KitBuilders::Place(rect, anchor, anchor, {0.5f, 0.5f}, position, size);
}

// Puts the text under a localization key. The returned component is what a card keeps when its
// title's key or tokens change later, through SetTitle and SetTitleToken.
Kit::Texts::PTextLocalization* Localized(engine::Text* text, const std::string& key) {
    auto* proxy = text->GetGameObject()->AddComponent<Kit::Texts::PText>();
    proxy->AddText(text);
    auto* localized = text->GetGameObject()->AddComponent<Kit::Texts::PTextLocalization>();
    localized->SetKey(key);
    return localized;
}

// A wrapped, localized line, centred y from the top edge of its parent; y is negative to go down.
// The width comes from the standard card and not from the parent, so a caller with a narrower
// parent has to resize the rect afterwards, as RowSetTile does.
Kit::Texts::PTextLocalization* CardText(const char* name, engine::Transform* card, const std::string& key, int size,
                                        engine::Color color, float y, float height) {
    // Created empty, since its words come from the key set below.
    engine::Text* label = KitBuilders::Label(name, card, "", size, color);
    label->SetRaycastTarget(false);
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    Centred(label->GetRectTransform(), {0.5f, 1}, {0, y}, {kCardSize.x - 2 * Metrics::Margin, height});
    return Localized(label, key);
}

// Filled by position in the factories below, so a new field belongs at the end or every
// initializer shifts. The prefab lambdas keep a copy of this struct, and with it the bare
// pointers: pass string literals, not the c_str() of a temporary.
struct CardLook {
    char32_t emoji;
    engine::Color plate;
    const char* heading;  // localization keys
    const char* title;
    const char* caption;
    engine::Color titleColor;
    // Title at one and a half times the usual size, for the cards whose title is the amount won.
    bool largeTitle;
};

// The parts a card's component is wired to.
struct CardParts {
    // What the prefab returns and where the card's component sits: the full-screen root if the
    // card has one, else the card itself.
    engine::GameObject* root = nullptr;
    // Parent for whatever belongs on the card's surface; it fades with the card.
    engine::Transform* face = nullptr;
    // The round plate, for parts that must lie over the picture.
    engine::Transform* plate = nullptr;
};

// A card whose parts move on their own (the glow, a box outside the fading card) has a full-screen root of
// its own: the card is then its "Card" child, at cardY, and the glow a sibling behind it.
struct CardPlace {
    // Leave false when every part may fade and move together with the card.
    bool ownRoot = false;
    // Offset of the card's centre from the middle of its host. At the default size of 1020 the
    // card runs from 470 above the middle to 550 below.
    float cardY = -40;
    Vector2 size = kCardSize;
};

// The text argument is the label's first wording; the key then takes charge of it. Position is
// that of the button's centre, measured from the anchor.
engine::Button* CardButton(const std::string& name, engine::Transform* parent, const std::string& key,
                           const std::string& text, Vector2 anchor, Vector2 position, float width) {
    engine::Button* button = KitBuilders::PrimaryButton(name, parent, text);
    Centred(button->GetGameObject()->GetComponent<RectTransform>(), anchor, position, {width, Metrics::ButtonHeight});
    // A button built without a text child is left as it is, with no key.
    if (auto* label = button->GetGameObject()->GetComponentInChildren<engine::Text>()) Localized(label, key);
    return button;
}

// Builds the common card and sets the card argument to the new component, whose type also picks T.
// The component is added early and its fields are filled in afterwards, here and by the caller.
// CollectableObject::Awake reads _collect and _collectableImage, so both have to be in place by
// the time it runs.
template <class T>
CardParts BuildCard(T*& card, engine::Transform* parent, const std::string& name, const CardLook& look,
                    CardPlace place = {}) {
    CardParts parts;
    engine::Transform* host = parent;
    // The component goes on the outer root here, so hiding the card's object takes the glow and
    // the box with it.
    if (place.ownRoot) {
        RectTransform* root = RectTransform::Create(name, parent);
        root->Stretch();
        host = root->GetTransform();
        parts.root = root->GetGameObject();
        card = parts.root->AddComponent<T>();
    }
    // With a root of its own, the name is already used there, so the card becomes the "Card"
    // child.
    RectTransform* popup = Centred(RectTransform::Create(place.ownRoot ? "Card" : name, host), {0.5f, 0.5f},
                                   {0, place.cardY}, place.size);
    if (!place.ownRoot) {
        parts.root = popup->GetGameObject();
        card = parts.root->AddComponent<T>();
    }
    // On the card and not on the root: PlayAppearAnimation fades this group, and the parts beside
    // the card must keep their own opacity.
    card->_containerCanvasGroup = popup->GetGameObject()->AddComponent<engine::CanvasGroup>();

    // Both branches put the glow at the plate's centre, 20 above the card's top edge. Beside the
    // card that has to be worked out from the host's middle: for the item card, -260 + 900 / 2 +
    // 20 = 210. Inside the card it is simply 20 from the top anchor.
    RectTransform* shineAt =
        place.ownRoot ? Centred(RectTransform::Create("MagicCircle", host), {0.5f, 0.5f},
                                {0, place.cardY + place.size.y / 2 + 20}, {kHero, kHero})
                      : Centred(RectTransform::Create("MagicCircle", popup->GetTransform()), {0.5f, 1}, {0, 20},
                                {kHero, kHero});
    // The card was created first, so without this the glow would draw over it. Inside the card no
    // such move is needed, as the shadow and the face are added after the glow.
    if (place.ownRoot) shineAt->GetTransform()->SetAsFirstSibling();
    UI::Screens::Melting::Shine::Create(shineAt->GetTransform(), 720)->GetGameObject()->SetActive(true);
    card->_magicCircle = shineAt->GetGameObject();

    // Reaches 12 beyond the card on every side, then drops by ShadowDrop. It comes before the
    // face, which has to cover it.
    engine::Image* shadow = engine::UiFactory::CreateImage("Shadow", popup->GetTransform(), Palette::Shadow,
                                                           engine::UiSprites::RoundedRect(Metrics::PanelRadius));
    shadow->SetRaycastTarget(false);
    Centred(shadow->GetRectTransform(), {0.5f, 0.5f}, {0, -Metrics::ShadowDrop}, place.size + Vector2(24, 24));
    // Everything added from here on hangs under the face, and so draws above it.
    engine::Image* face = engine::UiFactory::CreateImage("Face", popup->GetTransform(), Palette::Surface,
                                                         engine::UiSprites::RoundedRect(Metrics::PanelRadius));
    face->GetRectTransform()->Stretch();
    parts.face = face->GetTransform();

    // Centred 20 above the card's top edge, the plate sticks out 190 over the card and hangs 150
    // into it. The texts below have to start under that.
    engine::Image* plate = engine::UiFactory::CreateImage("Hero", parts.face, look.plate,
                                                          engine::UiSprites::Circle(static_cast<int>(kHero)));
    plate->SetRaycastTarget(false);
    Centred(plate->GetRectTransform(), {0.5f, 1}, {0, 20}, {kHero, kHero});
    parts.plate = plate->GetTransform();
    // The factor keeps the square picture inside the round plate: its side is 340 * 0.62, about
    // 211, and its diagonal about 298, less than the plate's 340.
    card->_collectableImage = KitBuilders::EmojiImage("Picture", parts.plate, look.emoji, kHero * 0.62f);

    // Comes to -210, which is 60 below the plate's lower edge at -150. The heading is then centred
    // at -240, the title at -360 and the caption at -490; the caption ends at -545, and that is
    // where free space on the face begins.
    const float top = -kHero / 2 - 40;
    CardText("Heading", parts.face, look.heading, Metrics::HeadingSize, Palette::Muted, top - 30, 70);
    // Kept by the card, because SetTitle and SetTitleToken reach the title through this field.
    card->_collectableLocalizedText =
        CardText("Title", parts.face, look.title,
                 look.largeTitle ? static_cast<int>(Metrics::TitleSize * 1.5f) : Metrics::TitleSize, look.titleColor,
                 top - 150, 160);
    CardText("Caption", parts.face, look.caption, Metrics::BodySize, Palette::Muted, top - 280, 110);

    // Measured from the bottom edge, so it follows the card's height: 870 below the top on a
    // standard card, 750 on the item card.
    card->_collect = CardButton("CollectButton", parts.face, "presenter.collect", "Collect", {0.5f, 0}, {0, 150},
                                kCardButtonWidth);
    return parts;
}

// For kinds that need nothing beyond the common card.
template <class T>
CollectableTemplate<T> Template(const std::string& name, CardLook look) {
    // Captured by value, since the lambda outlives this call and its arguments.
    return {engine::Prefab{name, [name, look](engine::Transform* parent) {
                               T* card = nullptr;
                               return BuildCard(card, parent, name, look).root;
                           }}};
}

// One builder for two effects: a positive rate gives a steady looping stream, while a rate of 0
// with a burst gives a single puff. Speed is the upper limit and particles start at between half
// of it and all of it, so 520 means 260 to 520.
engine::ParticleSystem* Sparkles(const std::string& name, engine::Transform* parent, int burst, float rate,
                                 float lifetime, float speed) {
    RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    auto* system = rect->GetGameObject()->AddComponent<engine::ParticleSystem>();
    auto& main = system->Main();
    // A system with only a burst must not loop, or the puff would repeat after each duration.
    main.loop = rate > 0;
    main.duration = lifetime;
    main.startLifetime = lifetime;
    main.startSize = engine::MinMaxCurve(18, 40);
    main.startSpeed = engine::MinMaxCurve(speed * 0.5f, speed);
    main.startColor = engine::MinMaxGradient(Palette::Sparkle, Palette::CoinGold);
    main.startRotation = {0, 90};
    system->Emission().rateOverTime = rate;
    // Stays empty for a trail, which lives on its rate alone: 40 a second for 0.5 seconds keeps
    // about 20 sparkles alive.
    if (burst > 0) system->Emission().bursts = {{0.0f, burst, 1, 0.01f}};
    system->Shape().shapeType = engine::ParticleSystemShapeType::Sphere;
    system->Shape().radius = 30;
    system->ColorOverLifetime().enabled = true;
    system->SizeOverLifetime().enabled = true;
    // Sparkles shrink to 0.4 of their starting size: one of 40 ends at 16, one of 18 at about 7.
    system->SizeOverLifetime().start = 1.0f;
    system->SizeOverLifetime().end = 0.4f;
    rect->GetGameObject()->AddComponent<engine::UiParticles>()->SetSprite(Kit::Style::KitArt::Sparkle(48));
    return system;
}

// The food, soap and jelly cards: the pack picture and the marker the picture flies into, with its trail.
template <class T>
CollectableTemplate<T> StockTemplate(const std::string& name, CardLook look, char32_t pack, char32_t marker,
                                     bool markerShown) {
    return {engine::Prefab{name, [name, look, pack, marker, markerShown](engine::Transform* parent) {
                               T* card = nullptr;
                               CardParts parts = BuildCard(card, parent, name, look);
                               // Only handed to the card; the plate goes on showing the look's own
                               // emoji until the card swaps it.
                               card->_packImage = engine::UiSprites::Emoji(pack, Metrics::EmojiSize);
                               engine::Image* target = engine::UiFactory::CreateImage(
                                   "Target", parts.face, Palette::TabPlate,
                                   engine::UiSprites::Circle(static_cast<int>(kMarker)));
                               // The marker is just a place to fly to and must not catch presses.
                               target->SetRaycastTarget(false);
                               // Hung from the card's lower right corner: the centre is 120 in
                               // from the right edge and 410 up, so the marker spans 20 to 220
                               // from the edge and 310 to 510 in height. That keeps it above the
                               // centre of the collect button, which is at 150.
                               Centred(target->GetRectTransform(), {1, 0}, {-kMarker * 0.5f - 20, kMarker * 0.5f + 310},
                                       {kMarker, kMarker});
                               KitBuilders::EmojiImage("Icon", target->GetTransform(), marker, kMarker * 0.62f);
                               // Hidden or not, the marker is built and wired, so the card has its
                               // position to aim at.
                               target->GetGameObject()->SetActive(markerShown);
                               card->_targetTransform = target->GetTransform();
                               // A child of the picture, so the sparkles' source travels with it
                               // in flight without any code to move it.
                               engine::ParticleSystem* trail = Sparkles("Trail", card->_collectableImage.Get()->GetTransform(),
                                                                        0, 40, 0.5f, 60);
                               card->_trailParticle = trail->GetGameObject();
                               return parts.root;
                           }}};
}

// A box that bursts when tapped, hidden until activated; its picture a gift until someone sets another.
ExplodableButton* BuildBox(RectTransform* boxRoot) {
    // The caller sizes and places boxRoot; this fills it and returns the component for the card to
    // keep. The game object owns that component.
    auto* box = boxRoot->GetGameObject()->AddComponent<ExplodableButton>();
    // Comes to 272, a little smaller than the 340 the callers give the box itself.
    engine::Image* visual = KitBuilders::EmojiImage("Button", boxRoot->GetTransform(), kGift, kHero * 0.8f);
    // Presses have to land on this image, as it is the button's only graphic.
    visual->SetRaycastTarget(true);
    visual->SetPreserveAspect(true);
    auto* button = visual->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(visual);
    box->_button = button;
    box->ButtonVisual = visual;
    // A sibling of the picture and not its child, so the picture can be hidden while the burst is
    // still flying.
    engine::ParticleSystem* burst = Sparkles("Burst", boxRoot->GetTransform(), 40, 0, 0.8f, 520);
    // Otherwise the burst would go off as soon as the box is activated, before any tap.
    burst->Main().playOnAwake = false;
    box->_explosionFX = burst;
    // The whole box is off, burst included, so whoever wants it tapped must activate this object
    // first.
    boxRoot->GetGameObject()->SetActive(false);
    return box;
}

// Gives the size twice: as the rect's own size, and as the preferred size for a layout group that
// arranges its children by LayoutElement.
engine::RectTransform* RowTileRoot(const std::string& name, engine::Transform* parent) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta(kRowTile);
    auto* element = rect->GetGameObject()->AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(kRowTile.x);
    element->SetPreferredHeight(kRowTile.y);
    return rect;
}

// An image that lets presses through to whatever lies behind it. Anything meant to be pressed must
// not be made with this.
engine::Image* Plain(const std::string& name, engine::Transform* parent, engine::Color color,
                     std::shared_ptr<engine::Sprite> sprite = nullptr) {
    engine::Image* image = engine::UiFactory::CreateImage(name, parent, color, std::move(sprite));
    image->SetRaycastTarget(false);
    return image;
}

// A piece of the won chest: its picture, dimmed and locked until the player owns it.
engine::Prefab RowTile() {
    return {"CustomizationCollectableSliderItem", [](engine::Transform* parent) {
                RectTransform* rect = RowTileRoot("CustomizationCollectableSliderItem", parent);
                engine::Transform* t = rect->GetTransform();
                auto* tile = rect->GetGameObject()->AddComponent<CustomizationCollectableSliderItem>();
                engine::Image* panel = Plain("Panel", t, Palette::SurfaceTint,
                                             engine::UiSprites::RoundedRect(Metrics::CardRadius));
                panel->GetRectTransform()->Stretch();
                tile->_itemPanelImage = panel;
                tile->_unlockedColor = Palette::TabPlate;
                // Has no sprite yet; the tile's component has to supply one.
                engine::Image* picture = Plain("ItemImage", t, Palette::EmojiHidden);
                Centred(picture->GetRectTransform(), {0.5f, 0.5f}, {0, 10}, {120, 120});
                picture->SetPreserveAspect(true);
                tile->_itemImage = picture;
                // A second, slightly smaller picture on the same centre, off until the tile needs
                // it.
                engine::Image* colour = Plain("ItemImageColor", t, Palette::EmojiHidden);
                Centred(colour->GetRectTransform(), {0.5f, 0.5f}, {0, 10}, {110, 110});
                colour->SetPreserveAspect(true);
                colour->GetGameObject()->SetActive(false);
                tile->_itemImageColor = colour;
                // Covers the whole tile with the panel's corner radius, so no dimmed corners stick
                // out.
                engine::Image* overlay = Plain("Overlay", t, Palette::Backdrop, engine::UiSprites::RoundedRect(Metrics::CardRadius));
                overlay->GetRectTransform()->Stretch();
                overlay->GetGameObject()->SetActive(false);
                tile->_overlay = overlay->GetGameObject();
                // Each tuple carries the address of the tile's field, so one body builds the icon
                // and stores it in the right place.
                for (auto [name, emoji, field] : {std::tuple{"LockedIcon", kLock, &tile->_lockedIcon},
                                                  std::tuple{"UnlockedIcon", kTick, &tile->_unlockedIcon}}) {
                    engine::Image* icon = KitBuilders::EmojiImage(name, t, emoji, 52);
                    icon->SetRaycastTarget(false);
                    // Both icons take the same corner, 8 in from the edges (34 less half of 52),
                    // so only one should be shown at a time.
                    Centred(icon->GetRectTransform(), {1, 0}, {-34, 34}, {52, 52});
                    // Neither state is assumed here: both icons start hidden, and the tile shows
                    // the one that applies.
                    icon->GetGameObject()->SetActive(false);
                    *field = icon->GetGameObject();
                }
                return rect->GetGameObject();
            }};
}

// The won chest's own tile, as on the chest's screen, small enough for the card's row.
engine::Prefab RowSetTile() {
    return {"CustomizationChestScreenSliderItem", [](engine::Transform* parent) {
                RectTransform* rect = RowTileRoot("CustomizationChestScreenSliderItem", parent);
                engine::Transform* t = rect->GetTransform();
                auto* tile = rect->GetGameObject()->AddComponent<Customization::CustomizationChestScreenSliderItem>();
                engine::Image* background = Plain("Background", t, Palette::TabPlate,
                                                  engine::UiSprites::RoundedRect(Metrics::CardRadius));
                background->GetRectTransform()->Stretch();
                // Added before the two chest pictures, so it lies behind them.
                engine::Image* shines = Plain("Shines", t, Palette::Sparkle, engine::UiSprites::RoundedRect(24));
                Centred(shines->GetRectTransform(), {0.5f, 1}, {0, -85}, {110, 110});
                tile->shines = shines;
                engine::Image* big = Plain("ChestBig", t, Palette::EmojiHidden);
                Centred(big->GetRectTransform(), {0.5f, 0.5f}, {0, 0}, {130, 130});
                big->SetPreserveAspect(true);
                tile->chestImageBig = big;
                // Higher and smaller than the big one. Its centre is 75 below the tile's top, so
                // it ends at 120 and leaves the pill, which starts at 140, uncovered.
                engine::Image* small = Plain("ChestSmall", t, Palette::EmojiHidden);
                Centred(small->GetRectTransform(), {0.5f, 1}, {0, -75}, {90, 90});
                small->SetPreserveAspect(true);
                tile->chestImageSmall = small;
                // Made directly and not through Plain, which would turn off the raycasts that its
                // button needs.
                engine::Image* pill = engine::UiFactory::CreateImage("SelectButton", t, Palette::Accent,
                                                                     engine::UiSprites::RoundedRect(28));
                Centred(pill->GetRectTransform(), {0.5f, 0}, {0, 40}, {kRowTile.x - 24, 60});
                auto* wear = CardText("Text", pill->GetTransform(), "customization.set.select", Metrics::CaptionSize,
                                      Palette::OnAccent, 0, 60);
                // CardText made the label as wide as a card, far wider than this pill of 170 - 24
                // = 146, so the label is fitted to the pill instead.
                wear->GetComponent<RectTransform>()->Stretch();
                tile->selectButton = pill->GetGameObject()->AddComponent<engine::Button>();
                return rect->GetGameObject();
            }};
}

}  // namespace

// The title takes the amount through the coinAmount token that CoinsCollectable::Initialize sets,
// hence the large size.
CollectableTemplate<CoinsCollectable> CollectableCards::Coins() {
    return Template<CoinsCollectable>("CoinsCard", {kCoin, Palette::CoinGold, "presenter.coins.heading",
                                                    "presenter.coins.title", "presenter.coins.caption",
                                                    Palette::CoinGoldDeep, true});
}

CollectableTemplate<ExperienceCollectable> CollectableCards::Experience() {
    return Template<ExperienceCollectable>("ExperienceCard", {kStar, Palette::CoinGold, "presenter.experience.heading",
                                                              "presenter.experience.title",
                                                              "presenter.experience.caption", Palette::CoinGoldDeep,
                                                              true});
}

// Differs from the coins card only in its look; the layout is the common one.
CollectableTemplate<GardenActionCollectable> CollectableCards::GardenAction() {
    return Template<GardenActionCollectable>("GardenActionCard",
                                             {kPlant, Palette::BadgeCool, "presenter.garden.heading",
                                              "presenter.garden.title", "presenter.garden.caption", Palette::Fill,
                                              true});
}

// One card for two cases, a single look and a whole chest. Both sets of buttons, the row and the
// box are built up front, and the component picks what to show. Parts that must not fade or rise
// with the card go under the root, the others under the face.
CollectableTemplate<CustomizationCollectable> CollectableCards::Customization() {
    return {engine::Prefab{"CustomizationCard", [](engine::Transform* parent) {
                               CustomizationCollectable* card = nullptr;
                               // Puts the card's top edge at -260 + 450 = 190 above the middle of
                               // the screen, and the glow's centre at 210.
                               const CardPlace place{true, kItemCardY, kItemCardSize};
                               CardParts parts = BuildCard(card, parent, "CustomizationCard",
                                                           {kHat, Palette::TabPlate, "presenter.customization.heading",
                                                            "presenter.customization.title",
                                                            "presenter.customization.caption", Palette::Ink, false},
                                                           place);
                               // For the chest buttons, the box, its caption and the trail: under
                               // the face they would be invisible for as long as the card's group
                               // is at alpha 0.
                               engine::Transform* root = parts.root->GetTransform();
                               // The single look's buttons are on the card; the chest look's under it, where
                               // the card has risen from.
                               card->_collectNonChest = card->_collect;
                               // On the very spot where BuildCard put the collect button. Being
                               // later in order, it covers that one when both are shown.
                               card->_tryButtonNonChest =
                                   CardButton("TryButtonNonChest", parts.face, "presenter.customization.try",
                                              "Try it on", {0.5f, 0}, {0, 150}, kCardButtonWidth);
                               // Has to come after the face's button was saved in
                               // _collectNonChest, or that pointer would be lost.
                               // CollectableObject::Awake listens to whichever button _collect
                               // holds when it runs.
                               card->_collect = CardButton("ChestCollectButton", root, "presenter.collect", "Collect",
                                                           {0.5f, 0}, {0, 330}, kCardButtonWidth);
                               // Shares its place with the chest's collect button, just as the two
                               // on the face share theirs.
                               card->_tryButton = CardButton("ChestTryButton", root, "presenter.customization.try",
                                                             "Try it on", {0.5f, 0}, {0, 330}, kCardButtonWidth);

                               // 260 high and centred 700 below the top edge, so it spans 570 to
                               // 830, starting just under the caption's end at 545. The face's
                               // buttons are centred at 750, inside that span, so the row and
                               // those buttons can't be shown together.
                               RectTransform* rowRect = Centred(RectTransform::Create("Row", parts.face), {0.5f, 1},
                                                                {0, -700}, {kItemCardSize.x - 20, kRowTile.y + 50});
                               RectTransform* viewport = RectTransform::Create("Viewport", rowRect->GetTransform());
                               viewport->Stretch();
                               const auto row = Screens::Customization::CustomizationScreensPrefabs::ScrollingTileRow(
                                   viewport, 12);
                               // The slider only gets references: the container, layout group and
                               // scroll rect are the ones ScrollingTileRow has just made inside
                               // the viewport.
                               auto* slider = rowRect->GetGameObject()->AddComponent<CustomizationCollectableSlider>();
                               slider->chestItemTemplate = RowSetTile();
                               slider->itemTemplate = RowTile();
                               // Must equal the width RowTileRoot gives the tiles, or positions
                               // worked out from it would miss them.
                               slider->tileWidth = kRowTile.x;
                               slider->_scrollItemsContainer = row.content;
                               slider->_scrollItemsContainerLayoutGroup = row.layout;
                               slider->_scrollRect = row.scroll;
                               card->_slider = slider;

                               // The closed chest, where the picture will be, with its caption over it.
                               const float heroY = kItemCardY + kItemCardSize.y / 2 + 20;
                               // heroY is -260 + 450 + 20 = 210, the same centre as the glow and
                               // the plate, so the box lies exactly over the picture while the
                               // card is at its starting height.
                               RectTransform* boxRoot = Centred(RectTransform::Create("Box", root), {0.5f, 0.5f},
                                                                {0, heroY}, {kHero, kHero});
                               card->_chestButtonExpl = BuildBox(boxRoot);
                               auto* caption = CardText("NewItemText", root, "presenter.customization.newItem",
                                                        Metrics::HeadingSize, Palette::Ink, 0, 90);
                               // CardText placed this by the root's top edge, so it is placed
                               // again from the middle: 210 + 170 + 80 = 460. It spans 415 to 505,
                               // clear of the box, whose top is at 380.
                               Centred(caption->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0, heroY + kHero / 2 + 80},
                                       {kCardSize.x, 90});
                               caption->GetGameObject()->SetActive(false);
                               card->_newItemText = caption->GetGameObject();

                               // Under the root and not under the picture as on the stock cards,
                               // so it doesn't follow by itself; the card gets the transform,
                               // through which it can be moved.
                               engine::ParticleSystem* trail = Sparkles("Trail", root, 0, 40, 0.5f, 60);
                               card->_trailParticle = trail->GetTransform();
                               return parts.root;
                           }}};
}

// The plate starts with the apple, while the basket serves both as the pack picture and as the
// icon on the marker.
CollectableTemplate<FoodCollectable> CollectableCards::Food() {
    return StockTemplate<FoodCollectable>("FoodCard",
                                          {kApple, Palette::BadgeWarm, "presenter.food.heading", "presenter.food.title",
                                           "presenter.food.caption", Palette::Ink, false},
                                          kBasket, kBasket, true);
}

// Here the pack picture is the same emoji as the plate's, and the marker, a bath, is visible from
// the start.
CollectableTemplate<SoapCollectable> CollectableCards::Soap() {
    return StockTemplate<SoapCollectable>("SoapCard",
                                          {kSoap, Palette::BadgeCool, "presenter.soap.heading", "presenter.soap.title",
                                           "presenter.soap.caption", Palette::Ink, false},
                                          kSoap, kBath, true);
}

CollectableTemplate<SubstanceCollectable> CollectableCards::Substance() {
    // Its marker waits hidden until the flight shows it.
    return StockTemplate<SubstanceCollectable>("SubstanceCard",
                                               {kJelly, Palette::BadgeCool, "presenter.substance.heading", "presenter.substance.title",
                                                "presenter.substance.caption", Palette::Ink, false},
                                               kJelly, kIce, false);
}

// The common card with two additions, a thumbnail over the picture and a box over both.
CollectableTemplate<MiniGameCollectable> CollectableCards::MiniGame() {
    return {engine::Prefab{"MiniGameCard", [](engine::Transform* parent) {
                               MiniGameCollectable* card = nullptr;
                               CardParts parts = BuildCard(card, parent, "MiniGameCard",
                                                           {kGamepad, Palette::TabPlate, "presenter.minigame.heading",
                                                            "presenter.minigame.title", "presenter.minigame.caption",
                                                            Palette::Ink, false});
                               engine::Image* picture = card->_collectableImage.Get();
                               // Stretched inside the picture, so it scales, rocks and bobs along
                               // with it. Nothing is assigned to it here; the sprite comes later.
                               engine::Image* thumbnail = engine::UiFactory::CreateImage(
                                   "Thumbnail", picture->GetTransform(), Palette::EmojiShown);
                               thumbnail->GetRectTransform()->Stretch();
                               thumbnail->SetPreserveAspect(true);
                               thumbnail->SetRaycastTarget(false);
                               card->_gameThumbnail = thumbnail;

                               // On the plate after the picture and of the plate's own size, so it
                               // covers the picture once activated. Unlike the customization
                               // card's box, it fades in with the card.
                               RectTransform* boxRoot = Centred(RectTransform::Create("Box", parts.plate),
                                                                {0.5f, 0.5f}, {0, 0}, {kHero, kHero});
                               card->_explodableButton = BuildBox(boxRoot);
                               return parts.root;
                           }}};
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
