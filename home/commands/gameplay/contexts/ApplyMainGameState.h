#pragma once
// Puts the game into its main state: the home scene as the only scene (under the loader alert), then the
// main screen alone on the screen stack, then MainGameStateAppliedSignal. Optional extra arguments to
// Command::Create: a std::shared_ptr<IMainScreenNavAction> for the main screen, a
// std::vector<PropertyModificationData> as the initial need impact, a ContextType to open first.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackNavigator.h"
#include "contracts/home/commands/Command.h"
#include "contracts/home/contexts/ContextType.h"
#include "sdk/config/data/PropertyModificationData.h"
#include "ui/main/IMainScreenNavAction.h"

namespace Game::Commands::Gameplay::Contexts {

class ApplyMainGameState final : public Utils::Commands::Command {
public:
    static constexpr std::string_view SCENE_NAME = "NewQuorbeline";
    static constexpr std::string_view INITIAL_IMPACT_ID = "InitialPropertiesImpactApplier/INITIAL_IMPACT";
    static constexpr std::string_view INITIAL_CONTEXT_ID = "ContextControlSystem/INITIAL_CONTEXT_ID";

    void Inject(engine::Injector& in);

    // A failed scene load fails the task: the stack is not reset, the loader stays and nothing is fired.
    engine::Task<> Execute() override;

private:
    void BindSceneExtras(engine::Container& sceneContainer) const;

    std::shared_ptr<UI::Root::ScreensNavigator::Screens::Main::IMainScreenNavAction> _navAction;
    std::shared_ptr<std::vector<Configs::RemoteConfig::Data::Properties::PropertyModificationData>>
        _propertiesModification;
    Game::Contexts::ContextController::ContextType _targetContextType =
        Game::Contexts::ContextController::ContextType::None;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<::Services::Scenes::IScenesService> _scenesService;
    std::shared_ptr<Navigation::StackNavigator> _screensNavigator;
    std::shared_ptr<Navigation::QueueNavigator> _alertsNavigator;
};

}  // namespace Game::Commands::Gameplay::Contexts
