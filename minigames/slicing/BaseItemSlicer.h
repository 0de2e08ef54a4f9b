#pragma once
// A slicer acts on the item hits of its own item type. Hits on items already cut or out of play are
// skipped, so a ray that crosses an item after another one's burst cut it does not cut it again.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "minigames/slicing/StuffItem.h"
#include "minigames/slicing/StuffRaycastManager.h"

namespace engine {
class Camera;
}

namespace Game::MiniGames::ZuvurOvezu {

class SlicingManager;

class BaseItemSlicer : public engine::IInitializable, public engine::IDisposable {
public:
    BaseItemSlicer(std::shared_ptr<engine::SignalBus> signalBus, engine::Camera* camera,
                   std::shared_ptr<SlicingManager> slicingManager);

    void Initialize() override;
    void Dispose() override;
    virtual void Slice(StuffRaycastHitData hit) = 0;

    // The camera's forward: the view direction every cut is made with.
    engine::Vector3 ViewDirection() const;
    // The cut direction of an item burst from `centre`: away from it, across the view.
    engine::Vector3 BurstDirection(const StuffItem& item, engine::Vector3 centre) const;

protected:
    static bool InPlayAndWhole(const StuffItem* item) { return item && item->IsActive() && !item->IsSliced(); }

    template <class T>
    void SliceAndFireSignal(StuffItem& item, engine::Vector3 direction, T signal) {
        item.Slice(ViewDirection(), direction);
        signalBus->Fire(signal);
    }

    std::shared_ptr<engine::SignalBus> signalBus;
    engine::Ref<engine::Camera> camera;
    std::shared_ptr<SlicingManager> slicingManager;

private:
    void HandleItemHit(StuffRaycastHitData hit) { Slice(hit); }
};

}  // namespace Game::MiniGames::ZuvurOvezu
