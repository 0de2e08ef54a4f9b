#pragma once
// Hands every item hit to the slicers, one event per hit in the cast's order, unless detection is paused:
// then whole casts are dropped, not queued.
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "minigames/slicing/StuffRaycastManager.h"

namespace Game::MiniGames::ZuvurOvezu {

class SlicingManager final : public engine::IInitializable, public engine::IDisposable {
public:
    explicit SlicingManager(std::shared_ptr<StuffRaycastManager> raycastManager)
        : _raycastManager(std::move(raycastManager)) {}

    void Initialize() override;
    void Dispose() override;

    void PauseDetection() { _isPaused = true; }
    void ResumeDetection() { _isPaused = false; }
    bool IsPaused() const { return _isPaused; }
    void HandleItemsHit(StuffRaycastHitsEvent e);
    Utils::Events::Event<StuffRaycastHitData>& OnItemHit() { return _onItemHit; }

private:
    std::shared_ptr<StuffRaycastManager> _raycastManager;
    bool _isPaused = false;
    Utils::Events::InvokableEvent<StuffRaycastHitData> _onItemHit;
};

}  // namespace Game::MiniGames::ZuvurOvezu
