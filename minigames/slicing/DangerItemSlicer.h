#pragma once
// A cut bomb bursts every other whole item in flight (without a signal for them), is cut and reported, and
// shakes the camera. A rubbing phase's target is left whole; a new shake completes the running one first, so
// quick bombs do not leave the view displaced.
#include <memory>

#include "engine/tween/TweenHandle.h"
#include "minigames/slicing/BaseItemSlicer.h"

namespace Game::MiniGames::ZuvurOvezu {

class SpawningManager;
class SpecialItemSlicer;

class DangerItemSlicer final : public BaseItemSlicer {
public:
    DangerItemSlicer(std::shared_ptr<engine::SignalBus> signalBus, engine::Camera* camera,
                     std::shared_ptr<SlicingManager> slicingManager, std::shared_ptr<SpawningManager> spawningManager,
                     std::weak_ptr<SpecialItemSlicer> specialSlicer = {});
    ~DangerItemSlicer() override;
    void Slice(StuffRaycastHitData hit) override;

private:
    std::shared_ptr<SpawningManager> _spawningManager;
    std::weak_ptr<SpecialItemSlicer> _specialSlicer;
    engine::TweenHandle _shake;
};

}  // namespace Game::MiniGames::ZuvurOvezu
