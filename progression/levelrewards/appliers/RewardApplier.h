#pragma once
#include <memory>

#include "engine/di/Injector.h"
#include "progression/levelrewards/appliers/IRewardApplier.h"

namespace Game::Progression::LevelRewards::Appliers {

// An applier of one reward class; the reward comes as the extra argument of its creation.
template <class T>
class RewardApplier : public IRewardApplier {
public:
    void Inject(engine::Injector& in) {
        in.Resolve(levelReward);
        InjectServices(in);
    }

protected:
    virtual void InjectServices(engine::Injector& in) = 0;

    std::shared_ptr<T> levelReward;
};

}  // namespace Game::Progression::LevelRewards::Appliers
