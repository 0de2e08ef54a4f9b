#pragma once
// Binds the item templates and the pool, which starts with `eachItemsPreInstantiateCount` items of every
// template (in template order) beside any pre-made ones.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/Installer.h"
#include "minigames/slicing/StuffItemsPool.h"

namespace Game::MiniGames::ZuvurOvezu {

class StuffItemsPoolInstaller final : public engine::Installer {
public:
    StuffItemsPoolInstaller(std::shared_ptr<const StuffItemsConfig> itemsConfig, engine::Transform* poolContainer,
                            int eachItemsPreInstantiateCount = 2, std::vector<engine::Ref<StuffItem>> preInstantiatedItems = {});

    void InstallBindings(engine::Container& container) override;
    std::vector<StuffItemObjectParams> GetInitialItemsConfigs() const;

private:
    std::shared_ptr<const StuffItemsConfig> _itemsConfig;
    engine::Ref<engine::Transform> _poolContainer;
    int _eachItemsPreInstantiateCount;
    std::vector<engine::Ref<StuffItem>> _preInstantiatedItems;
};

}  // namespace Game::MiniGames::ZuvurOvezu
