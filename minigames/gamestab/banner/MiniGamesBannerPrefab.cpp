/*
 * Builds the banner's object tree in code and hands its parts to the components that drive them.
 * Build makes two sibling layouts under one root: the full one holds a need view and a game view,
 * the small one holds smaller copies of both in a left column and the customization view in a
 * right one. The need and game views start inactive, as does the small layout, and are listed by
 * InfoType on MiniGamesBanner, which is added to the root last, once there are objects to give it.
 */
#include "minigames/gamestab/banner/MiniGamesBannerPrefab.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "minigames/gamestab/banner/MiniGamesBanner.h"
#include "minigames/gamestab/banner/MiniGamesBannerCustomizationView.h"
#include "minigames/gamestab/banner/MiniGamesBannerGameView.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/minigames/MiniGamesBannerPropertiesView.h"

namespace Game::MiniGames {

using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;
using PropertyType = MiniGamesBannerPropertiesView::PropertyType;

namespace {

// Fills its parent, so cards built under the same parent lie over one another; that suits the need
// and game views, of which one is meant to be drawn at a time.
engine::Image* CardIn(const std::string& name, engine::Transform* parent, engine::Color color) {
    engine::Image* card =
        engine::UiFactory::CreateImage(name, parent, color, engine::UiSprites::RoundedRect(Metrics::CardRadius));
    card->GetRectTransform()->Stretch();
    return card;
}

// Works on a copy, so the palette's own colour keeps its alpha; at 0.45 the surface of the card
// under the wash still shows through.
engine::Color Tint(engine::Color color) {
    color.a = 0.45f;
    return color;
}

// A need's vignette: the card washed in the need's colour, with its line.
engine::GameObject* Vignette(engine::Transform* parent, const char* name, engine::Color color, const char* line,
                             bool small) {
    engine::Image* wash = CardIn(name, parent, Tint(color));
    // The wash covers the whole card, so as a raycast target it could take presses meant for the
    // card's button.
    wash->SetRaycastTarget(false);
    engine::Text* label = KitBuilders::Label("Line", wash->GetTransform(), line,
                                             small ? Metrics::CaptionSize : Metrics::HeadingSize, Palette::Ink,
                                             engine::TextAnchor::MiddleLeft);
    // Upper half of the card only. The text starts just right of the picture: in the small layout
    // the picture ends at 24 + 130 = 154 and the text begins at 170, in the large one at 40 + 190
    // = 230 and 250.
    KitBuilders::Place(label->GetRectTransform(), {0, 0.5f}, {1, 1}, {0, 0.5f}, {small ? 170.0f : 250.0f, 0},
                       {small ? -180.0f : -520.0f, 0});
    wash->GetGameObject()->SetActive(false);
    return wash->GetGameObject();
}

// One need view serves all three needs: each has its own wash, picture and level badge in the
// maps, keyed by PropertyType. A need added to one map belongs in the other two as well, or it has
// no such part to show.
engine::GameObject* PropertiesView(engine::Transform* parent, bool small) {
    engine::Image* card = CardIn("PropertiesView", parent, Palette::Surface);
    auto* view = card->GetGameObject()->AddComponent<MiniGamesBannerPropertiesView>();
    engine::Transform* t = card->GetTransform();
    view->propertiesToVignettes = {
        {PropertyType::Satiety, engine::Ref<engine::GameObject>(Vignette(t, "Satiety", Palette::NeedSatiety, "Your pet is hungry", small))},
        {PropertyType::Hygiene, engine::Ref<engine::GameObject>(Vignette(t, "Hygiene", Palette::NeedHygiene, "Your pet needs a wash", small))},
        {PropertyType::Energy, engine::Ref<engine::GameObject>(Vignette(t, "Energy", Palette::NeedEnergy, "Your pet is sleepy", small))},
    };
    const float picture = small ? 130 : 190;
    // No sprite yet: which need will be shown is not known here, so the candidates go into the
    // maps below.
    engine::Image* preview = engine::UiFactory::CreateImage("Preview", t, Palette::EmojiShown, nullptr);
    preview->SetRaycastTarget(false);
    KitBuilders::Place(preview->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {small ? 24.0f : 40.0f, small ? 30.0f : 0.0f},
                       {picture, picture});
    view->previewImage = engine::Ref<engine::Image>(preview);
    view->propertiesToPreviews = {{PropertyType::Satiety, engine::UiSprites::Emoji(U'\U0001F357', 160)},
                                  {PropertyType::Hygiene, engine::UiSprites::Emoji(U'\U0001F9FC', 160)},
                                  {PropertyType::Energy, engine::UiSprites::Emoji(U'\U0001F634', 160)}};
    engine::Image* level = engine::UiFactory::CreateImage("Level", preview->GetTransform(), Palette::EmojiShown, nullptr);
    level->SetRaycastTarget(false);
    // Centred on the picture's lower right corner, moved 10 inwards both ways. Its side is 0.45 of
    // the picture's, so 85.5 in the large layout and 58.5 in the small one.
    KitBuilders::Place(level->GetRectTransform(), {1, 0}, {1, 0}, {0.5f, 0.5f}, {-10, 10}, {picture * 0.45f, picture * 0.45f});
    view->levelImage = engine::Ref<engine::Image>(level);
    view->propertiesToLevels = {{PropertyType::Satiety, engine::UiSprites::Emoji(U'\U0001F37D', 96)},
                                {PropertyType::Hygiene, engine::UiSprites::Emoji(U'\U0001F4A7', 96)},
                                {PropertyType::Energy, engine::UiSprites::Emoji(U'\U0001F50B', 96)}};
    // The whole card is one button; the large layout adds its own.
    view->buttons.emplace_back(card->GetGameObject()->AddComponent<engine::Button>());
    if (!small) {
        engine::Button* help = KitBuilders::PrimaryButton("HelpButton", t, "Help");
        KitBuilders::Place(help->GetComponent<engine::RectTransform>(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-36, 0},
                           {240, Metrics::ButtonHeight});
        view->buttons.emplace_back(help);
    }
    card->GetGameObject()->SetActive(false);
    return card->GetGameObject();
}

// The card itself is no button here, unlike the need view's: only PlayButton starts the game.
engine::GameObject* GameView(engine::Transform* parent, bool small) {
    engine::Image* card = CardIn("GameView", parent, Palette::Surface);
    auto* view = card->GetGameObject()->AddComponent<MiniGamesBannerGameView>();
    engine::Transform* t = card->GetTransform();
    const float picture = small ? 130 : 190;
    engine::Image* plate = engine::UiFactory::CreateImage("Plate", t, Palette::BadgeCool, engine::UiSprites::RoundedRect(28));
    plate->SetRaycastTarget(false);
    KitBuilders::Place(plate->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {small ? 24.0f : 40.0f, small ? 30.0f : 0.0f},
                       {picture, picture});
    engine::Image* thumbnail = engine::UiFactory::CreateImage("Thumbnail", plate->GetTransform(), Palette::EmojiShown, nullptr);
    thumbnail->SetRaycastTarget(false);
    thumbnail->SetPreserveAspect(true);
    // Leaves at least 12 of the plate visible on each side: the picture gets 190 - 24 = 166 in the
    // large layout and 130 - 24 = 106 in the small one.
    KitBuilders::Place(thumbnail->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                       {picture - 24, picture - 24});
    view->thumbnail = engine::Ref<engine::Image>(thumbnail);
    view->thumbnailPlate = engine::Ref<engine::GameObject>(plate->GetGameObject());
    engine::Text* line = KitBuilders::Label("Line", t, "",
                                            small ? Metrics::CaptionSize : Metrics::HeadingSize, Palette::Ink,
                                            engine::TextAnchor::MiddleLeft);
    // With the button below it in the small layout the line keeps to the upper half; in the large
    // one the button stands to the right and the line may use the full height.
    KitBuilders::Place(line->GetRectTransform(), {0, small ? 0.5f : 0.0f}, {1, 1}, {0, 0.5f},
                       {small ? 170.0f : 250.0f, 0}, {small ? -180.0f : -520.0f, 0});
    engine::Button* play = KitBuilders::PrimaryButton("PlayButton", t, "Play");
    if (small)
        KitBuilders::Place(play->GetComponent<engine::RectTransform>(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {60, 24},
                           {280, 100});
    else
        KitBuilders::Place(play->GetComponent<engine::RectTransform>(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-36, 0},
                           {240, Metrics::ButtonHeight});
    view->playButton = engine::Ref<engine::Button>(play);
    view->line = engine::Ref<engine::Text>(line);
    view->lineWithGame = small ? "Play for coins" : "Play and earn coins";
    view->lineWithoutGame = "New games soon";
    card->GetGameObject()->SetActive(false);
    return card->GetGameObject();
}

// Takes no size flag, being used in the small layout only, and unlike the other two views it is
// left active: it shows whenever the small layout does.
engine::GameObject* CustomizationView(engine::Transform* parent) {
    engine::Image* card = CardIn("CustomizationView", parent, Palette::BadgeCool);
    auto* view = card->GetGameObject()->AddComponent<MiniGamesBannerCustomizationView>();
    view->button = engine::Ref<engine::Button>(card->GetGameObject()->AddComponent<engine::Button>());
    // Starts in the hidden colour, so no blank square is drawn before
    // MiniGamesBannerCustomizationView has a sprite for it.
    engine::Image* preview = engine::UiFactory::CreateImage("Preview", card->GetTransform(), Palette::EmojiHidden, nullptr);
    preview->SetRaycastTarget(false);
    preview->SetPreserveAspect(true);
    KitBuilders::Place(preview->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {180, 180});
    view->itemPreview = engine::Ref<engine::Image>(preview);
    engine::Text* label = KitBuilders::Label("Line", card->GetTransform(), "New item!", Metrics::CaptionSize,
                                             Palette::AccentDeep);
    KitBuilders::Place(label->GetRectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 50});
    return card->GetGameObject();
}

}  // namespace

engine::GameObject* MiniGamesBannerPrefab::Build(engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create("MiniGamesBanner", parent);
    root->GetGameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(kHeight);

    engine::RectTransform* full = engine::RectTransform::Create("Default", root->GetTransform());
    full->Stretch();
    engine::GameObject* fullProperties = PropertiesView(full->GetTransform(), false);
    engine::GameObject* fullGame = GameView(full->GetTransform(), false);

    engine::RectTransform* small = engine::RectTransform::Create("Small", root->GetTransform());
    small->Stretch();
    engine::RectTransform* left = engine::RectTransform::Create("Views", small->GetTransform());
    // 62% of the width goes to the need or game view, the remaining 38% to the customization view;
    // both columns use the same 0.62 and must change together.
    KitBuilders::Place(left, {0, 0}, {0.62f, 1}, {0.5f, 0.5f}, {0, 0}, {-Metrics::Gap / 2, 0});
    engine::GameObject* smallProperties = PropertiesView(left->GetTransform(), true);
    engine::GameObject* smallGame = GameView(left->GetTransform(), true);
    engine::RectTransform* right = engine::RectTransform::Create("Customization", small->GetTransform());
    KitBuilders::Place(right, {0.62f, 0}, {1, 1}, {0.5f, 0.5f}, {Metrics::Gap / 2, 0}, {-Metrics::Gap / 2, 0});
    CustomizationView(right->GetTransform());
    // The full layout is the one left active, though with both of its views off nothing is drawn
    // in it until one is chosen.
    small->GetGameObject()->SetActive(false);

    auto* banner = root->GetGameObject()->AddComponent<MiniGamesBanner>();
    banner->defaultContainer = engine::Ref<engine::GameObject>(full->GetGameObject());
    // The customization view is in neither list, as it is not an alternative to the others but
    // stands beside them.
    banner->defaultViews = {{InfoType::Property, engine::Ref<engine::GameObject>(fullProperties)},
                            {InfoType::Game, engine::Ref<engine::GameObject>(fullGame)}};
    banner->smallContainer = engine::Ref<engine::GameObject>(small->GetGameObject());
    banner->smallViews = {{InfoType::Property, engine::Ref<engine::GameObject>(smallProperties)},
                          {InfoType::Game, engine::Ref<engine::GameObject>(smallGame)}};
    return root->GetGameObject();
}

}  // namespace Game::MiniGames
