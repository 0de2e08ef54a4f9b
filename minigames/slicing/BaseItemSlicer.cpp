/*
 * Connects a slicer to the slicing manager's item hits and works out the directions for its cuts.
 * A hit reaches HandleItemHit, which hands it to the derived class's Slice. Initialize and Dispose
 * must name the same object and method, or the listener would stay behind.
 */
#include "minigames/slicing/BaseItemSlicer.h"

#include "contracts/foundation/utils/events/Listener.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "minigames/slicing/SlicingManager.h"
#include "minigames/slicing/WholeStuffItemView.h"

namespace Game::MiniGames::ZuvurOvezu {

BaseItemSlicer::BaseItemSlicer(std::shared_ptr<engine::SignalBus> bus, engine::Camera* cam,
                               std::shared_ptr<SlicingManager> slicing)
    : signalBus(std::move(bus)), camera(cam), slicingManager(std::move(slicing)) {}

void BaseItemSlicer::Initialize() {
    if (slicingManager)
        slicingManager->OnItemHit().AddListener(
            Utils::Events::Listener<StuffRaycastHitData>(this, &BaseItemSlicer::HandleItemHit));
}

void BaseItemSlicer::Dispose() {
    if (slicingManager)
        slicingManager->OnItemHit().RemoveListener(
            Utils::Events::Listener<StuffRaycastHitData>(this, &BaseItemSlicer::HandleItemHit));
}

engine::Vector3 BaseItemSlicer::ViewDirection() const {
    engine::Camera* c = camera.Get();
    // Without a camera the world's forward stands in, so callers still get a direction.
    return c ? c->GetTransform()->Forward() : engine::Vector3::Forward();
}

engine::Vector3 BaseItemSlicer::BurstDirection(const StuffItem& item, engine::Vector3 centre) const {
    const WholeStuffItemView* view = item.WholeView();
    if (!view) return {};
    // Dropping the part along the view keeps the cut across the screen: with a view of (0, 0, 1),
    // an offset of (3, 4, 5) becomes (3, 4, 0) and then (0.6, 0.8, 0).
    return engine::Vector3::ProjectOnPlane(view->GetTransform()->GetPosition() - centre, ViewDirection()).Normalized();
}

}  // namespace Game::MiniGames::ZuvurOvezu
