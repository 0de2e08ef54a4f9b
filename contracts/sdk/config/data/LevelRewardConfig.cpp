/*
 * Moves a reward between its JSON form and the record. Reading passes the value through SetValue,
 * which reduces numbers and booleans to text, and writing puts out one fixed form that reading
 * accepts again.
 */
#include "contracts/sdk/config/data/LevelRewardConfig.h"

#include "contracts/sdk/config/ParameterVariant.h"
#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig::Data::LevelsRewards {

void LevelRewardConfig::SetValue(const nlohmann::json& value) {
    if (value.is_null())
        _presettedValue.reset();
    else
        _presettedValue = TirvelSdk::ParameterVariant(value).StringValue();
}

void from_json(const nlohmann::json& json, LevelRewardConfig& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "isPremium", out.isPremium);
    // A name ("Coins") or a number, as a number or as its text.
    const auto type = json.find("type");
    if (type != json.end() && type->is_string()) {
        if (const auto named = RewardTypeFromName(type->get_ref<const std::string&>()))
            out.type = *named;
        else
            JsonFields::Member(json, "type", out.type);
    } else {
        JsonFields::Member(json, "type", out.type);
    }
    // Later names overwrite earlier ones, which is how "value" wins. Unlike Member, this loop also
    // passes null on, so a null "value" clears a text taken from "_presettedValue".
    for (const char* name : {"_presettedValue", "value"}) {
        const auto it = json.find(name);
        if (it == json.end()) continue;
        // SetValue would store these as dumped JSON, so they are stopped here.
        if (it->is_object() || it->is_array())
            JsonFields::Rethrow(name, engine::JsonError("expected a text or a number"));
        out.SetValue(*it);
    }
}

void to_json(nlohmann::json& json, const LevelRewardConfig& config) {
    json = nlohmann::json::object();
    json["type"] = static_cast<int>(config.type);
    json["value"] = config.value() ? nlohmann::json(*config.value()) : nlohmann::json(nullptr);
    json["isPremium"] = config.isPremium;
}

}  // namespace Configs::RemoteConfig::Data::LevelsRewards
