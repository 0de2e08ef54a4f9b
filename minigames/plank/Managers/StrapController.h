#pragma once
// Makes one strap per gap from the template, grows the current one a fixed step per call (per frame,
// never scaled by the frame time, so a hold of N frames always gives the same length) and knows where its
// far end lies. At most 9 straps stand; the oldest goes at once.
#include <deque>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector3.h"
#include "minigames/plank/PlankRecords.h"

namespace engine {
class Injector;
}

namespace Game::MiniGames::Plank::Behaviours {
class Strap;
}

namespace Game::MiniGames::Plank::Managers {

class StrapController {
public:
    static constexpr float POSITION_OFFSET = 1.8f;
    static constexpr int MAX_SIZE_QUEUE = 10;
    static constexpr float DESTROY_DELAY = 5;

    void Inject(engine::Injector& in);

    void CreateStrap(engine::Vector3 position, bool isTurnedToLeft);
    float ExtrudeStrap(float multiplier);
    engine::Vector3 GetEndOfStrap() const;
    void DestroyStap(Behaviours::Strap* strap);

    Behaviours::Strap* Instance() const;
    float PositionOffset() const { return POSITION_OFFSET; }
    bool IsTurnedToLeft() const { return _isTurnedToLeft; }
    std::size_t SpawnedCount() const { return _spawnedStraps.size(); }
    const StrapGameSettings& Settings() const { return _strapGameSettings; }

private:
    engine::Prefab _template;
    float _speedExtrude = 0;
    engine::Vector3 _startPos;
    StrapGameSettings _strapGameSettings;
    std::deque<engine::Ref<Behaviours::Strap>> _spawnedStraps;
    engine::Ref<Behaviours::Strap> _instance;
    bool _isTurnedToLeft = false;
};

}  // namespace Game::MiniGames::Plank::Managers
