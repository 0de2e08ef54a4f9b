/*
 * Fills the scene's container with the snake settings, the shared scene bindings, the time scale
 * manager and the tutorial's score goal.
 */
#include "minigames/snake/SnakeInstaller.h"

#include "engine/di/Container.h"
#include "foundation/utils/timescale/TimeScaleManager.h"
#include "minigames/framework/session/MiniGameSceneBindings.h"
#include "minigames/framework/tutorial/MiniGamesTutorialInstaller.h"
#include "minigames/snake/SnakeManager.h"
#include "minigames/snake/TutorialSnakeScoreManager.h"

namespace Game::MiniGames::Snake {

void SnakeInstaller::InstallBindings(engine::Container& container) {
    // AsSingle gives every part of the game the same settings, and NonLazy creates them even
    // before something asks for them.
    container.Bind<SnakeManager>().AsSingle().NonLazy();
    MiniGameSceneBindings::Install(container);
    container.Bind<Utils::TimeScale::TimeScaleManager>().AsSingle().NonLazy();
    container.Install<MiniGamesTutorialInstaller<TutorialSnakeScoreManager>>();
}

}  // namespace Game::MiniGames::Snake
