#pragma once
// The look of the experience bar: ⭐ with the level on it beside a pill bar, the whole of it a button.
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace UI::Root::ScreensNavigator::Components::Experience {

class ExperienceBar;

class ExperienceBarPrefab {
public:
    static constexpr engine::Vector2 Size{360, 130};

    // Takes over the header's slot ("Star/Level" and "Bar/BarFill" under it), silencing the stand-in there.
    static ExperienceBar* FillHeaderSlot(engine::GameObject* slot);
    // A bar of its own under `parent`, of Size, centred.
    static ExperienceBar* Build(engine::Transform* parent, bool needLevelUpSubscription);
};

}  // namespace UI::Root::ScreensNavigator::Components::Experience
