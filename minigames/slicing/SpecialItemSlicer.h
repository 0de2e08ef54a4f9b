#pragma once
// A hit on the golden melon starts a rubbing phase: the game's time slows to a tenth, normal hit detection
// stops, and for 4000 ms of frame time (the game's slow motion does not stretch it) each entry of a finger
// into the melon counts a hit. Then the scale returns to 1, every ordinary item in flight is cut, and the
// melon is cut and reported with the scene's running hit count, which is never reset.
//
// One phase runs at a time: a special hit meanwhile is ignored. A target that left play during the phase
// (it fell, and its pooled object may fly again as something new) is not cut: the phase ends without a
// sweep or a signal, restoring the scale and the detection.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "foundation/engine/input/InputPointer.h"
#include "minigames/slicing/BaseItemSlicer.h"

namespace Services::Input {
class IInputService;
}
namespace Utils::TimeScale {
class TimeScaleManager;
}

namespace Game::MiniGames::ZuvurOvezu {

class SpawningManager;

class SpecialItemSlicer final : public BaseItemSlicer {
public:
    static constexpr int kRubbingMilliseconds = 4000;
    static constexpr float kRubbingTimeScale = 0.1f;

    SpecialItemSlicer(std::shared_ptr<engine::SignalBus> signalBus, engine::Camera* camera,
                      std::shared_ptr<SlicingManager> slicingManager,
                      std::shared_ptr<::Services::Input::IInputService> inputService,
                      std::shared_ptr<SpawningManager> spawningManager,
                      std::shared_ptr<Utils::TimeScale::TimeScaleManager> timeScaleManager);
    ~SpecialItemSlicer() override;

    void Dispose() override;
    void Slice(StuffRaycastHitData hit) override;
    void StartManualDetection();
    void StopManualDetection();
    void IncreaseHitsCount();
    void SliceAllCommonItems();
    void HandlePointerMove(::Services::Input::InputPointer pointer);

    StuffItem* TargetItem() const { return _targetItem.Get(); }
    int HitsCount() const { return _hitsCount; }

private:
    engine::Task<> RunPhase(engine::Ref<StuffItem> item, engine::Vector3 direction);
    void HandleTargetDeactivation(StuffItemDeactivationEvent e);

    std::shared_ptr<::Services::Input::IInputService> _inputService;
    std::shared_ptr<SpawningManager> _spawningManager;
    std::shared_ptr<Utils::TimeScale::TimeScaleManager> _timeScaleManager;
    engine::Ref<StuffItem> _targetItem;
    bool _targetLeft = false;
    bool _hitStarted = false;
    bool _detecting = false;
    int _hitsCount = 0;
    engine::CancellationSource _lifetime;
};

}  // namespace Game::MiniGames::ZuvurOvezu
