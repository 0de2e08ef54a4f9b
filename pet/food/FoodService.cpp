/*
 * Runs two parallel stocks through one set of helpers: the food and substance methods differ only
 * in the list and the label they pass on. Inject must come first, then Bootstrap, which fetches or
 * builds both lists. Until then the lists are null, so adding logs an error, removing does
 * nothing, and the stocks read as empty. CreateFoodFromSubstance is the one method that moves a
 * unit from one stock to the other. Configurations are looked up apart from the stocks and do not
 * need Bootstrap.
 */
#include "pet/food/FoodService.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Game::Services::Food {
namespace {

using Records = IFoodService::Records;

// A static object, because FoodRecords and SubstancesRecords return a reference that must outlive
// the call.
const Records& EmptyRecords() {
    static const Records empty;
    return empty;
}

// Returns the first match, and it is the stock's own record: a caller that changes it changes the
// stock.
std::shared_ptr<FoodRecord> Find(const Records* records, FoodType type) {
    if (!records) return nullptr;
    const auto it = std::find_if(records->begin(), records->end(),
                                 [type](const std::shared_ptr<FoodRecord>& r) { return r && r->type == type; });
    return it == records->end() ? nullptr : *it;
}

void Add(Records* records, FoodType type, int count, std::string_view stock) {
    if (!records) {
        engine::Log::Error("Refused to add {} to the {} before the food service started", count, stock);
        return;
    }
    if (count < 0) {
        engine::Log::Error("Refused to add {} of kind {} to the {}: a count cannot be negative", count,
                           static_cast<int>(type), stock);
        return;
    }
    // Adding to a kind already held raises its record instead of appending a second one. A new
    // kind gets a record even when the count is 0.
    if (auto record = Find(records, type)) {
        record->AddCount(count);
        return;
    }
    records->push_back(std::make_shared<FoodRecord>(type, count));
}

void Remove(Records* records, FoodType type) {
    auto record = Find(records, type);
    if (!record) return;
    record->DecrementCount();
    // A record goes once its count falls below 1: from 2 the first removal leaves 1 and the second
    // erases it. The local pointer is a copy, so the value compared stays put while erase shifts
    // the list.
    if (record->count < 1) std::erase(*records, record);
}

std::shared_ptr<FoodRecord> At(const Records* records, int index, std::string_view stock) {
    const auto size = records ? records->size() : 0;
    // Without a list the size is 0, so every index throws before the dereference below.
    if (index < 0 || static_cast<std::size_t>(index) >= size)
        throw std::out_of_range("no record " + std::to_string(index) + " in the " + std::string(stock) + " of " +
                                std::to_string(size));
    return (*records)[static_cast<std::size_t>(index)];
}

}  // namespace

void FoodService::Inject(engine::Injector& in) {
    in.Resolve(_remoteConfigService);
    in.Resolve(_savingService);
    in.TryResolve(_appSessionService);
    in.Resolve(_foodConfigSet);
}

void FoodService::Bootstrap() {
    _foodContainer = _savingService->GetPackage<RecordsList>(std::string(FOOD_RECORDS_KEY));
    _substanceContainer = _savingService->GetPackage<RecordsList>(std::string(SUBSTANCE_RECORDS_KEY));
    // Both answers are taken before either SetItem, so they describe what was stored. When both
    // are absent, as on a first run, they match and no warning is logged.
    const bool hasFoods = _foodContainer->GetItem() != nullptr;
    const bool hasSubstances = _substanceContainer->GetItem() != nullptr;
    if (hasFoods != hasSubstances)
        engine::Log::Warning("The {} package is missing or unreadable; only that stock starts again",
                             hasFoods ? "substance" : "food");
    // A lost package refills only its own stock: the intact one keeps what the player owns.
    if (!hasSubstances) _substanceContainer->SetItem(ReadInitial(RC_INITIAL_SUBSTANCES_KEY, false));
    if (!hasFoods) _foodContainer->SetItem(ReadInitial(RC_INITIAL_FOODS_KEY, true));
    // Read only after the refills, since until then GetItem may have returned null.
    _foodsRecordsList = _foodContainer->GetItem();
    _substancesRecordsList = _substanceContainer->GetItem();
    // A stored list may hold nulls from a hand-edited save; they would crash every lookup.
    std::erase(*_foodsRecordsList, nullptr);
    std::erase(*_substancesRecordsList, nullptr);
}

