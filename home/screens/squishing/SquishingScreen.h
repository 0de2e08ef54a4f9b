#pragma once
// The mood context's screen for squeezing the pet with nothing else to do: the context arrows go, and the
// header's close button, for exactly as long as the screen lives, brings the mood screen back.
#include <memory>

#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/header/HeaderSetup.h"
#include "ui/kit/screens/FadingStackScreen.h"

class ContextSwitchPanel;
namespace UI::Root::ScreensNavigator::Components::Header {
class Header;
}

namespace UI::Scenes::Quorbeline::Screens::SquishingScreen {

class SquishingScreen final : public UI::Kit::Screens::FadingStackScreen {
public:
    static constexpr Navigation::ScreenTypeName<SquishingScreen> TypeName{
        "UI.Scenes.Quorbeline.Screens.SquishingScreen.SquishingScreen"};

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    void HandleClosePress();
    const std::shared_ptr<const UI::Root::ScreensNavigator::Components::Header::HeaderSetup>& GetHeaderSetup() const {
        return _headerSetup;
    }

private:
    std::shared_ptr<UI::Root::ScreensNavigator::Components::Header::Header> _header;
    // Weak: the scene may destroy the panel before this screen when it goes.
    engine::Ref<ContextSwitchPanel> _contextSwitchPanel;
    std::shared_ptr<const UI::Root::ScreensNavigator::Components::Header::HeaderSetup> _headerSetup;
    bool _setupAdded = false;
    bool _closing = false;
};

}  // namespace UI::Scenes::Quorbeline::Screens::SquishingScreen
