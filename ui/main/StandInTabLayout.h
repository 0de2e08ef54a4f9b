#pragma once
// The look of a tab whose game part is still to come: the page colour edge to edge, the tab's title
// under the safe area, its emoji large on a plate, and a "coming soon" card. A screen shown on the root
// stack rather than in the tab navigator also gets a close button.
#include <string>

namespace engine {
class Button;
class RectTransform;
class Transform;
}  // namespace engine

namespace UI::Root::ScreensNavigator::Screens::Main {

struct StandInTabLook {
    char32_t emoji = 0;
    std::string title;
    std::string teaser;  // one line under "Coming soon"
};

class StandInTabLayout {
public:
    struct Parts {
        engine::RectTransform* root = nullptr;
        engine::Button* close = nullptr;  // switched off; the screen shows it where it can be closed
    };
    static Parts Build(const std::string& name, engine::Transform* parent, const StandInTabLook& look);
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main
