#include "progression/levelrewards/appliers/CoinsRewardApplier.h"

#include "pet/currency/ICurrencyService.h"

namespace Game::Progression::LevelRewards::Appliers {

void CoinsRewardApplier::InjectServices(engine::Injector& in) {
    in.Resolve(_currencyService);
}

engine::Task<> CoinsRewardApplier::Apply() {
    // The balance refuses a negative amount itself.
    _currencyService->Add(levelReward->amount);
    co_return;
}

}  // namespace Game::Progression::LevelRewards::Appliers
