#include "care/cleaning/CleaningFinishingTracker.h"

#include "care/cleaning/CleaningState.h"
#include "care/cleaning/CleaningStateMachine.h"
#include "care/cleaning/HygieneMenuReturn.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "pet/visualizers/DirtSpotPicker.h"

namespace Game::Care::Cleaning {

void CleaningFinishingTracker::Inject(engine::Injector& in) {
    _diContainer = in.GetContainer().weak_from_this();
    in.Resolve(_cleaningStateMachine);
    in.Resolve(_dirtSpotPicker);
    in.TryResolveId(_sceneLifetime, CleaningState::kSceneLifetimeId);
    in.TryResolve(_hygieneMenuReturn);
}

void CleaningFinishingTracker::Initialize() {
    // It listens for as long as the machine lives: after the last piece no other pull can start.
    _cleaningStateMachine->OnCleaningEnd().AddListener({this, &CleaningFinishingTracker::HandleCleaningEnd});
}

void CleaningFinishingTracker::HandleCleaningEnd(CleaningEventData) {
    if (!_dirtSpotPicker->DirtDictionary().empty()) return;
    auto finish = [weakContainer = _diContainer, back = _hygieneMenuReturn]() -> engine::Task<> {
        co_await engine::DelayMs(kFinishDelayMs);
        auto container = weakContainer.lock();
        if (!container) co_return;
        if (!back) {
            engine::Log::Error("Cleaning: the pet is clean but there is no way back to the hygiene menu");
            co_return;
        }
        // The command outlives this scene: applying the hygiene context unloads it.
        auto execute = [&back, &container] { return back->Execute(*container); };
        co_await engine::Routines::Run(execute);
    };
    engine::Routines::Start(_sceneLifetime, finish).Forget();
}

}  // namespace Game::Care::Cleaning