// Accepts an array or a text that holds one; a value of another type gives an empty list. A
// failure to read also ends in an empty list rather than an exception, so Bootstrap has a list to
// store either way.
FoodService::RecordsList FoodService::ReadInitial(std::string_view key, bool onlyOwned) const {
    auto records = std::make_shared<Records>();
    try {
        nlohmann::ordered_json value = _remoteConfigService->GetValue(key).Value;
        if (value.is_string()) value = nlohmann::ordered_json::parse(value.get<std::string>());
        if (!value.is_array()) return records;
        for (const auto& entry : value) {
            auto record = std::make_shared<FoodRecord>(entry.get<FoodRecord>());
            if (record->count < 0) {
                engine::Log::Warning("Remote \"{}\" gives kind {} a count of {}; the record is dropped", key,
                                     static_cast<int>(record->type), record->count);
                continue;
            }
            // Only the food stock sets this flag: a food of count 0 is left out, while a substance
            // of count 0 stays as a record.
            if (onlyOwned && record->count == 0) continue;
            records->push_back(std::move(record));
        }
    } catch (const std::exception& e) {
        engine::Log::Error("Remote \"{}\" cannot be read as food records; the stock starts empty: {}", key,
                           e.what());
        // Drops what was read before the failure: a good first entry followed by one that is not
        // an object leaves nothing.
        records->clear();
    }
    return records;
}

void FoodService::AddFood(FoodType type, int count) { Add(_foodsRecordsList.get(), type, count, "food stock"); }

void FoodService::RemoveFood(FoodType type) { Remove(_foodsRecordsList.get(), type); }

int FoodService::GetFoodRecordsCount() const { return static_cast<int>(FoodRecords().size()); }

std::shared_ptr<FoodRecord> FoodService::GetFoodRecordByIndex(int index) const {
    return At(_foodsRecordsList.get(), index, "food stock");
}

std::shared_ptr<FoodRecord> FoodService::GetFoodRecordByType(FoodType type) const {
    if (auto record = Find(_foodsRecordsList.get(), type)) return record;
    return std::make_shared<FoodRecord>(type, 0);
}

void FoodService::AddSubstance(FoodType type, int count) {
    Add(_substancesRecordsList.get(), type, count, "substance stock");
}

void FoodService::RemoveSubstance(FoodType type) { Remove(_substancesRecordsList.get(), type); }

int FoodService::GetSubstanceRecordsCount() const { return static_cast<int>(SubstancesRecords().size()); }

std::shared_ptr<FoodRecord> FoodService::GetSubstanceRecordByIndex(int index) const {
    return At(_substancesRecordsList.get(), index, "substance stock");
}

std::shared_ptr<FoodRecord> FoodService::GetSubstanceRecordByType(FoodType type) const {
    if (auto record = Find(_substancesRecordsList.get(), type)) return record;
    return std::make_shared<FoodRecord>(type, 0);
}

bool FoodService::CreateFoodFromSubstance(FoodType type) {
    // Checked first because RemoveSubstance says nothing when the kind is missing, and food would
    // then appear for free. A record of count 0 counts as none.
    if (GetSubstanceRecordByType(type)->count <= 0) return false;
    RemoveSubstance(type);
    AddFood(type, 1);
    return true;
}

std::shared_ptr<const FoodConfig> FoodService::GetFoodConfigByType(FoodType type) const {
    if (!_foodConfigSet) return nullptr;
    for (const auto& config : _foodConfigSet->FoodConfigs())
        if (config && config->Type() == type) return config;
    return nullptr;
}

const Records& FoodService::FoodRecords() const {
    return _foodsRecordsList ? *_foodsRecordsList : EmptyRecords();
}

const Records& FoodService::SubstancesRecords() const {
    return _substancesRecordsList ? *_substancesRecordsList : EmptyRecords();
}

}  // namespace Game::Services::Food
