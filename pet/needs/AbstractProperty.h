#pragma once
// A need of the pet: a level between Min and Max (0 and 1) that listeners can watch. Only the level is
// stored; a loaded property always has the bounds its constructor gives.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/di/TypeId.h"
#include "foundation/saving/SaveJson.h"
#include "foundation/saving/SaveTypeTags.h"
#include "foundation/utils/observable/ObservableValue.h"

namespace Game::Properties {

class AbstractProperty {
public:
    explicit AbstractProperty(float initialValue = 0);
    virtual ~AbstractProperty() = default;
    AbstractProperty(const AbstractProperty&) = delete;
    AbstractProperty& operator=(const AbstractProperty&) = delete;

    // The read side: readers take Value() and add or remove (new, old) listeners.
    Utils::Observable::IObservableValue<float>& Level() { return level; }
    const Utils::Observable::IObservableValue<float>& Level() const { return level; }
    float Min() const { return _min; }
    float Max() const { return _max; }
    float Progress() const { return (level.Value() - _min) / (_max - _min); }

    // Adds diff and clamps to [Min, Max]; listeners hear only a real change. A NaN diff is refused
    // with an error, so no level ever becomes NaN.
    virtual void UpdateLevelValue(float diff);
    // "MoodProperty: 0.5"
    virtual std::string ToString() const;

    // The exact concrete class, for lookups that must not match subclasses.
    virtual engine::TypeId GetPropertyClass() const = 0;
    virtual std::string_view ClassName() const = 0;

protected:
    friend void from_json(const nlohmann::json& json, AbstractProperty& property);

    Utils::Observable::ObservableValue<float> level;
    float _min = 0;
    float _max = 1;
};

// The stored members: {"level": {"Value": 0.5}, "Min": 0, "Max": 1}; only the level is read back.
void to_json(nlohmann::json& json, const AbstractProperty& property);
void from_json(const nlohmann::json& json, AbstractProperty& property);

}  // namespace Game::Properties

template <>
struct Services::Saving::SaveTypeName<Game::Properties::AbstractProperty> {
    static constexpr std::string_view value = SaveTypeTags::AbstractProperty;
};
