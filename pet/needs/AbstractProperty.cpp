/*
 * Keeps a need's level within its bounds both while it changes and when it is loaded.
 * UpdateLevelValue clamps the sum of level and change; from_json applies the same bounds to the
 * stored number and reports a bad one instead of failing. Both end in level.Set, the value that
 * listeners watch.
 */
#include "pet/needs/AbstractProperty.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/saving/SaveJson.h"
#include "foundation/saving/SaveReadDamage.h"

namespace Game::Properties {

// The initial value is stored as passed, so the caller must give one within the bounds.
AbstractProperty::AbstractProperty(float initialValue) : level(0) {
    level.Set(initialValue);
}

void AbstractProperty::UpdateLevelValue(float diff) {
    // Tested first because std::clamp would let a NaN through, as its comparisons are all false.
    if (std::isnan(diff)) {
        engine::Log::Error("{}: a level change that is not a number was ignored", ClassName());
        return;
    }
    // A level of 0.9 with a diff of 0.3 comes to 1.2 and ends at 1.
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
    // An edited or damaged save may hold anything; an unreadable level starts the property at its minimum,
    // one outside the need's range is clamped, and the saving service hears of either so that the stored
    // text is kept.
    float value = property._min;
    // On JSON that is not an object find gives end(), so a save of the wrong shape counts as
    // missing rather than throwing.
    const auto level = json.find("level");
    const nlohmann::json* stored = nullptr;
    if (level != json.end() && level->is_object()) {
        const auto found = level->find("Value");
        if (found != level->end()) stored = &*found;
    }
    std::string why = "missing";
    const auto read = stored ? ::Services::Saving::ReadStoredNumber<float>(*stored, &why) : std::nullopt;
    if (!read) {
        ::Services::Saving::SaveReadDamage::Report(fmt::format("{} level is {} ({}); it starts at {}",
                                                               property.ClassName(),
                                                               stored ? stored->dump() : std::string("missing"),
                                                               why, property._min));
    } else {
        value = std::clamp(*read, property._min, property._max);
        // Only a clamp that changed the number is reported: with bounds 0 and 1, a stored 1.5
        // becomes 1 and is reported, while 0.5 passes silently.
        if (value != *read)
            ::Services::Saving::SaveReadDamage::Report(fmt::format("{} level is {}, outside {} to {}; it is clamped to {}",
                                                                   property.ClassName(), stored->dump(),
                                                                   property._min, property._max, value));
    }
    property.level.Set(value);
}

}  // namespace Game::Properties
