#pragma once
// Starts a mini-game in its own scene. A pet with too little energy gets the not-enough-energy offer
// first, and the game starts only when the player continues from it. Execute returns at once: the load
// goes on by itself and keeps the command alive until it is over.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackNavigator.h"
#include "contracts/home/commands/Command.h"
#include "home/commands/navigation/MiniGameLoadingParams.h"
#include "pet/needs/IPropertiesService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Commands::Navigation {

class MiniGameLoadCommand final : public Utils::Commands::Command,
                                  public std::enable_shared_from_this<MiniGameLoadCommand> {
public:
    static constexpr std::string_view MULTIPLIER_ID = "Multiplier";
    static constexpr const char* kEnergyThresholdKey = "miniGamesEnergyThreshold";

    void Inject(engine::Injector& in);

    MiniGameLoadCommand& WithParams(const MiniGameLoadingParams& parameters);
    engine::Task<> Execute() override;

    // Starts at once when the energy is above the threshold (or not checked), else behind the modal. The
    // start runs at most once: it fires the started event, empties the root stack, then calls `callback`.
    void CheckAndLoad(Game::Services::MiniGames::MiniGameType gameType, std::function<void()> callback);
    // The load under the loader. A failure puts the main screen back on the games tab.
    engine::Task<> Callback();

    // The scene of each game, by its enumerator's name; none for a value without a game.
    static std::optional<std::string> SceneName(Game::Services::MiniGames::MiniGameType type);

    const MiniGameLoadingParams& Parameters() const { return _parameters; }

private:
    void BindSceneExtras(engine::Container& sceneContainer) const;
    void RestoreMainScreen();

    std::shared_ptr<::Services::Scenes::IScenesService> _scenesService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    MiniGameLoadingParams _parameters;
    std::shared_ptr<::Navigation::StackNavigator> _screensNavigator;
    std::shared_ptr<::Navigation::QueueNavigator> _modalsNavigator;
    std::shared_ptr<::Navigation::QueueNavigator> _alertsNavigator;
};

}  // namespace Game::Commands::Navigation
