#pragma once
// The small controls the customization screens share: the pulsing new-item badge, a category button with
// its badge, and the ring of category buttons that grows in child by child.
#include <memory>
#include <optional>
#include <vector>

#include "contracts/customization/service/CustomizationType.h"
#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/signals/SignalSubscription.h"
#include "engine/tween/SequenceHandle.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace engine {
class Button;
class SignalBus;
}  // namespace engine
namespace Game::Services::Customization {
class ICustomizationService;
}

namespace UI::Root::ScreensNavigator::Screens::Customization {

class Badge final : public engine::Component {
public:
    static constexpr float PulseRest = 1;
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseGrow = 0.15f;

    void Show();
    void Hide();
    bool IsShown() const;
    void OnDestroy() override;

private:
    engine::SequenceHandle _animation;
};

class CustomizationToolButton final : public engine::Component {
public:
    // Editor parts, set by the template.
    Game::Services::Customization::CustomizationType customizationType =
        Game::Services::Customization::CustomizationType::Hat;
    engine::Ref<Badge> badge;

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    Game::Services::Customization::CustomizationType CustomizationType() const { return customizationType; }
    engine::Button* ButtonComponent() const { return _button.Get(); }
    Utils::Events::InvokableEvent<Game::Services::Customization::CustomizationType>& OnButtonClickEvent() {
        return _onButtonClick;
    }
    void SetupBadge();

private:
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    engine::SignalSubscription _dressed;
    bool _isSubscribed = false;
    engine::Ref<engine::Button> _button;
    engine::Callbacks<>::Id _click = 0;
    Utils::Events::InvokableEvent<Game::Services::Customization::CustomizationType> _onButtonClick;
};

class CustomizationRadialButtonGroup final : public engine::Component {
public:
    static constexpr int kStepMs = 30;
    static constexpr int kTailMs = 200;
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kTransparentAlpha = 0.6f;

    // Editor parts, set by the template.
    std::vector<engine::Ref<CustomizationToolButton>> customizationToolButtons;

    // Set by the owner before the group starts.
    std::optional<Game::Services::Customization::CustomizationType> ActiveCustomizationType;
    bool IsButtonsTransparent = false;

    void Start() override;
    void OnDestroy() override;

    Utils::Events::InvokableEvent<Game::Services::Customization::CustomizationType>& OnButtonsClickEvent() {
        return _onButtonsClick;
    }
    // Every direct child grows from nothing in turn, kStepMs apart; the task ends kTailMs after the last
    // starts. Game time, checked once a frame.
    engine::Task<> ShowComponents();
    engine::Task<> HideComponents();

private:
    static engine::Task<> Scale(engine::Ref<CustomizationRadialButtonGroup> self, float from, float to, bool grow);
    void HandleButtonClick(Game::Services::Customization::CustomizationType type);

    bool _isSubscribed = false;
    Utils::Events::InvokableEvent<Game::Services::Customization::CustomizationType> _onButtonsClick;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
