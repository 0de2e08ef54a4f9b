#pragma once
// The plate behind the chosen tab's icon: it pops in and fades out with the selection.
#include "engine/core/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "ui/main/tabs/TabBarTabContent.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs {

class TabBarTabActiveBackground final : public TabBarTabContent {
public:
    static constexpr float InactiveScale = 0.01f;
    static constexpr float ActiveScale = 1;

    void Awake() override;
    void SetActive(bool isActive, bool isAnimated, float duration) override;

private:
    void TakeParts();

    float _inactiveScale = InactiveScale;
    float _activeScale = ActiveScale;
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::SequenceHandle _tween;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs
