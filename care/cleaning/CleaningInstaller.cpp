/*
 * Binds the parts of the cleaning mechanic into the scene's container. The managers are bound
 * under their lifecycle interfaces as well as their own type, so the container can drive them, and
 * they meet through the one state machine, whose end-of-pull event they listen to.
 */
#include "care/cleaning/CleaningInstaller.h"

#include <string>

#include "care/cleaning/CleaningCurrencyManager.h"
#include "care/cleaning/CleaningFinishingTracker.h"
#include "care/cleaning/CleaningPropertiesImpactManager.h"
#include "care/cleaning/CleaningState.h"
#include "care/cleaning/CleaningStateMachine.h"
#include "care/cleaning/CleaningToolController.h"
#include "care/cleaning/CleaningUserTargetManger.h"
#include "care/cleaning/CleaningXPManager.h"
#include "care/cleaning/DirtPickerProcessor.h"
#include "engine/di/DiError.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/ITickable.h"

namespace Game::Care::Cleaning {

void CleaningInstaller::InstallBindings(engine::Container& container) {
    // Checked before the first binding, so a missing tool does not leave the container half
    // filled.
    if (!_tool) throw engine::DiError("the cleaning scene has no tweezers");
    // The states and the finishing tracker look the token up under this id to stop their routines
    // when the scene unloads.
    container.BindValue<engine::CancellationToken>(_sceneLifetime).WithId(std::string(CleaningState::kSceneLifetimeId));
    container.Bind<DirtPickerProcessor>().AsSingle().NonLazy();
    // Bound weakly: the tweezers belong to the scene's objects, and the container must not keep
    // them alive.
    container.Bind<CleaningToolController>().FromWeak(_tool.Weak());
    container.Bind<CleaningStateMachine, engine::IInitializable, engine::ITickable, engine::ILateDisposable>()
        .To<CleaningStateMachine>()
        .AsSingle()
        .NonLazy();
    container.Bind<CleaningUserTargetManger, engine::IInitializable, engine::ILateDisposable>()
        .To<CleaningUserTargetManger>()
        .AsSingle()
        .NonLazy();
    container.Bind<CleaningPropertiesImpactManager, engine::IInitializable, engine::ILateDisposable>()
        .To<CleaningPropertiesImpactManager>()
        .AsSingle()
        .NonLazy();
    // NonLazy matters for the listeners: one created only on request would miss the pulls that
    // ended before.
    container.Bind<CleaningCurrencyManager, engine::IInitializable, engine::IDisposable>()
        .To<CleaningCurrencyManager>()
        .AsSingle()
        .NonLazy();
    container.Bind<CleaningFinishingTracker, engine::IInitializable>().To<CleaningFinishingTracker>().AsSingle().NonLazy();
    container.Bind<CleaningXPManager, engine::IInitializable, engine::IDisposable>()
        .To<CleaningXPManager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Care::Cleaning
