#pragma once
// The gauge of one need: coloured fills that follow the need's level, an icon and a button. The gauge of
// the current context is larger, and a gauge jumps (with the pet looking at it) when an action was
// refused for its need.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "home/gauges/LevelColorIndication.h"
#include "pet/needs/AbstractProperty.h"

namespace Game::UserTarget {
class UserTargetManager;
namespace Providers {
class UITargetProvider;
}
}  // namespace Game::UserTarget

namespace UI::Scenes::Quorbeline::Components::PropertyLevel {

class PropertyLevelView final : public engine::Component {
public:
    static constexpr engine::Vector2 NOT_ACTIVE_SIZE{51, 56};
    static constexpr engine::Vector2 ACTIVE_SIZE{55, 63};
    static constexpr float kFillDuration = 0.2f;
    static constexpr float kSizeDuration = 0.3f;
    static constexpr float kJumpHeight = 30;

    // fillMinMax: the fill shown at 0 % and at 100 %, in percent.
    void Setup(std::vector<LevelColorIndication> colorIndications, engine::Vector2 fillMinMax, engine::Image* icon);
    // The pet looks at a jumping gauge when its scene has a gameplay camera; without a UI camera the gauge's
    // canvas is an overlay, whose points are screen pixels.
    void SetGaze(std::shared_ptr<Game::UserTarget::UserTargetManager> userTargetManager, engine::Camera* uiCamera,
                 engine::Camera* gameplayCamera);
    // The scene's user target manager and "UICamera" and "GameplayCamera" when bound.
    void Inject(engine::Injector& in) override;

    void Awake() override;
    void OnDestroy() override;

    void SetIcon(std::shared_ptr<engine::Sprite> icon);
    // Only the first need bound counts.
    void SetProperty(std::shared_ptr<Game::Properties::AbstractProperty> property);
    void SetActive(bool isActive);
    // Ignored while a jump plays.
    void Highlight();
    engine::Task<> FadeIn(float duration);
    engine::Task<> FadeOut(float duration);

    bool IsActive() const { return _isActive; }
    bool IsHighlighted() const { return _isHighlighted; }
    engine::Button* Button() const { return _button.Get(); }
    // The whole percent shown; -1 before the first level.
    int ShownPercent() const { return _prevValue; }

private:
    void HandleLevelPropertyChange(float newValue, float oldValue);
    void EndHighlight();

    std::vector<LevelColorIndication> _colorIndications;
    engine::Vector2 _progressBarFillMinMax{0, 100};
    engine::Ref<engine::Image> _iconImage;
    std::shared_ptr<Game::UserTarget::UserTargetManager> _userTargetManager;
    std::shared_ptr<Game::UserTarget::Providers::UITargetProvider> _userTargetProvider;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Button> _button;
    int _prevValue = -1;
    bool _isActive = false;
    bool _isHighlighted = false;
    bool _gazeClaimed = false;
    std::shared_ptr<Game::Properties::AbstractProperty> _property;
    engine::TweenHandle _sizeTween;
    engine::SequenceHandle _highlight;
};

}  // namespace UI::Scenes::Quorbeline::Components::PropertyLevel
