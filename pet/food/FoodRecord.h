#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundation/saving/SaveJson.h"
#include "contracts/sdk/config/data/FoodType.h"

namespace Game::Services::Food {

using Configs::RemoteConfig::Data::Foods::FoodType;

// How many of one kind the player owns; shared by reference with callers. Counts stop at the 32-bit
// limit instead of wrapping round to a debt.
class FoodRecord {
public:
    FoodRecord() = default;
    FoodRecord(FoodType type, int count) : type(type), count(count) {}

    void IncrementCount();
    void DecrementCount();
    // Saturating; a negative amount is the caller's fault and is refused by the service before this.
    void AddCount(int amount);

    FoodType type = FoodType::Apple;
    int count = 0;
};

// Stored and remote form: {"type": <kind's number>, "count": n}; absent members read as Apple and 0.
void to_json(nlohmann::json& json, const FoodRecord& record);
void from_json(const nlohmann::json& json, FoodRecord& record);
void from_json(const nlohmann::ordered_json& json, FoodRecord& record);

}  // namespace Game::Services::Food

template <>
struct Services::Saving::SaveTypeName<Game::Services::Food::FoodRecord> {
    static constexpr std::string_view value = SaveTypeTags::FoodRecord;
};
