/*
 * Pairs each kind of task preview with a prefab that builds it, and finds the pair for a given
 * task. The prototype in a pair only answers IsMatching; the preview that appears on screen is a
 * separate component, added when the prefab is instantiated. Default builds the full table in
 * code, and both lookups go through the same first-match search.
 */
#include "progression/gametasks/descriptions/GameTasksPreviewsTemplatesConfig.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSprites.h"
#include "progression/gametasks/descriptions/previews/CustomizationTaskPreview.h"
#include "progression/gametasks/descriptions/previews/FoodTaskPreview.h"
#include "progression/gametasks/descriptions/previews/MiniGameTaskPreview.h"
#include "progression/gametasks/descriptions/previews/PropertyTaskPreview.h"
#include "progression/gametasks/descriptions/previews/SoapTaskPreview.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"

namespace Game::Services::GameTasks::Descriptions {

namespace {

using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
namespace Previews = Game::Services::GameTasks::Previews;

// A square picture over the parent's middle; placeholder is what shows until the preview has its own.
template <class T>
engine::Prefab PreviewPrefab(const std::string& name, char32_t placeholder, float placeholderAlpha) {
    // The builder runs at instantiation, long after this function has returned, so it captures its
    // values by copy.
    return {name, [name, placeholder, placeholderAlpha](engine::Transform* parent) -> engine::GameObject* {
                engine::Image* image =
                    KitBuilders::EmojiImage(name, parent, placeholder, Metrics::IconButton * 0.62f);
                engine::Color color = image->GetColor();
                // Alpha 0 keeps the placeholder invisible until the preview shows a picture of its
                // own; alpha 1 shows it from the start.
                color.a = placeholderAlpha;
                image->SetColor(color);
                T* preview = image->GetGameObject()->AddComponent<T>();
                // Gives the component its image before the object is handed out, so that Fill can
                // be called right after instantiation.
                preview->_image = image;
                // Resolved at compile time, so the other preview classes need no icon fields.
                if constexpr (std::is_same_v<T, Previews::PropertyTaskPreview>) {
                    preview->_moodIcon = engine::UiSprites::Emoji(U'\U0001F60A', Metrics::EmojiSize);
                    preview->_satietyIcon = engine::UiSprites::Emoji(U'\U0001F354', Metrics::EmojiSize);
                    preview->_hygieneIcon = engine::UiSprites::Emoji(U'\U0001F6C1', Metrics::EmojiSize);
                    preview->_energyIcon = engine::UiSprites::Emoji(U'\U000026A1', Metrics::EmojiSize);
                }
                return image->GetGameObject();
            }};
}

template <class T>
GameTasksPreviewsTemplatesConfig::PreviewTemplate Template(const std::string& name, char32_t placeholder,
                                                           float placeholderAlpha = 0) {
    // The prototype is built without a scene object or an image, so matching must depend on the
    // task alone.
    return {std::make_shared<T>(), PreviewPrefab<T>(name, placeholder, placeholderAlpha)};
}

}  // namespace

GameTasksPreviewsTemplatesConfig GameTasksPreviewsTemplatesConfig::Default() {
    GameTasksPreviewsTemplatesConfig config;
    // Order matters for a task that fits several previews: a food task that also names a mini-game
    // would get the food preview. Only the property preview starts out visible, with alpha 1; the
    // others use the default of 0.
    config._previewsTemplates = {
        Template<Previews::CustomizationTaskPreview>("CustomizationTaskPreview", U'\U0001F3A9'),
        Template<Previews::FoodTaskPreview>("FoodTaskPreview", U'\U0001F34E'),
        Template<Previews::SoapTaskPreview>("SoapTaskPreview", U'\U0001F9FC'),
        Template<Previews::MiniGameTaskPreview>("MiniGameTaskPreview", U'\U0001F3AE'),
        Template<Previews::PropertyTaskPreview>("PropertyTaskPreview", U'\U0001F496', 1),
    };
    return config;
}

// On a match, copies the prefab into the output parameter. Without one it returns false and leaves
// that parameter untouched.
bool GameTasksPreviewsTemplatesConfig::TryGetTaskPreviewTemplate(const Game::GameTasks::GameTask& task,
                                                                 engine::Prefab& prototype) const {
    for (const auto& entry : _previewsTemplates)
        if (entry.prototype && entry.prototype->IsMatching(task)) {
            prototype = entry.prefab;
            return true;
        }
    return false;
}

std::optional<engine::Prefab> GameTasksPreviewsTemplatesConfig::TryGetPreview(
    const Game::GameTasks::GameTask& task) const {
    engine::Prefab prefab;
    // Turns the failed search into an empty optional, so callers never receive the blank prefab.
    if (!TryGetTaskPreviewTemplate(task, prefab)) return std::nullopt;
    return prefab;
}

}  // namespace Game::Services::GameTasks::Descriptions
