#include "minigames/framework/session/MiniGameOpeners.h"

#include <memory>
#include <optional>

#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/async/Delay.h"
#include "engine/scenes/SceneRegistry.h"
#include "foundation/navigation/Openers.h"
#include "contracts/home/commands/Command.h"
#include "home/commands/navigation/MiniGameLoadCommand.h"
#include "home/commands/navigation/MiniGameLoadingParams.h"
#include "contracts/minigames/framework/MiniGameType.h"

namespace Game::MiniGames {

using Services::MiniGames::MiniGameType;

namespace {

// The pet tab, just shown, still runs its entrance and becomes active at its end, when it loads the home
// scene again if it is gone: a game loaded before then would be replaced at once. A player cannot reach a
// tile that fast.
constexpr float kSettleSeconds = 1.0f;

}  // namespace

std::vector<std::string> MiniGameOpeners::Register() {
    std::vector<std::string> registered;
    // Every value of the enumeration; a teaser has no scene.
    for (int value = 0; value <= static_cast<int>(MiniGameType::Snake); ++value) {
        const auto type = static_cast<MiniGameType>(value);
        const std::optional<std::string> scene = Commands::Navigation::MiniGameLoadCommand::SceneName(type);
        if (!scene) continue;
        const std::string name = PREFIX + *scene;
        if (!engine::SceneRegistry::IsRegistered(*scene) || Navigation::Openers::Find(name)) continue;
        Navigation::Openers::Register(
            name, "the " + *scene + " game, started as its tile would (no energy check, multiplier 1)",
            [type](engine::Container& project) -> engine::Task<> {
                co_await engine::Delay(kSettleSeconds);
                Commands::Navigation::MiniGameLoadingParams params;
                params.type = type;
                params.multiplyer = 1;
                params.ignoreEnergy = true;
                auto command = Utils::Commands::Command::Create<Commands::Navigation::MiniGameLoadCommand>(project);
                command->WithParams(params);
                co_await command->Execute();
            });
        registered.push_back(name);
    }
    return registered;
}

}  // namespace Game::MiniGames
