/*
 * Fills a phrase from a JSON object; one bad translation fails the whole read, with a path such as
 * "Entries: [1]: Text: " leading the error.
 */
#include "contracts/sdk/config/data/SerializablePhrase.h"

#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig::Data::Localization {

void from_json(const nlohmann::json& json, SerializablePhrase& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "Key", out.Key);
    JsonFields::Member(json, "Entries", out.Entries);
}

}  // namespace Configs::RemoteConfig::Data::Localization
