/*
 * Reads the snake game's settings from JSON, with one overload for the nested field size and one
 * for the whole record.
 */
#include "sdk/config/data/SnakeParams.h"

#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig::Data::MiniGames {

// Lives in the namespace around SnakeParams because nlohmann::json finds from_json through the
// namespace of the type it converts.
void from_json(const nlohmann::json& json, SnakeParams::Dimensions& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "x", out.x);
    JsonFields::Member(json, "y", out.y);
}

void from_json(const nlohmann::json& json, SnakeParams& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "fieldDimensions", out.fieldDimensions);
    JsonFields::Member(json, "iterationTime", out.iterationTime);
    JsonFields::Member(json, "respawnGoBackCount", out.respawnGoBackCount);
}

}  // namespace Configs::RemoteConfig::Data::MiniGames
