/*
 * Creates companions from their templates and finds an existing one by id. A failed creation
 * throws, while a search without a match returns an empty Ref.
 */
#include "minigames/snake/SnakeSegmentPool.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"

namespace Game::MiniGames::Snake {

engine::Ref<SnakeSegment> SnakeSegmentCreator::Create(SnakeSegmentObjectParams parameters) {
    // The lock keeps the container alive while the prefab is built and injected.
    auto container = _container.lock();
    if (!container) throw std::runtime_error("snake: the segments' container is gone");
    for (const SnakeSegmentTemplate& t : _templates) {
        if (t.id != parameters.id) continue;
        engine::InstantiateOptions options;
        options.parent = _companionsContainer.Get();
        engine::GameObject* root = engine::InstantiatePrefab(*container, t.prefab, std::move(options));
        SnakeSegment* segment = root ? root->GetComponent<SnakeSegment>() : nullptr;
        if (!segment) throw std::runtime_error("snake: the companion \"" + t.id + "\" has no segment");
        // A new companion is handed over inactive, so it does not show until it is activated.
        root->SetActive(false);
        return engine::Ref<SnakeSegment>(segment);
    }
    throw std::runtime_error("snake: no companion template has the id \"" + parameters.id + "\"");
}

engine::Ref<SnakeSegment> SnakeSegmentSelector::Select(const std::vector<engine::Ref<SnakeSegment>>& instances,
                                                       int instancesCount) {
    // instancesCount must not exceed the vector's size, as the index is unchecked. Refs whose
    // segment is gone are skipped.
    for (int i = 0; i < instancesCount; ++i) {
        const auto& instance = instances[static_cast<std::size_t>(i)];
        if (SnakeSegment* segment = instance.Get(); segment && segment->Id() == targetId) return instance;
    }
    return {};
}

}  // namespace Game::MiniGames::Snake
