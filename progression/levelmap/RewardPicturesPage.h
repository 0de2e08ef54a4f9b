#pragma once
// A developer's page: levels 1 to 25 of the level table, each with the picture the stand-alone reward
// sprite loader gives it, over everything else. It owns the container the loader lives in.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace engine {
class Container;
}

namespace Game::LevelMap {

class RewardPicturesPage final : public engine::Component {
public:
    static constexpr int Levels = 25;

    // The page over the project's services; the loader and its coin picture in a child container.
    static RewardPicturesPage* Create(engine::Container& project);
    void OnDestroy() override;

    int Shown() const { return _shown; }

private:
    static engine::Task<> Fill(engine::Ref<RewardPicturesPage> self);

    std::shared_ptr<engine::Container> _container;
    int _shown = 0;
};

}  // namespace Game::LevelMap
