#pragma once
// The game's sound objects by id: a free object of the id is reused, and while every one of them plays a
// new copy of the listed one is made.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/utils/pools/IPoolObjectSelector.h"
#include "foundation/utils/pools/MonoObjectsPool.h"
#include "foundation/utils/pools/PoolObjectCreator.h"
#include "minigames/snake/SnakeAudioSource.h"

namespace engine {
class Container;
class Transform;
}  // namespace engine

namespace Game::MiniGames::Snake {

struct SnakeAudioObjectParam {
    std::string id;
};

class SnakeAudioCreator final : public Utils::Pools::PoolObjectCreator<engine::Ref<SnakeAudioSource>, SnakeAudioObjectParam> {
public:
    SnakeAudioCreator(std::vector<engine::Ref<SnakeAudioSource>> audioSources, engine::Ref<engine::Transform> container)
        : _audioSources(std::move(audioSources)), _audioSourcesContainer(std::move(container)) {}
    // Throws when no listed object has the id.
    engine::Ref<SnakeAudioSource> Create(SnakeAudioObjectParam parameters) override;

private:
    std::vector<engine::Ref<SnakeAudioSource>> _audioSources;
    engine::Ref<engine::Transform> _audioSourcesContainer;
};

class SnakeAudioSelector final : public Utils::Pools::IPoolObjectSelector<engine::Ref<SnakeAudioSource>> {
public:
    explicit SnakeAudioSelector(std::string targetId) : targetId(std::move(targetId)) {}
    engine::Ref<SnakeAudioSource> Select(const std::vector<engine::Ref<SnakeAudioSource>>& instances,
                                         int instancesCount) override;
    std::string targetId;
};

using SnakeAudioPool = Utils::Pools::MonoObjectsPool<SnakeAudioSource, SnakeAudioObjectParam>;

}  // namespace Game::MiniGames::Snake
