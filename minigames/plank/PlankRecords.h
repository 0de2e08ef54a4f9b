#pragma once
// The plank game's records from the remote configuration: the strap's speed surprise and the bands of gap
// widths that widen as the run goes on.
#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Game::MiniGames::Plank {

struct StrapGameSettings {
    float MinMultiplier = 0.8f;
    float MaxMultiplier = 1.2f;
    std::int32_t Frequency = 3;

    bool operator==(const StrapGameSettings&) const = default;
};

struct PlankLevelDistance {
    std::int32_t StartPos = 0;
    std::int32_t EndPos = 0;
    std::int32_t LvlStrap = 0;

    bool operator==(const PlankLevelDistance&) const = default;
};

void from_json(const nlohmann::json& json, StrapGameSettings& out);
void from_json(const nlohmann::json& json, PlankLevelDistance& out);

struct PlankRemoteKeys {
    static constexpr std::string_view GameSettings = "_plankGameSettings";
    static constexpr std::string_view LevelDistances = "_plankLevelDistances";
    static constexpr std::string_view FrequencyBoxSpawning = "frequencyBoxSpawning";
    static constexpr std::string_view FirstBoxSpawn = "firstBoxSpawn";
};

// Settings that do not parse give no speed surprise at all: {1, 1, 1}.
StrapGameSettings ReadStrapGameSettings(const ::Services::RemoteConfig::IRemoteConfigService& remoteConfig);
// The raw text goes to the log; bands that do not parse take the shipped bands, with a warning.
std::vector<PlankLevelDistance> ReadLevelDistances(const ::Services::RemoteConfig::IRemoteConfigService& remoteConfig);
std::vector<PlankLevelDistance> DefaultLevelDistances();
// A 64-bit remote integer, clamped into 32 bits.
std::int32_t ReadInt32(const ::Services::RemoteConfig::IRemoteConfigService& remoteConfig, std::string_view key);

}  // namespace Game::MiniGames::Plank
