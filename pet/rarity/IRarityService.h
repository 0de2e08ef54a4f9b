#pragma once
#include <string>

#include "pet/rarity/RarityType.h"
#include "contracts/sdk/config/data/FoodType.h"
#include "contracts/sdk/config/data/SoapType.h"

namespace Game::Services::Rarity {

// A rarity is a lookup in the remote tables, never a draw.
class IRarityService {
public:
    virtual ~IRarityService() = default;

    virtual void Bootstrap() = 0;
    virtual RarityType GetCustomizationRarity(const std::string& id) = 0;
    virtual RarityType GetFoodRarity(Configs::RemoteConfig::Data::Foods::FoodType id) = 0;
    virtual RarityType GetSoapRarity(Configs::RemoteConfig::Data::Soaps::SoapType id) = 0;
};

}  // namespace Game::Services::Rarity
