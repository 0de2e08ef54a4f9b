#include "progression/offline/OfflineXPPresenter.h"

#include "engine/core/Log.h"
#include "foundation/app/startscreens/OfflineXPClosedSignal.h"

namespace Game::Services::OfflineExperience {

void OfflineXPPresenter::Inject(engine::Injector& in) {
    in.Resolve(_signalBus);
    in.Resolve(_offlineExperienceService);
}

void OfflineXPPresenter::Present() {
    if (_offlineExperienceService->OfflineXP() >= 1)
        engine::Log::Warning(
            "OfflineXPPresenter: {} offline experience to offer, but no screen to offer it on",
            _offlineExperienceService->OfflineXP());
    _signalBus->Fire<::Services::StartScreens::OfflineXPClosedSignal>();
}

}  // namespace Game::Services::OfflineExperience
