#pragma once
// Three bars, one per hit point: each that empties or fills tweens its fill in 0.5 s while its track shakes.
// A new shake of a track completes its running one first, so quick losses do not leave a bar displaced.
#include <array>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
}
namespace Game::MiniGames::ZuvurOvezu {
class HitPointsManager;
}

namespace UI::Scenes::ZuvurOvezu {

class HitPoints final : public engine::Component {
public:
    void Setup(std::vector<engine::Image*> bars);
    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDisable() override;
    void HandleHitPointsChange(int hitPoints);
    engine::Task<> UpdateBar(std::size_t index, bool isActive);

private:
    std::vector<engine::Ref<engine::Image>> _hitPointsBars;
    std::vector<engine::TweenHandle> _shakes;
    std::shared_ptr<Game::MiniGames::ZuvurOvezu::HitPointsManager> _hitPointsManager;
    std::array<bool, 3> _hitsStats{false, false, false};
    bool _listening = false;
};

}  // namespace UI::Scenes::ZuvurOvezu
