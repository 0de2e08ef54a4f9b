/*
 * Fills the scene's container with what a run of the game needs. The board already exists in the
 * scene and is bound by a weak pointer, while the container makes the other objects itself, one of
 * each. The floor and the tracks are copied into their bindings, so the installer may be a
 * temporary that is gone before they are used. The objects find each other through injection, not
 * through this class.
 */
#include "minigames/musicdance/MusicAndDanceInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/ITickable.h"
#include "foundation/utils/timescale/TimeScaleManager.h"
#include "minigames/framework/session/MiniGameSceneBindings.h"
#include "minigames/framework/tutorial/MiniGamesTutorialInstaller.h"
#include "minigames/musicdance/MusicAndDanceGenerator.h"
#include "minigames/musicdance/MusicAndDanceModeProvider.h"
#include "minigames/musicdance/MusicAndDanceMusicPlayer.h"
#include "minigames/musicdance/MusicAndDancePropertiesImpactManager.h"
#include "minigames/musicdance/MusicAndDanceUI.h"
#include "minigames/musicdance/Tutorial/TutorialMusicAndDanceScoreManager.h"

namespace Game::MiniGames::MusicAndDance {

MusicAndDanceInstaller::MusicAndDanceInstaller(MusicAndDanceUI* board, MusicAndDanceFloor floor,
                                               MusicAndDanceMusic music)
    : _musicAndDanceUI(board), _floor(std::move(floor)), _music(std::move(music)) {}

void MusicAndDanceInstaller::InstallBindings(engine::Container& container) {
    // Without a board nothing is bound here, and whatever resolves the board has to cope with
    // that.
    if (_musicAndDanceUI.Get()) container.Bind<MusicAndDanceUI>().FromWeak(_musicAndDanceUI.Weak());
    // An unreadable "musicAndDanceImpact" takes its built-in record with a warning, as in every game.
    MiniGameSceneBindings::Install(container);
    container.Bind<Utils::TimeScale::TimeScaleManager>().AsSingle().NonLazy();
    container.Bind<MusicAndDanceModeProvider, engine::IInitializable, engine::IDisposable>()
        .To<MusicAndDanceModeProvider>()
        .AsSingle()
        .NonLazy();
    // The container stores the factory below, so a shared pointer captured in it would make the
    // container keep itself alive.
    std::weak_ptr<engine::Container> scene = container.weak_from_this();
    container.Bind<MusicAndDanceCompanionsManager, engine::IDisposable>()
        .FromMethod([floor = _floor, scene](engine::Injector&) {
            return std::make_shared<MusicAndDanceCompanionsManager>(floor, scene);
        })
        .AsSingle()
        .NonLazy();
    container.Bind<MusicAndDanceGenerator>().To<MusicAndDanceGenerator>().AsSingle().NonLazy();
    // The music player looks this record up with TryResolve when it is injected; without the
    // binding it would have no tracks and stay silent.
    container.Bind<MusicAndDanceMusic>().FromInstance(std::make_shared<MusicAndDanceMusic>(_music));
    container.Bind<MusicAndDanceMusicPlayer, engine::IInitializable, engine::ITickable, engine::ILateDisposable>()
        .To<MusicAndDanceMusicPlayer>()
        .AsSingle()
        .NonLazy();
    container.Bind<MusicAndDancePropertiesImpactManager, engine::IInitializable, engine::IDisposable>()
        .To<MusicAndDancePropertiesImpactManager>()
        .AsSingle()
        .NonLazy();
    container.Install<MiniGamesTutorialInstaller<Tutorial::TutorialMusicAndDanceScoreManager>>();
}

}  // namespace Game::MiniGames::MusicAndDance
