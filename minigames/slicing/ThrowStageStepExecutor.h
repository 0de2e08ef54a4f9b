#pragma once
// Throws one item. Without an explicit id it picks among the templates of the allowed types, avoiding those
// used lately; one used set serves every type and empties when a pick finds all its candidates used.
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "minigames/slicing/StageStepExecutor.h"

namespace Game::MiniGames::ZuvurOvezu {

class SpawningManager;
class StuffItemsConfig;

class ThrowStageStepExecutor final : public StageStepExecutor {
public:
    ThrowStageStepExecutor(std::shared_ptr<SpawningManager> spawningManager, std::shared_ptr<const StuffItemsConfig> items)
        : _spawningManager(std::move(spawningManager)), _itemsData(std::move(items)) {}

    void Cancel() override {}
    void StageCompleted() override {}
    // A throw that cannot pick an item, or whose spawn fails, is skipped with an error.
    engine::Task<> Execute(StageStepData stepData) override;
    // None when no template has an allowed type.
    std::optional<std::string> PickItemId(const ThrowStepData& data);
    const std::set<std::string>& UsedItemsIds() const { return _usedItemsIds; }

private:
    std::shared_ptr<SpawningManager> _spawningManager;
    std::shared_ptr<const StuffItemsConfig> _itemsData;
    std::set<std::string> _usedItemsIds;
};

}  // namespace Game::MiniGames::ZuvurOvezu
