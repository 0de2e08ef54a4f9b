/*
 * Grants a soap reward by passing the reward's soap type to the washing service, and completes
 * without suspending at any point.
 */
#include "progression/levelrewards/appliers/SoapRewardApplier.h"

#include "pet/washing/IWashingService.h"

namespace Game::Progression::LevelRewards::Appliers {

void SoapRewardApplier::InjectServices(engine::Injector& in) {
    in.Resolve(_washingService);
}

engine::Task<> SoapRewardApplier::Apply() {
    _washingService->AddSoap(levelReward->soapType);
    co_return;
}

}  // namespace Game::Progression::LevelRewards::Appliers
