/*
 * Logs the unlocked game and announces it on the signal bus, leaving the unlocking to whoever
 * subscribes.
 */
#include "progression/levelrewards/appliers/MiniGameApplier.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "minigames/framework/MiniGameApplySignal.h"

namespace Game::Progression::LevelRewards::Appliers {

void MiniGameApplier::InjectServices(engine::Injector& in) {
    in.Resolve(_signalBus);
}

engine::Task<> MiniGameApplier::Apply() {
    const auto& game = levelReward->MiniGameId();
    engine::Log::Info("Game {} unlocked",
                      game ? std::string(Game::Services::MiniGames::ToString(*game)) : "");
    // Fired for an absent game too, so a subscriber has to check the optional before using it.
    _signalBus->Fire(Game::Services::MiniGames::MiniGameApplySignal{game});
    co_return;
}

}  // namespace Game::Progression::LevelRewards::Appliers
