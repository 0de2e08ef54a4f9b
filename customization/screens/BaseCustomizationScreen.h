#pragma once
// The base of the customization screens that show the pet trying items on: whenever one appears or becomes
// active again, the customization scene is loaded under the loader alert unless it is loaded already.
#include <functional>
#include <memory>

#include "contracts/customization/service/ICustomizationPreviewService.h"
#include "engine/async/Task.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackScreen.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

class BaseCustomizationScreen : public Navigation::StackScreen {
public:
    virtual void Inject(engine::Injector& in);

    void OnAppear(std::function<void()> onComplete) override;
    void OnBecameActive() override;

    // The load as a screen runs it: nothing when the scene is loaded; otherwise the loader alert goes up, the
    // load is awaited and the loader comes down whatever the outcome (a failure is logged), taking only its own
    // alert off the queue. Screens asking while it runs join it and show no second loader. Never fails.
    static engine::Task<> TryLoadScene(std::shared_ptr<Game::Services::Customization::ICustomizationPreviewService> preview,
                                       std::shared_ptr<Navigation::QueueNavigator> alerts);

protected:
    BaseCustomizationScreen() = default;

    std::shared_ptr<Game::Services::Customization::ICustomizationPreviewService> _previewService;
    std::shared_ptr<Navigation::QueueNavigator> _alertsNavigator;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
