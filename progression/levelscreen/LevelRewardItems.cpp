/*
 * Fills the coins, garden, food and soap cards, each through its own FillContent, which the base
 * Awake calls only when a reward was injected. Each override casts the shared reward to its own
 * type and sets the picture and text through the base helpers. Where the picture is fixed it is
 * set before the cast, so a reward of another type would still get a picture but no text.
 */
#include <memory>
#include <string>

#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "contracts/progression/levelrewards/GardenActionReward.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "progression/levelscreen/CoinsLevelRewardItem.h"
#include "progression/levelscreen/FoodLevelRewardItem.h"
#include "progression/levelscreen/GardenActionRewardItem.h"
#include "progression/levelscreen/LevelRewardPictures.h"
#include "progression/levelscreen/SoapLevelRewardItem.h"

namespace UI::Root::ScreensNavigator::Screens::Level {

namespace Rewards = Game::Progression::LevelRewards;

void CoinsLevelRewardItem::FillContent() {
    SetPicture(LevelRewardPictures::Coins);
    if (auto coins = std::dynamic_pointer_cast<Rewards::CoinsLevelReward>(_levelReward))
        SetName(std::to_string(coins->amount));
}

void GardenActionRewardItem::FillContent() {
    SetPicture(LevelRewardPictures::Garden);
    // An amount of 5 reads +5 here, where the coins card shows a plain 5.
    if (auto garden = std::dynamic_pointer_cast<Rewards::GardenActionReward>(_levelReward))
        SetName("+" + std::to_string(garden->amount));
}

void FoodLevelRewardItem::FillContent() {
    // The picture depends on the food type, so it has to wait for the cast as well.
    if (auto food = std::dynamic_pointer_cast<Rewards::FoodLevelReward>(_levelReward)) {
        SetPicture(LevelRewardPictures::Food(food->foodType));
        SetName(std::string(Configs::RemoteConfig::Data::Foods::ToString(food->foodType)));
    }
}

void SoapLevelRewardItem::FillContent() {
    SetPicture(LevelRewardPictures::Soap);
    if (auto soap = std::dynamic_pointer_cast<Rewards::SoapLevelReward>(_levelReward))
        SetName(std::string(Configs::RemoteConfig::Data::Soaps::ToString(soap->soapType)) + " soap");
}

}  // namespace UI::Root::ScreensNavigator::Screens::Level
