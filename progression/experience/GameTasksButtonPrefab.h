#pragma once

namespace engine {
class Transform;
}

namespace UI::Root::ScreensNavigator::Components::Experience {

class GameTasksButton;

class GameTasksButtonPrefab {
public:
    // A round 📋 button in the header's row at the top of `parent`, with a red count badge.
    static GameTasksButton* Build(engine::Transform* parent);
};

}  // namespace UI::Root::ScreensNavigator::Components::Experience
