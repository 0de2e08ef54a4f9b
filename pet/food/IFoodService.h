#pragma once
#include <memory>
#include <vector>

#include "pet/food/FoodConfig.h"
#include "pet/food/FoodRecord.h"

namespace Game::Services::Food {

// Ready food and raw substances, each a list of records by kind.
class IFoodService {
public:
    using Records = std::vector<std::shared_ptr<FoodRecord>>;

    virtual ~IFoodService() = default;

    virtual void Bootstrap() = 0;
    virtual void AddFood(FoodType type, int count) = 0;
    virtual void RemoveFood(FoodType type) = 0;
    virtual int GetFoodRecordsCount() const = 0;
    virtual std::shared_ptr<FoodRecord> GetFoodRecordByIndex(int index) const = 0;
    virtual std::shared_ptr<FoodRecord> GetFoodRecordByType(FoodType type) const = 0;
    virtual void AddSubstance(FoodType type, int count) = 0;
    virtual void RemoveSubstance(FoodType type) = 0;
    virtual int GetSubstanceRecordsCount() const = 0;
    virtual std::shared_ptr<FoodRecord> GetSubstanceRecordByIndex(int index) const = 0;
    virtual std::shared_ptr<FoodRecord> GetSubstanceRecordByType(FoodType type) const = 0;
    virtual bool CreateFoodFromSubstance(FoodType type) = 0;
    // Null when the kind has no configuration.
    virtual std::shared_ptr<const FoodConfig> GetFoodConfigByType(FoodType type) const = 0;
    virtual const Records& FoodRecords() const = 0;
    virtual const Records& SubstancesRecords() const = 0;

    // The kinds of food held, in the records' order; a record counts whatever its count.
    std::vector<FoodType> GetAllFoodThatUserHave() const {
        std::vector<FoodType> types;
        for (const auto& record : FoodRecords())
            if (record) types.push_back(record->type);
        return types;
    }
};

}  // namespace Game::Services::Food
