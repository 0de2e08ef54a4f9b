/*
 * Shows a mini-game's thumbnail for a task that names one. Inject builds the table of types and
 * pictures from the game configs, skipping games without a thumbnail. Fill scans it in order, so
 * the first of two entries for one game wins and an unlisted game leaves the image untouched.
 */
#include "progression/gametasks/descriptions/previews/MiniGameTaskPreview.h"

#include "contracts/progression/gametasks/tasks/IMiniGameTask.h"
#include "engine/di/Container.h"
#include "minigames/framework/MiniGameConfigsSet.h"

namespace Game::Services::GameTasks::Previews {

void MiniGameTaskPreview::Inject(engine::Injector& in) {
    SpriteTaskPreview::Inject(in);
    // Entries already in the table are kept, so a second injection neither doubles nor replaces
    // them.
    if (!_typesToPreview.empty()) return;
    if (auto configs = in.GetContainer().TryResolve<Game::Services::MiniGames::MiniGameConfigsSet>())
        for (const auto& config : configs->AllConfigs())
            if (config && config->GameThumbnail)
                _typesToPreview.push_back({config->Id, config->GameThumbnail});
}

bool MiniGameTaskPreview::IsMatching(const Game::GameTasks::GameTask& task) const {
    return dynamic_cast<const Game::GameTasks::IMiniGameTask*>(&task) != nullptr;
}

void MiniGameTaskPreview::Fill(const Game::GameTasks::GameTask& task, engine::Transform*) {
    const auto* game = dynamic_cast<const Game::GameTasks::IMiniGameTask*>(&task);
    if (!game) return;
    for (const auto& entry : _typesToPreview)
        if (entry.type == game->MiniGameType()) {
            Show(entry.preview);
            return;
        }
}

}  // namespace Game::Services::GameTasks::Previews
