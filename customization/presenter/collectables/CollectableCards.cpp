#include "customization/presenter/collectables/CollectableCards.h"

#include <string>

#include "customization/presenter/collectables/ExplodableButton.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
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

constexpr Vector2 kCardSize = CollectableCards::CardSize;
constexpr float kHero = CollectableCards::HeroSize;
constexpr float kMarker = 200;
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

RectTransform* Centred(RectTransform* rect, Vector2 anchor, Vector2 position, Vector2 size) {
    return KitBuilders::Place(rect, anchor, anchor, {0.5f, 0.5f}, position, size);
}

Kit::Texts::PTextLocalization* Localized(engine::Text* text, const std::string& key) {
    auto* proxy = text->GetGameObject()->AddComponent<Kit::Texts::PText>();
    proxy->AddText(text);
    auto* localized = text->GetGameObject()->AddComponent<Kit::Texts::PTextLocalization>();
    localized->SetKey(key);
    return localized;
}

Kit::Texts::PTextLocalization* CardText(const char* name, engine::Transform* card, const std::string& key, int size,
                                        engine::Color color, float y, float height) {
    engine::Text* label = KitBuilders::Label(name, card, "", size, color);
    label->SetRaycastTarget(false);
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    Centred(label->GetRectTransform(), {0.5f, 1}, {0, y}, {kCardSize.x - 2 * Metrics::Margin, height});
    return Localized(label, key);
}

struct CardLook {
    char32_t emoji;
    engine::Color plate;
    const char* heading;  // localization keys
    const char* title;
    const char* caption;
    engine::Color titleColor;
    bool largeTitle;
};

// The parts a card's component is wired to.
struct CardParts {
    engine::GameObject* root = nullptr;
    engine::Transform* face = nullptr;
    engine::Transform* plate = nullptr;
};

template <class T>
CardParts BuildCard(T*& card, engine::Transform* parent, const std::string& name, const CardLook& look) {
    CardParts parts;
    RectTransform* popup = Centred(RectTransform::Create(name, parent), {0.5f, 0.5f}, {0, -40}, kCardSize);
    parts.root = popup->GetGameObject();
    card = parts.root->AddComponent<T>();
    card->_containerCanvasGroup = parts.root->AddComponent<engine::CanvasGroup>();

    RectTransform* shineAt =
        Centred(RectTransform::Create("MagicCircle", popup->GetTransform()), {0.5f, 1}, {0, 20}, {kHero, kHero});
    UI::Screens::Melting::Shine::Create(shineAt->GetTransform(), 720)->GetGameObject()->SetActive(true);
    card->_magicCircle = shineAt->GetGameObject();

    engine::Image* shadow = engine::UiFactory::CreateImage("Shadow", popup->GetTransform(), Palette::Shadow,
                                                           engine::UiSprites::RoundedRect(Metrics::PanelRadius));
    shadow->SetRaycastTarget(false);
    Centred(shadow->GetRectTransform(), {0.5f, 0.5f}, {0, -Metrics::ShadowDrop}, kCardSize + Vector2(24, 24));
    engine::Image* face = engine::UiFactory::CreateImage("Face", popup->GetTransform(), Palette::Surface,
                                                         engine::UiSprites::RoundedRect(Metrics::PanelRadius));
    face->GetRectTransform()->Stretch();
    parts.face = face->GetTransform();

    engine::Image* plate = engine::UiFactory::CreateImage("Hero", parts.face, look.plate,
                                                          engine::UiSprites::Circle(static_cast<int>(kHero)));
    plate->SetRaycastTarget(false);
    Centred(plate->GetRectTransform(), {0.5f, 1}, {0, 20}, {kHero, kHero});
    parts.plate = plate->GetTransform();
    card->_collectableImage = KitBuilders::EmojiImage("Picture", parts.plate, look.emoji, kHero * 0.62f);

    const float top = -kHero / 2 - 40;
    CardText("Heading", parts.face, look.heading, Metrics::HeadingSize, Palette::Muted, top - 30, 70);
    card->_collectableLocalizedText =
        CardText("Title", parts.face, look.title,
                 look.largeTitle ? static_cast<int>(Metrics::TitleSize * 1.5f) : Metrics::TitleSize, look.titleColor,
                 top - 150, 160);
    CardText("Caption", parts.face, look.caption, Metrics::BodySize, Palette::Muted, top - 280, 110);

    engine::Button* collect = KitBuilders::PrimaryButton("CollectButton", parts.face, "Collect");
    Centred(collect->GetGameObject()->GetComponent<RectTransform>(), {0.5f, 0}, {0, 150},
            {kCardSize.x - 2 * Metrics::Margin - 120, Metrics::ButtonHeight});
    if (auto* label = collect->GetGameObject()->GetComponentInChildren<engine::Text>()) Localized(label, "presenter.collect");
    card->_collect = collect;
    return parts;
}

template <class T>
CollectableTemplate<T> Template(const std::string& name, CardLook look) {
    return {engine::Prefab{name, [name, look](engine::Transform* parent) {
                               T* card = nullptr;
                               return BuildCard(card, parent, name, look).root;
                           }}};
}

