/*
 * Turns an offer feature's JSON value into coins, foods or substances added through the game's
 * services. The factory picks an applier by feature type, has the container build it and sets its
 * value, so the caller only has to run Apply. Values are checked when set, and a bad one leaves
 * nothing to apply. The static readers are also what OffersJson uses to judge features, so both
 * places accept the same values.
 */
#include "ads/offers/FeatureAppliers.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/food/IFoodService.h"

namespace Services::Offers {

std::optional<int> CoinsApplier::ReadCount(const nlohmann::json& value) {
    // The JSON library reports unsigned numbers as integers too, so they are tested first and
    // compared at their own width.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(v);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v >= 0 && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
        return std::nullopt;
    }
    if (value.is_number_float()) {
        // The range is checked before the cast, since converting a double that does not fit an int
        // is undefined. 10.0 gives 10, while 2.5 fails the floor test.
        const double v = value.get<double>();
        if (std::isfinite(v) && v >= 0 && v <= std::numeric_limits<int>::max() && std::floor(v) == v)
            return static_cast<int>(v);
    }
    return std::nullopt;
}

void CoinsApplier::Inject(engine::Injector& in) {
    in.Resolve(_currencyService);
}

void CoinsApplier::SetValue(nlohmann::json value) {
    _coins = ReadCount(value);
}

engine::Task<> CoinsApplier::Apply() {
    if (_coins) _currencyService->Add(*_coins);
    co_return;
}

std::optional<FoodsApplier::FoodType> FoodsApplier::ParseFoodType(const std::string& name) {
    // Relies on food values running from 0 without gaps and on ToString being empty just past the
    // last one. The match is case-sensitive.
    for (int i = 0; !ToString(static_cast<FoodType>(i)).empty(); ++i)
        if (ToString(static_cast<FoodType>(i)) == name) return static_cast<FoodType>(i);
    return std::nullopt;
}

std::optional<std::vector<std::pair<FoodsApplier::FoodType, int>>> FoodsApplier::ReadRecords(
    const nlohmann::json& value) {
    // All or nothing: one bad record rejects the whole list. An empty array is valid and gives no
    // records; repeated foods stay separate.
    if (!value.is_array()) return std::nullopt;
    std::vector<std::pair<FoodType, int>> records;
    for (const auto& record : value) {
        if (!record.is_object() || !record.contains("type") || !record.contains("count") ||
            !record.at("type").is_string())
            return std::nullopt;
        const auto type = ParseFoodType(record.at("type").get<std::string>());
        const auto count = CoinsApplier::ReadCount(record.at("count"));
        if (!type || !count) return std::nullopt;
        records.emplace_back(*type, *count);
    }
    return records;
}

void FoodsApplier::Inject(engine::Injector& in) {
    in.Resolve(_foodService);
}

void FoodsApplier::SetValue(nlohmann::json value) {
    _records = ReadRecords(value).value_or(std::vector<std::pair<FoodType, int>>{});
}

engine::Task<> FoodsApplier::Apply() {
    // Add is virtual, so SubstancesApplier reuses this loop and changes only where the records go.
    for (const auto& [type, count] : _records) Add(type, count);
    co_return;
}

void FoodsApplier::Add(FoodType type, int count) {
    _foodService->AddFood(type, count);
}

void SubstancesApplier::Add(FoodType type, int count) {
    _foodService->AddSubstance(type, count);
}

void FeaturesAppliersFactory::Inject(engine::Injector& in) {
    _container = in.GetContainer().weak_from_this();
}

std::shared_ptr<IFeatureApplier> FeaturesAppliersFactory::Create(const Feature& feature) const {
    auto container = _container.lock();
    if (!container) return nullptr;
    std::shared_ptr<IFeatureApplier> applier;
    // The type may be a number outside the enum, such as 9; no case matches and the result is
    // null.
    switch (feature.type) {
        case FeatureType::Coins: applier = container->Instantiate<CoinsApplier>(); break;
        case FeatureType::Foods: applier = container->Instantiate<FoodsApplier>(); break;
        case FeatureType::Substances: applier = container->Instantiate<SubstancesApplier>(); break;
    }
    if (applier) applier->SetValue(feature.Value);
    return applier;
}

}  // namespace Services::Offers
