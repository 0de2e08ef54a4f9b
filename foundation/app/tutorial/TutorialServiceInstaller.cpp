/*
 * Registers the tutorial service and the signals it fires.
 */
#include "foundation/app/tutorial/TutorialServiceInstaller.h"

#include "engine/signals/Signals.h"
#include "foundation/app/tutorial/GameFlowTutorialCompleted.h"
#include "foundation/app/tutorial/TutorialService.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"

namespace Services::Tutorial {

void TutorialServiceInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<TutorialStepCompleted>();
    container.DeclareSignal<GameFlowTutorialCompleted>();
    // Both types resolve to one instance, so whoever asks for either sees the same completed
    // steps.
    container.Bind<ITutorialService, TutorialService>().To<TutorialService>().AsSingle().NonLazy();
}

}  // namespace Services::Tutorial
