#pragma once
namespace Configs::RemoteConfig::Data::LevelsRewards {

enum class RewardType : int {
    Coins = 0,
    Food = 1,
    Soap = 2,
    Customization = 3,
    Experience = 4,
    GardenAction = 5,
    Substance = 6,
    MiniGame = 7,
};

}  // namespace Configs::RemoteConfig::Data::LevelsRewards
