/*
 * Builds the screen's object from nothing but a stretched rect and the screen component, with no
 * image of its own, so whatever the loaded scene draws stays visible behind it.
 */
#include "progression/levelmap/LevelMapScreenPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "progression/levelmap/LevelMapScreen.h"

namespace UI::Root::ScreensNavigator::Screens::LevelMap {

engine::Prefab LevelMapScreenPrefab() {
    return {"LevelMapScreen", [](engine::Transform* parent) {
                engine::RectTransform* rect = engine::RectTransform::Create("LevelMapScreen", parent);
                rect->Stretch();
                rect->GetGameObject()->AddComponent<LevelMapScreen>();
                return rect->GetGameObject();
            }};
}

}  // namespace UI::Root::ScreensNavigator::Screens::LevelMap
