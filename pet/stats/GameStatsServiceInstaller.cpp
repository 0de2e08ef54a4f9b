/*
 * Registers the context change signal and one service instance, made eagerly because coin, level
 * and game signals fired before it subscribes would go unreported.
 */
#include "pet/stats/GameStatsServiceInstaller.h"

#include "engine/signals/Signals.h"
#include "pet/stats/GameContextChange.h"
#include "pet/stats/GameStatsService.h"

namespace Game::Services::GameStats {

void GameStatsServiceInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<GameContextChange>().OptionalSubscriber();
    container.Bind<IGameStatsService, GameStatsService>().To<GameStatsService>().AsSingle().NonLazy();
}

}  // namespace Game::Services::GameStats
