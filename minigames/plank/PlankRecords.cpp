/*
 * Turns remote configuration values into the plank game's records. The two Read functions for JSON
 * take the raw text, parse it through the from_json overloads and fall back to fixed values with a
 * warning, so a bad configuration does not stop the game. Plain integers go through ReadInt32 and
 * are narrowed there.
 */
#include "minigames/plank/PlankRecords.h"

#include <algorithm>
#include <limits>
#include <string>

#include "contracts/sdk/config/IRemoteConfigService.h"
#include "contracts/sdk/config/data/JsonFields.h"
#include "engine/core/Log.h"
#include "sdk/config/RemoteConfigJson.h"

namespace Game::MiniGames::Plank {

namespace JsonFields = Configs::RemoteConfig::Data::JsonFields;

// The JSON library finds this overload through the namespace of StrapGameSettings, so both must
// stay in the same one.
void from_json(const nlohmann::json& json, StrapGameSettings& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "MinMultiplier", out.MinMultiplier);
    JsonFields::Member(json, "MaxMultiplier", out.MaxMultiplier);
    JsonFields::Member(json, "Frequency", out.Frequency);
}

void from_json(const nlohmann::json& json, PlankLevelDistance& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "StartPos", out.StartPos);
    JsonFields::Member(json, "EndPos", out.EndPos);
    JsonFields::Member(json, "LvlStrap", out.LvlStrap);
}

StrapGameSettings ReadStrapGameSettings(const ::Services::RemoteConfig::IRemoteConfigService& remoteConfig) {
    const std::string text = remoteConfig.GetValue(PlankRemoteKeys::GameSettings).StringValue();
    std::string error;
    if (auto parsed = Configs::RemoteConfig::TryParseJson<StrapGameSettings>(text, &error)) return *parsed;
    engine::Log::Warning("plank: \"{}\" cannot be read ({}); every press grows at factor 1",
                         PlankRemoteKeys::GameSettings, error.empty() ? "no value" : error);
    // Written out because a default-constructed record would give 0.8, 1.2 and 3, which still
    // varies the speed.
    return StrapGameSettings{1, 1, 1};
}

std::int32_t ReadInt32(const ::Services::RemoteConfig::IRemoteConfigService& remoteConfig, std::string_view key) {
    const std::int64_t v = remoteConfig.GetValue(key).LongValue();
    // Clamped before the cast: 3000000000 becomes 2147483647, where a bare cast would give
    // -1294967296.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The first band starts and ends at 25, so its gap has one fixed width; the second spans 15 to 40.
std::vector<PlankLevelDistance> DefaultLevelDistances() { return {{25, 25, 5}, {15, 40, 10}}; }

std::vector<PlankLevelDistance> ReadLevelDistances(const ::Services::RemoteConfig::IRemoteConfigService& remoteConfig) {
    const std::string text = remoteConfig.GetValue(PlankRemoteKeys::LevelDistances).StringValue();
    engine::Log::Info("plank: gap bands {}", text);
    std::string error;
    if (auto parsed = Configs::RemoteConfig::TryParseJson<std::vector<PlankLevelDistance>>(text, &error))
        return *parsed;
    engine::Log::Warning("plank: \"{}\" cannot be read ({}); using the shipped bands", PlankRemoteKeys::LevelDistances,
                         error.empty() ? "no value" : error);
    return DefaultLevelDistances();
}

}  // namespace Game::MiniGames::Plank
