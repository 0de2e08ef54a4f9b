#pragma once
// The item pool: items are taken by template id, the first free one in creation order; with none free a
// new one is made from its template and joins the pool for good.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/utils/pools/IPoolObjectSelector.h"
#include "foundation/utils/pools/MonoByDiContainerCreator.h"
#include "foundation/utils/pools/MonoObjectsPool.h"
#include "foundation/utils/pools/PoolObjectCreator.h"
#include "minigames/slicing/StuffItem.h"
#include "minigames/slicing/StuffItemsConfig.h"

namespace engine {
class Transform;
}

namespace Game::MiniGames::ZuvurOvezu {

struct StuffItemObjectParams {
    std::string id;
};

struct StuffItemSelector final : Utils::Pools::IPoolObjectSelector<engine::Ref<StuffItem>> {
    explicit StuffItemSelector(std::string id = {}) : targetId(std::move(id)) {}
    engine::Ref<StuffItem> Select(const std::vector<engine::Ref<StuffItem>>& instances, int instancesCount) override {
        for (int i = 0; i < instancesCount && i < static_cast<int>(instances.size()); ++i)
            if (StuffItem* item = instances[static_cast<std::size_t>(i)].Get(); item && item->Id() == targetId)
                return instances[static_cast<std::size_t>(i)];
        return {};
    }
    std::string targetId;
};

class StuffItemCreator final : public Utils::Pools::PoolObjectCreator<engine::Ref<StuffItem>, StuffItemObjectParams> {
public:
    StuffItemCreator(std::shared_ptr<const StuffItemsConfig> itemsConfig, engine::Ref<engine::Transform> poolContainer,
                     std::shared_ptr<Utils::Pools::MonoByDiContainerCreator<StuffItem>> creator)
        : _itemsConfig(std::move(itemsConfig)), _poolContainer(std::move(poolContainer)), _monoByDiContainerCreator(std::move(creator)) {}

    // An id no template has is a missing-template error (std::runtime_error).
    engine::Ref<StuffItem> Create(StuffItemObjectParams parameters) override;

private:
    std::shared_ptr<const StuffItemsConfig> _itemsConfig;
    engine::Ref<engine::Transform> _poolContainer;
    std::shared_ptr<Utils::Pools::MonoByDiContainerCreator<StuffItem>> _monoByDiContainerCreator;
};

using StuffItemsPool = Utils::Pools::MonoObjectsPool<StuffItem, StuffItemObjectParams>;

}  // namespace Game::MiniGames::ZuvurOvezu
