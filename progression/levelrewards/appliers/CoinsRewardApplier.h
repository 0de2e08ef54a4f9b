/*
 * Pays a coin reward by passing its amount to the currency service. RewardApplier::Inject sets the
 * reward first and then calls InjectServices, so both pointers are filled before Apply runs.
 */
#pragma once
#include <memory>

#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "progression/levelrewards/appliers/RewardApplier.h"

namespace Game::Services::Currency {
class ICurrencyService;
}

namespace Game::Progression::LevelRewards::Appliers {

class CoinsRewardApplier final : public RewardApplier<CoinsLevelReward> {
public:
    engine::Task<> Apply() override;

private:
    void InjectServices(engine::Injector& in) override;

    std::shared_ptr<Game::Services::Currency::ICurrencyService> _currencyService;
};

}  // namespace Game::Progression::LevelRewards::Appliers
