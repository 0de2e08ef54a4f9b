#pragma once
// What a present holds: a gift that helps with an open task, else one for the context on screen.
#include <array>
#include <memory>
#include <vector>

#include "contracts/home/contexts/ContextType.h"
#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "engine/core/Random.h"
#include "progression/presents/TaskGift.h"

namespace Game::Progression::Presents {

class PresentRewardsChooser {
public:
    // Each pick is uniform among these, in this order.
    static constexpr std::array kSmallFood{Configs::RemoteConfig::Data::Foods::FoodType::Apple,
                                           Configs::RemoteConfig::Data::Foods::FoodType::Pepper,
                                           Configs::RemoteConfig::Data::Foods::FoodType::Tomato,
                                           Configs::RemoteConfig::Data::Foods::FoodType::Carrot,
                                           Configs::RemoteConfig::Data::Foods::FoodType::Banana,
                                           Configs::RemoteConfig::Data::Foods::FoodType::Worm};
    static constexpr std::array kLargeFood{Configs::RemoteConfig::Data::Foods::FoodType::Hotdog,
                                           Configs::RemoteConfig::Data::Foods::FoodType::Chicken,
                                           Configs::RemoteConfig::Data::Foods::FoodType::Burger};
    static constexpr std::array kFreeSoaps{Configs::RemoteConfig::Data::Soaps::SoapType::Blue,
                                           Configs::RemoteConfig::Data::Soaps::SoapType::Cyan,
                                           Configs::RemoteConfig::Data::Soaps::SoapType::Orange,
                                           Configs::RemoteConfig::Data::Soaps::SoapType::Yellow};
    static constexpr std::array kCoinAmounts{1000, 2000};
    // A target this large is a configuration fault, not a gift of that many pieces.
    static constexpr int kMaxPieces = 100;

    // The first open task (in order) whose gift is not empty gives the present; otherwise the context does.
    static LevelRewards::LevelRewards ChooseRewards(const std::vector<std::shared_ptr<Game::GameTasks::GameTask>>& tasks,
                                                    Game::Contexts::ContextController::ContextType context,
                                                    engine::Random& random);
    static LevelRewards::LevelRewards ChooseRewardsByTask(const TaskGift& gift, engine::Random& random);
    static LevelRewards::LevelRewards ChooseRewardsByContext(Game::Contexts::ContextController::ContextType context,
                                                             engine::Random& random);
};

}  // namespace Game::Progression::Presents
