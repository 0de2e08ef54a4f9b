/*
 * Connects loading, melting and the finish callback. Initialize subscribes to the melter and
 * starts the load, whose result goes to the melter; when the melter reports the end, the listener
 * gets the food type. LateDispose undoes the subscription.
 */
#include "care/melting/MeltingManager.h"

#include "care/melting/Melter.h"
#include "care/melting/MeltingDataLoader.h"
#include "engine/async/Routines.h"
#include "engine/di/Injector.h"

namespace Game::Melting {

void MeltingManager::Inject(engine::Injector& in) {
    in.Resolve(_meltingDataLoader);
    std::shared_ptr<Melter> melter;
    in.Resolve(melter);
    _melter = engine::Ref<Melter>(melter);
    in.Resolve(_config);
    in.TryResolve(_onMeltingFinishListener);
}

void MeltingManager::Initialize() {
    Melter* melter = _melter.Get();
    if (!melter) return;
    melter->OnFinishMelt().AddListener(Utils::Events::Listener<>(this, &MeltingManager::HandleMeltingFinish));
    // Captures the loader and a weak target instead of this, and looks the melter up again after
    // the wait because it may have been destroyed meanwhile.
    engine::Routines::Start(melter, [loader = _meltingDataLoader, target = _melter]() -> engine::Task<> {
        MeltingConfig config = co_await loader->LoadMeltingConfig();
        if (Melter* m = target.Get()) m->Initialize(std::move(config));
    }).Forget();
}

void MeltingManager::LateDispose() {
    if (Melter* melter = _melter.Get())
        melter->OnFinishMelt().RemoveListener(Utils::Events::Listener<>(this, &MeltingManager::HandleMeltingFinish));
}

void MeltingManager::HandleMeltingFinish() {
    if (_onMeltingFinishListener) _onMeltingFinishListener(_config.Type());
}

}  // namespace Game::Melting
