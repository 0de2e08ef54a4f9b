#pragma once
#include <nlohmann/json.hpp>

namespace Game::Services::Experience {

// What an hour away is worth from a level on, and the most a launch gives.
struct OfflineExperience {
    int levelRequirement = 0;
    int experiencePerHour = 0;
    int experienceCap = 0;

    bool operator==(const OfflineExperience&) const = default;
};

void from_json(const nlohmann::json& json, OfflineExperience& out);

}  // namespace Game::Services::Experience
