#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "progression/gametasks/descriptions/GameTaskDescriptionParamResolver.h"

namespace Game::Services::GameTasks::Descriptions {

// A description text by its localization key, and the resolvers of its named tokens.
class GameTaskDescriptionConfig {
public:
    std::string DescriptionLocalizationKey;
    std::vector<std::shared_ptr<const GameTaskDescriptionParamResolver>> _resolvers;
    // Rebuilt on every formatting.
    mutable std::vector<std::pair<std::string, std::string>> StringParams;

    // The raw localized text (empty for a missing key) with each {name} of a parameter replaced.
    std::string GetFormattedDescriptionText(const Game::GameTasks::GameTask& task,
                                            engine::Container& container) const;
};

}  // namespace Game::Services::GameTasks::Descriptions
