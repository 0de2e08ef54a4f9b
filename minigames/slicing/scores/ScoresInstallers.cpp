/*
 * Registers the combo qualifier and the score collectors as single instances that the container
 * creates at once. They work purely through signals, linked by ComboSignal, which the qualifier
 * fires and one collector turns into points.
 */
#include "minigames/slicing/scores/ScoresInstallers.h"

#include "engine/di/Container.h"
#include "engine/signals/Signals.h"
#include "minigames/slicing/scores/ComboEventQualifier.h"
#include "minigames/slicing/scores/ScoreCollectors.h"

namespace Game::MiniGames::ZuvurOvezu {
namespace {

// C needs a constructor taking the signal bus and the progress manager. NonLazy matters because a
// collector subscribes in Initialize, and one that is created only on request would miss cuts.
template <class C>
void BindCollector(engine::Container& container) {
    container.Bind<C, engine::IInitializable, engine::IDisposable>()
        .FromMethod([](engine::Injector& in) {
            return std::make_shared<C>(in.Resolve<engine::SignalBus>(), in.Resolve<Services::MiniGames::IMiniGameProgressManager>());
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace

void ComboEventQualifierInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<ComboSignal>().OptionalSubscriber();
    container.Bind<ComboEventQualifier, engine::IInitializable, engine::IDisposable>()
        .FromMethod([](engine::Injector& in) { return std::make_shared<ComboEventQualifier>(in.Resolve<engine::SignalBus>()); })
        .AsSingle()
        .NonLazy();
}

void GameplayEventsQualifiersInstaller::InstallBindings(engine::Container& container) {
    container.Install(ComboEventQualifierInstaller());
}

void ScoresInstaller::InstallBindings(engine::Container& container) {
    BindCollector<SlicingScoresCollector>(container);
    // Adds to the points of the single cuts: a combo of three manual cuts brings 3 + 3 = 6.
    BindCollector<ComboScoresCollector>(container);
    BindCollector<SpecialItemSlicingScoresCollector>(container);
}

}  // namespace Game::MiniGames::ZuvurOvezu
