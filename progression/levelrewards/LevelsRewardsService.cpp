#include "progression/levelrewards/LevelsRewardsService.h"

namespace Game::Services::LevelsRewards {

engine::Task<> LevelsRewardsService::Bootstrap() {
    co_return;
}

}  // namespace Game::Services::LevelsRewards
