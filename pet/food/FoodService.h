#pragma once
#include "pet/food/IFoodService.h"

namespace Game::Services::Food {

// The player owns no food or substance yet and none can be added: the stocks are not kept until their
// records are.
class FoodService final : public IFoodService {
public:
    void Bootstrap() override {}
    void AddFood(FoodType, int) override {}
    void RemoveFood(FoodType) override {}
    int GetFoodRecordsCount() const override { return 0; }
    std::shared_ptr<FoodRecord> GetFoodRecordByIndex(int) const override { return nullptr; }
    std::shared_ptr<FoodRecord> GetFoodRecordByType(FoodType) const override { return nullptr; }
    void AddSubstance(FoodType, int) override {}
    void RemoveSubstance(FoodType) override {}
    int GetSubstanceRecordsCount() const override { return 0; }
    std::shared_ptr<FoodRecord> GetSubstanceRecordByIndex(int) const override { return nullptr; }
    std::shared_ptr<FoodRecord> GetSubstanceRecordByType(FoodType) const override { return nullptr; }
    bool CreateFoodFromSubstance(FoodType) override { return false; }
    std::shared_ptr<const FoodConfig> GetFoodConfigByType(FoodType) const override { return nullptr; }
    const Records& FoodRecords() const override { return _foodsRecordsList; }
    const Records& SubstancesRecords() const override { return _substancesRecordsList; }

private:
    Records _foodsRecordsList;
    Records _substancesRecordsList;
};

}  // namespace Game::Services::Food