engine::ParticleSystem* Sparkles(const std::string& name, engine::Transform* parent, int burst, float rate,
                                 float lifetime, float speed) {
    RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    auto* system = rect->GetGameObject()->AddComponent<engine::ParticleSystem>();
    auto& main = system->Main();
    main.loop = rate > 0;
    main.duration = lifetime;
    main.startLifetime = lifetime;
    main.startSize = engine::MinMaxCurve(18, 40);
    main.startSpeed = engine::MinMaxCurve(speed * 0.5f, speed);
    main.startColor = engine::MinMaxGradient(Palette::Sparkle, Palette::CoinGold);
    main.startRotation = {0, 90};
    system->Emission().rateOverTime = rate;
    if (burst > 0) system->Emission().bursts = {{0.0f, burst, 1, 0.01f}};
    system->Shape().shapeType = engine::ParticleSystemShapeType::Sphere;
    system->Shape().radius = 30;
    system->ColorOverLifetime().enabled = true;
    system->SizeOverLifetime().enabled = true;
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
                               card->_packImage = engine::UiSprites::Emoji(pack, Metrics::EmojiSize);
                               engine::Image* target = engine::UiFactory::CreateImage(
                                   "Target", parts.face, Palette::TabPlate,
                                   engine::UiSprites::Circle(static_cast<int>(kMarker)));
                               target->SetRaycastTarget(false);
                               Centred(target->GetRectTransform(), {1, 0}, {-kMarker * 0.5f - 20, kMarker * 0.5f + 310},
                                       {kMarker, kMarker});
                               KitBuilders::EmojiImage("Icon", target->GetTransform(), marker, kMarker * 0.62f);
                               target->GetGameObject()->SetActive(markerShown);
                               card->_targetTransform = target->GetTransform();
                               engine::ParticleSystem* trail = Sparkles("Trail", card->_collectableImage.Get()->GetTransform(),
                                                                        0, 40, 0.5f, 60);
                               card->_trailParticle = trail->GetGameObject();
                               return parts.root;
                           }}};
}

}  // namespace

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

CollectableTemplate<GardenActionCollectable> CollectableCards::GardenAction() {
    return Template<GardenActionCollectable>("GardenActionCard",
                                             {kPlant, Palette::BadgeCool, "presenter.garden.heading",
                                              "presenter.garden.title", "presenter.garden.caption", Palette::Fill,
                                              true});
}

CollectableTemplate<CustomizationCollectable> CollectableCards::Customization() {
    return Template<CustomizationCollectable>("CustomizationCard",
                                              {kHat, Palette::TabPlate, "presenter.customization.heading", "presenter.customization.title",
                                               "presenter.customization.caption", Palette::Ink, false});
}

CollectableTemplate<FoodCollectable> CollectableCards::Food() {
    return StockTemplate<FoodCollectable>("FoodCard",
                                          {kApple, Palette::BadgeWarm, "presenter.food.heading", "presenter.food.title",
                                           "presenter.food.caption", Palette::Ink, false},
                                          kBasket, kBasket, true);
}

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

CollectableTemplate<MiniGameCollectable> CollectableCards::MiniGame() {
    return {engine::Prefab{"MiniGameCard", [](engine::Transform* parent) {
                               MiniGameCollectable* card = nullptr;
                               CardParts parts = BuildCard(card, parent, "MiniGameCard",
                                                           {kGamepad, Palette::TabPlate, "presenter.minigame.heading",
                                                            "presenter.minigame.title", "presenter.minigame.caption",
                                                            Palette::Ink, false});
                               engine::Image* picture = card->_collectableImage.Get();
                               engine::Image* thumbnail = engine::UiFactory::CreateImage(
                                   "Thumbnail", picture->GetTransform(), Palette::EmojiShown);
                               thumbnail->GetRectTransform()->Stretch();
                               thumbnail->SetPreserveAspect(true);
                               thumbnail->SetRaycastTarget(false);
                               card->_gameThumbnail = thumbnail;

                               RectTransform* boxRoot = Centred(RectTransform::Create("Box", parts.plate),
                                                                {0.5f, 0.5f}, {0, 0}, {kHero, kHero});
                               auto* box = boxRoot->GetGameObject()->AddComponent<ExplodableButton>();
                               engine::Image* visual = KitBuilders::EmojiImage("Button", boxRoot->GetTransform(), kGift,
                                                                               kHero * 0.8f);
                               visual->SetRaycastTarget(true);
                               auto* button = visual->GetGameObject()->AddComponent<engine::Button>();
                               button->SetTargetGraphic(visual);
                               box->_button = button;
                               box->ButtonVisual = visual;
                               engine::ParticleSystem* burst = Sparkles("Burst", boxRoot->GetTransform(), 40, 0, 0.8f, 520);
                               burst->Main().playOnAwake = false;
                               box->_explosionFX = burst;
                               boxRoot->GetGameObject()->SetActive(false);
                               card->_explodableButton = box;
                               return parts.root;
                           }}};
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
