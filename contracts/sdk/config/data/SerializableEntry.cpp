/*
 * Fills one translation from a JSON object, where a number or boolean member is also taken, as its
 * text form.
 */
#include "contracts/sdk/config/data/SerializableEntry.h"

#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig::Data::Localization {

void from_json(const nlohmann::json& json, SerializableEntry& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "Language", out.Language);
    JsonFields::Member(json, "Text", out.Text);
}

}  // namespace Configs::RemoteConfig::Data::Localization
