/*
 * Keeps one record per food type in a plain list, in the order in which the types were first
 * added. Adding goes to the existing record or makes a new one; removing takes one piece and drops
 * the record when none is left. Substances are inert: they are never stored, found or turned into
 * food.
 */
#pragma once
// The food inventory as the satiety strip reads it, in memory and without pictures: items stay without
// sprites. Counts the pieces taken.
#include <algorithm>
#include <memory>

#include "pet/food/IFoodService.h"

namespace Game::Home::Testing {

class FakeFoodService final : public Game::Services::Food::IFoodService {
public:
    using FoodType = Configs::RemoteConfig::Data::Foods::FoodType;
    using FoodRecord = Game::Services::Food::FoodRecord;

    void Bootstrap() override {}
    void AddFood(FoodType type, int count) override {
        // Adding the same type twice leaves a single record, so the record count is the number of
        // different foods and not of pieces.
        if (auto record = GetFoodRecordByType(type)) record->AddCount(count);
        else _records.push_back(std::make_shared<FoodRecord>(type, count));
    }
    void RemoveFood(FoodType type) override {
        // Counted before the lookup, so a removal of a food that is not held counts too.
        ++removals;
        auto record = GetFoodRecordByType(type);
        if (!record) return;
        record->DecrementCount();
        // With one piece left, this removal takes the record out and later records move down an
        // index. The local shared pointer keeps the record alive during the erase.
        if (record->count <= 0) std::erase(_records, record);
    }
    int GetFoodRecordsCount() const override { return static_cast<int>(_records.size()); }
    // An index outside the list throws std::out_of_range. A negative one does as well, since it
    // becomes a huge unsigned value.
    std::shared_ptr<FoodRecord> GetFoodRecordByIndex(int index) const override { return _records.at(index); }
    std::shared_ptr<FoodRecord> GetFoodRecordByType(FoodType type) const override {
        for (const auto& r : _records)
            if (r->type == type) return r;
        return nullptr;
    }
    void AddSubstance(FoodType, int) override {}
    void RemoveSubstance(FoodType) override {}
    int GetSubstanceRecordsCount() const override { return 0; }
    std::shared_ptr<FoodRecord> GetSubstanceRecordByIndex(int) const override { return nullptr; }
    std::shared_ptr<FoodRecord> GetSubstanceRecordByType(FoodType) const override { return nullptr; }
    bool CreateFoodFromSubstance(FoodType) override { return false; }
    std::shared_ptr<const Game::Services::Food::FoodConfig> GetFoodConfigByType(FoodType) const override {
        return nullptr;
    }
    const Records& FoodRecords() const override { return _records; }
    const Records& SubstancesRecords() const override { return _none; }

    int removals = 0;

private:
    Records _records, _none;
};

}  // namespace Game::Home::Testing
