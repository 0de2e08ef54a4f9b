#pragma once
// The tab's emoji: it rises and grows while its tab is the chosen one. The emoji is a sprite, so a size
// tween scales it.
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "ui/main/tabs/TabBarTabContent.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs {

class TabBabTabIcon : public TabBarTabContent {
public:
    void Configure(engine::Vector2 inactivePos, engine::Vector2 activePos, engine::Vector2 inactiveSize,
                   engine::Vector2 activeSize);

    void Awake() override;
    void SetActive(bool isActive, bool isAnimated, float duration) override;

    engine::Image* Icon() const { return _icon.Get(); }

private:
    engine::Vector2 _inactivePos{0, 0};
    engine::Vector2 _activePos{0, 20};
    engine::Vector2 _inactiveSize{60, 60};
    engine::Vector2 _activeSize{75, 75};
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::RectTransform> _rect;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs
