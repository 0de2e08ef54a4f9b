#pragma once
// The daily task panel: how many rewards of the day were claimed, its experience and, once done, a claim
// button or the check of a claimed reward.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
class Container;
class SignalBus;
}  // namespace engine
namespace Game::Services::GameTasks {
class IGameTasksService;
}

namespace UI::Root::ScreensNavigator::Screens::Tasks::Views {

class ProgressBar;

class DailyGameTaskView final : public engine::Component {
public:
    struct Parts {
        engine::Text* progressText = nullptr;
        ProgressBar* progressBar = nullptr;
        engine::Button* claimButton = nullptr;
        engine::GameObject* checkIcon = nullptr;
        engine::Text* expAmount = nullptr;
        engine::Text* descriptionText = nullptr;
    };
    void SetParts(const Parts& parts);
    engine::Button* ClaimButton() const { return _claimButton.Get(); }
    engine::GameObject* CheckIcon() const { return _checkIcon.Get(); }

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    void UpdateView();

private:
    void HandleClaim();
    engine::Task<> Claim();

    engine::Ref<engine::Text> _progressText;
    engine::Ref<ProgressBar> _progressBar;
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::GameObject> _checkIcon;
    engine::Ref<engine::Text> _expAmount;
    engine::Ref<engine::Text> _descriptionText;
    int _descriptionFontSize = 0;  // as built: the fit shrinks from it
    std::shared_ptr<engine::Container> _diContainer;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Game::Services::GameTasks::IGameTasksService> _gameTasksService;
    bool _isSubscribed = false;
    bool _isClaiming = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks::Views
