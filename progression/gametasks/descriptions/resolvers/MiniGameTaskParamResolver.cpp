/*
 * Looks up the config for the task's mini-game by its type, which serves as the config id, and
 * returns its localized name. Another task type, no config set or a game without a config gives
 * the empty text.
 */
#include "progression/gametasks/descriptions/resolvers/MiniGameTaskParamResolver.h"

#include <string>

#include "contracts/progression/gametasks/tasks/IMiniGameTask.h"
#include "minigames/framework/MiniGameConfigsSet.h"

namespace Game::Services::GameTasks::Descriptions {

std::string MiniGameTaskParamResolver::Resolve(const Game::GameTasks::GameTask& task,
                                               engine::Container& container) const {
    const auto* game = dynamic_cast<const Game::GameTasks::IMiniGameTask*>(&task);
    const auto configs = container.TryResolve<Game::Services::MiniGames::MiniGameConfigsSet>();
    if (!game || !configs) return {};
    const auto config = configs->TryGetConfigById(game->MiniGameType());
    return config ? config->LocalizedName() : std::string();
}

}  // namespace Game::Services::GameTasks::Descriptions
