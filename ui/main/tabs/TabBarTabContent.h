#pragma once
// A part of a tab that reacts to the tab being chosen or left.
#include "engine/core/Component.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs {

class TabBarTabContent : public engine::Component {
public:
    bool IsActive() const { return _isActive; }
    virtual void SetActive(bool isActive, bool isAnimated, float duration) = 0;

protected:
    TabBarTabContent() = default;
    bool _isActive = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs
