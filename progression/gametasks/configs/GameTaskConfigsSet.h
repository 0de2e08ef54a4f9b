#pragma once
// The generator's pool, read from assets/progression/GameTaskConfigs.json:
//   {"configs": [{"type": "EarnCoinsTaskConfig", "_difficulty": 0, "_minCoinsCount": 100, ...}, ...]}
// in the pool's order; absent fields keep the config's defaults.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "progression/gametasks/configs/GameTaskConfig.h"

namespace Game::Services::GameTasks {

class GameTaskConfigsSet {
public:
    static constexpr std::string_view kAssetPath = "progression/GameTaskConfigs.json";

    std::vector<std::shared_ptr<const GameTaskConfig>> configs;

    // Throws std::runtime_error naming the entry for an unknown type or a bad field.
    static GameTaskConfigsSet Parse(const nlohmann::json& json);
    // A file that cannot be read is logged and gives an empty pool: the generator then makes no tasks.
    static GameTaskConfigsSet LoadOrEmpty(const std::filesystem::path& assetsRoot);
};

}  // namespace Game::Services::GameTasks
