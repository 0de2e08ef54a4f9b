/*
 * Builds the garden tab's object tree in code: a root stretched over its parent that carries the
 * screen component, and under it a loading card that the screen switches on and off. The tree is
 * made when the prefab's function runs, not when the prefab is returned, so each run gives a
 * separate one.
 */
#include "minigames/garden/GardenScreenPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/garden/GardenScreen.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Palette.h"

namespace UI::Root::ScreensNavigator::Screens::Garden {

using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Palette;

engine::Prefab GardenScreenPrefab() {
    return {"GardenScreen", [](engine::Transform* parent) {
                // Transparent: the garden scene is the tab. Its loading card shows while the garden loads.
                engine::RectTransform* rect = engine::RectTransform::Create("GardenScreen", parent);
                rect->Stretch();
                auto* screen = rect->GetGameObject()->AddComponent<GardenScreen>();
                engine::Image* card = KitBuilders::Card("GardenLoading", rect->GetTransform(), {420, 150}, Palette::Surface);
                engine::Image* icon = KitBuilders::EmojiImage("Icon", card->GetTransform(), U'\U0001FAB4', 84);
                // Centred 80 from the card's left edge and 84 wide, the icon spans 38 to 122.
                KitBuilders::Place(icon->GetComponent<engine::RectTransform>(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f},
                                   {80, 0}, {84, 84});
                engine::Text* label = KitBuilders::Label("Label", card->GetTransform(), "Loading the garden...", 30,
                                                         Palette::Ink, engine::TextAnchor::MiddleLeft);
                // Stretched with 160 taken off the card's 420, the label is 260 wide and runs from
                // 140 to 400.
                KitBuilders::Place(label->GetComponent<engine::RectTransform>(), {0, 0}, {1, 1}, {0, 0.5f}, {140, 0},
                                   {-160, 0});
                // Starts hidden because the screen shows it only for a load; with the garden
                // already loaded it never touches the card.
                card->GetGameObject()->SetActive(false);
                screen->SetLoaderUI(card->GetGameObject());
                return rect->GetGameObject();
            }};
}

}  // namespace UI::Root::ScreensNavigator::Screens::Garden
