#pragma once
#include "pet/rarity/IRarityService.h"

namespace Game::Services::Rarity {

// No rarity tables are read yet, so every item is common.
class RarityService final : public IRarityService {
public:
    void Bootstrap() override {}
    RarityType GetCustomizationRarity(const std::string&) override { return RarityType::Common; }
    RarityType GetFoodRarity(Configs::RemoteConfig::Data::Foods::FoodType) override {
        return RarityType::Common;
    }
    RarityType GetSoapRarity(Configs::RemoteConfig::Data::Soaps::SoapType) override {
        return RarityType::Common;
    }
};

}  // namespace Game::Services::Rarity
