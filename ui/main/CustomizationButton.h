#pragma once
// The shortcut to the customization screen, opened over the main screen on the root stack. A press while
// a customization screen is already on top is ignored, so a double tap opens one.
#include <memory>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"

#include "engine/ui/Button.h"
#include "foundation/navigation/ScreenRequest.h"
#include "foundation/navigation/StackScreen.h"

namespace Navigation {
class StackNavigator;
}

class CustomizationButton final : public engine::Component {
public:
    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

    engine::Button* Button() const { return _button.Get(); }

private:
    void HandleClick();

    std::shared_ptr<Navigation::StackNavigator> _stackNavigator;
    // Bound by the customization side under CustomizationScreenKey.
    std::shared_ptr<Navigation::ScreenRequest<Navigation::StackScreen>> _customizationScreen;
    engine::Ref<engine::Button> _button;
    engine::Callbacks<>::Id _clickListener = 0;
};
