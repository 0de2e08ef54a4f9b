#pragma once
// Pushes the reward presenter on the root stack for the care mechanics and home, which queue rewards
// below this library and wait for them to be shown.
#include <memory>
#include <optional>

#include "contracts/customization/presenter/IPresenterScreenOpener.h"
#include "customization/presenter/PresenterScreen.h"
#include "engine/async/SharedTask.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"

namespace Game::Services::Customization {

class PresenterScreenOpener final : public IPresenterScreenOpener {
public:
    void Inject(engine::Injector& in) { in.TryResolveId(_stackNavigator, Navigation::NavigatorsIds::RootScreens); }

    std::optional<engine::SharedTask<>> Open() override {
        if (!_stackNavigator) return std::nullopt;
        using UI::Root::ScreensNavigator::Screens::Presenter::PresenterScreen;
        PresenterScreen* presenter = _stackNavigator->Push<PresenterScreen>();
        if (!presenter) return std::nullopt;
        return presenter->GetPresenterAwaiter();
    }

private:
    std::shared_ptr<Navigation::StackNavigator> _stackNavigator;
};

}  // namespace Game::Services::Customization
