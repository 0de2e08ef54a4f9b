#pragma once
// Scene names of the mini-game scenes, from assets/config/MiniGamesScenesConfig.json:
// {"_typesToNames": [{"type": 1, "sceneName": "..."}]}.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/config/assets/MiniGameSceneType.h"

namespace Configs {

class MiniGamesScenesConfig {
public:
    static constexpr std::string_view kAssetPath = "config/MiniGamesScenesConfig.json";

    MiniGamesScenesConfig() = default;
    explicit MiniGamesScenesConfig(std::vector<std::pair<MiniGameSceneType, std::string>> typesToNames)
        : _typesToNames(std::move(typesToNames)) {}
    // A missing or malformed file, or a malformed entry, logs one error; the entries read so far stay.
    static MiniGamesScenesConfig Load(const std::filesystem::path& file);

    // The first entry's name for the type; an unlisted type logs an error and gives "".
    std::string GetSceneNameOf(MiniGameSceneType type) const;

    const std::vector<std::pair<MiniGameSceneType, std::string>>& TypesToNames() const {
        return _typesToNames;
    }

private:
    std::vector<std::pair<MiniGameSceneType, std::string>> _typesToNames;
};

}  // namespace Configs
