#pragma once
// The companions' pool: segments are handed out by companion id, and a free one of that id is reused
// before a new copy of its template is made.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "foundation/utils/pools/IPoolObjectSelector.h"
#include "foundation/utils/pools/MonoObjectsPool.h"
#include "foundation/utils/pools/PoolObjectCreator.h"
#include "minigames/snake/SnakeSegment.h"

namespace engine {
class Container;
class Transform;
}  // namespace engine

namespace Game::MiniGames::Snake {

struct SnakeSegmentObjectParams {
    std::string id;
};

struct SnakeSegmentTemplate {
    std::string id;
    engine::Prefab prefab;
};

class SnakeSegmentCreator final : public Utils::Pools::PoolObjectCreator<engine::Ref<SnakeSegment>, SnakeSegmentObjectParams> {
public:
    SnakeSegmentCreator(std::vector<SnakeSegmentTemplate> templates, std::weak_ptr<engine::Container> container,
                        engine::Ref<engine::Transform> companionsContainer)
        : _templates(std::move(templates)), _container(std::move(container)), _companionsContainer(std::move(companionsContainer)) {}

    // Throws when no template has the id: every id of the cycle needs one.
    engine::Ref<SnakeSegment> Create(SnakeSegmentObjectParams parameters) override;

private:
    std::vector<SnakeSegmentTemplate> _templates;
    std::weak_ptr<engine::Container> _container;
    engine::Ref<engine::Transform> _companionsContainer;
};

class SnakeSegmentSelector final : public Utils::Pools::IPoolObjectSelector<engine::Ref<SnakeSegment>> {
public:
    explicit SnakeSegmentSelector(std::string targetId) : targetId(std::move(targetId)) {}
    engine::Ref<SnakeSegment> Select(const std::vector<engine::Ref<SnakeSegment>>& instances, int instancesCount) override;

    std::string targetId;
};

using SnakeSegmentPool = Utils::Pools::MonoObjectsPool<SnakeSegment, SnakeSegmentObjectParams>;

}  // namespace Game::MiniGames::Snake
