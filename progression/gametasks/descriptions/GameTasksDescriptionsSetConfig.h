#pragma once
// The descriptions and card backgrounds of the task classes, keyed by class name without namespace, read
// from assets/progression/GameTaskDescriptions.json:
//   {"descriptions": [{"typeName": "EarnCoinsTask", "descriptionLocalizationKey": "gameTask.earnCoins",
//                      "resolvers": [{"type": "TargetCountTaskParamResolver", "_paramName": "count"}]}],
//    "backgrounds": [{"typeName": "EarnCoinsTask", "emoji": "🪙"}]}
// A class without a row gives the empty text and no picture, and one error per class.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"
#include "progression/gametasks/descriptions/GameTaskDescriptionConfig.h"

namespace Game::Services::GameTasks::Descriptions {

class GameTasksDescriptionsSetConfig {
public:
    static constexpr std::string_view kAssetPath = "progression/GameTaskDescriptions.json";

    struct DescriptionByTaskType {
        std::string typeName;
        std::shared_ptr<const GameTaskDescriptionConfig> descriptionConfig;
    };
    struct SpriteByTaskType {
        std::string typeName;
        // A colour emoji drawn as the card's background picture.
        char32_t emoji = 0;
    };

    std::vector<DescriptionByTaskType> _descriptionToTasksTypes;
    std::vector<SpriteByTaskType> _spritesToTasksTypes;

    // Throws std::runtime_error naming the entry for an unknown resolver or a bad row.
    static GameTasksDescriptionsSetConfig Parse(const nlohmann::json& json);
    static GameTasksDescriptionsSetConfig LoadOrEmpty(const std::filesystem::path& assetsRoot);

    std::shared_ptr<const GameTaskDescriptionConfig> GetTaskDescription(
        const Game::GameTasks::GameTask& task) const;
    std::string GetFormattedDescriptionText(const Game::GameTasks::GameTask& task,
                                            engine::Container& container) const;
    // The card background; none without a row.
    std::shared_ptr<engine::Sprite> GetTaskSprite(const Game::GameTasks::GameTask& task) const;

private:
    void ReportMissing(std::string_view what, std::string_view typeName) const;

    mutable std::set<std::string, std::less<>> _reported;
};

}  // namespace Game::Services::GameTasks::Descriptions
