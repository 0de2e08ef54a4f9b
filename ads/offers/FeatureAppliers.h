#pragma once
// What each kind of offer feature pays. An applier is made by the container (so it has its services),
// given its value, then applied; a value of another form applies nothing.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/offers/Offer.h"
#include "contracts/sdk/config/data/FoodType.h"
#include "engine/async/Task.h"
#include "engine/di/Injector.h"

namespace engine {
class Container;
}
namespace Game::Services::Currency {
class ICurrencyService;
}
namespace Game::Services::Food {
class IFoodService;
}

namespace Services::Offers {

class IFeatureApplier {
public:
    virtual ~IFeatureApplier() = default;
    virtual void SetValue(nlohmann::json value) = 0;
    virtual engine::Task<> Apply() = 0;
};

// Adds a whole number of coins, without the coin flight.
class CoinsApplier final : public IFeatureApplier {
public:
    // A whole number from 0 that fits an int; none otherwise.
    static std::optional<int> ReadCount(const nlohmann::json& value);

    void Inject(engine::Injector& in);
    void SetValue(nlohmann::json value) override;
    engine::Task<> Apply() override;

private:
    std::shared_ptr<Game::Services::Currency::ICurrencyService> _currencyService;
    std::optional<int> _coins;
};

// Adds each {"type": food name, "count": n} record's food, in order.
class FoodsApplier : public IFeatureApplier {
public:
    using FoodType = Configs::RemoteConfig::Data::Foods::FoodType;

    // The food named exactly so; none for another name.
    static std::optional<FoodType> ParseFoodType(const std::string& name);
    // The records of `value`; none when it is not wholly such a list.
    static std::optional<std::vector<std::pair<FoodType, int>>> ReadRecords(const nlohmann::json& value);

    void Inject(engine::Injector& in);
    void SetValue(nlohmann::json value) override;
    engine::Task<> Apply() override;

protected:
    virtual void Add(FoodType type, int count);

    std::shared_ptr<Game::Services::Food::IFoodService> _foodService;
    std::vector<std::pair<FoodType, int>> _records;
};

// The same records, added as raw substances.
class SubstancesApplier final : public FoodsApplier {
protected:
    void Add(FoodType type, int count) override;
};

class FeaturesAppliersFactory {
public:
    void Inject(engine::Injector& in);
    // A new applier holding the feature's value; null for a type no applier handles.
    std::shared_ptr<IFeatureApplier> Create(const Feature& feature) const;

private:
    std::weak_ptr<engine::Container> _container;
};

}  // namespace Services::Offers
