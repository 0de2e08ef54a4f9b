#include "pet/needs/AbstractProperty.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Game::Properties {

AbstractProperty::AbstractProperty(float initialValue) : level(0) {
    level.Set(initialValue);
}

void AbstractProperty::UpdateLevelValue(float diff) {
    if (std::isnan(diff)) {
        engine::Log::Error("{}: a level change that is not a number was ignored", ClassName());
        return;
    }
    level.Set(std::clamp(level.Value() + diff, _min, _max));
}

std::string AbstractProperty::ToString() const {
    return fmt::format("{}: {}", ClassName(), level.Value());
}

void to_json(nlohmann::json& json, const AbstractProperty& property) {
    json = nlohmann::json{
        {"level", {{"Value", property.Level().Value()}}}, {"Min", property.Min()}, {"Max", property.Max()}};
}

void from_json(const nlohmann::json& json, AbstractProperty& property) {
    // An edited or damaged save may hold anything; an unreadable level starts the property at its minimum.
    float value = property._min;
    const auto level = json.find("level");
    if (level != json.end() && level->is_object()) {
        const auto stored = level->find("Value");
        if (stored != level->end() && stored->is_number()) value = stored->get<float>();
    }
    property.level.Set(std::clamp(value, property._min, property._max));
}

}  // namespace Game::Properties
