/*
 * Keeps a record's count within the range of an int and turns records into JSON and back. One
 * template reads both JSON types; a member of the wrong type makes it throw.
 */
#include "pet/food/FoodRecord.h"

#include <limits>

namespace Game::Services::Food {
namespace {

template <class Json>
void Read(const Json& json, FoodRecord& record) {
    record.type = static_cast<FoodType>(json.value("type", 0));
    record.count = json.value("count", 0);
}

}  // namespace

void FoodRecord::IncrementCount() { AddCount(1); }

void FoodRecord::DecrementCount() {
    if (count > std::numeric_limits<int>::min()) --count;
}

void FoodRecord::AddCount(int amount) {
    // Comparing with the maximum less the amount avoids the overflow that adding first would
    // cause.
    if (amount > 0 && count > std::numeric_limits<int>::max() - amount)
        count = std::numeric_limits<int>::max();
    else
        count += amount;
}

void to_json(nlohmann::json& json, const FoodRecord& record) {
    json = nlohmann::json{{"type", static_cast<int>(record.type)}, {"count", record.count}};
}

void from_json(const nlohmann::json& json, FoodRecord& record) { Read(json, record); }
void from_json(const nlohmann::ordered_json& json, FoodRecord& record) { Read(json, record); }

}  // namespace Game::Services::Food
