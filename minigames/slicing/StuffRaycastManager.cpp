/*
 * Turns pointer moves into item hits: a move sets the swipe direction, one physics cast fills the
 * raw buffer, and the hits that belong to items are packed into a second buffer and sent as one
 * event. Initialize starts the listening and Dispose ends it.
 */
#include "minigames/slicing/StuffRaycastManager.h"

#include "contracts/foundation/utils/events/Listener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ray.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "minigames/slicing/UserPointerManager.h"
#include "minigames/slicing/WholeStuffItemView.h"

namespace Game::MiniGames::ZuvurOvezu {

StuffRaycastManager::StuffRaycastManager(std::shared_ptr<UserPointerManager> pointerManager, engine::Camera* camera,
                                         int layerMask)
    : _pointerManager(std::move(pointerManager)), _camera(camera), _layerMask(layerMask) {}

void StuffRaycastManager::Initialize() {
    if (_pointerManager)
        _pointerManager->OnPointerMove().AddListener(
            Utils::Events::Listener<UserPointerEvent>(this, &StuffRaycastManager::HandlePointerMove));
}

void StuffRaycastManager::Dispose() {
    if (_pointerManager)
        _pointerManager->OnPointerMove().RemoveListener(
            Utils::Events::Listener<UserPointerEvent>(this, &StuffRaycastManager::HandlePointerMove));
}

// The direction is stored first because Raycast copies it into every hit. A direct call to Raycast
// therefore reuses the direction of the last move.
void StuffRaycastManager::HandlePointerMove(UserPointerEvent e) {
    _direction = e.delta.Normalized();
    Raycast(e.position);
}

void StuffRaycastManager::Raycast(engine::Vector3 pointerPos) {
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    const engine::Ray ray(pointerPos, camera->GetTransform()->Forward());
    const int found = engine::Physics::RaycastNonAlloc(ray, _hitsBuffer.data(), BUFFER_SIZE, camera->GetFarClipPlane(), _layerMask);
    // Counts raw physics hits, before those without an item are dropped.
    _lastPhysicsHits = found;
    int count = 0;
    for (int i = 0; i < found; ++i) {
        const engine::RaycastHit& hit = _hitsBuffer[static_cast<std::size_t>(i)];
        engine::Transform* owner = hit.GetTransform();
        auto* view = owner ? owner->GetGameObject()->GetComponent<WholeStuffItemView>() : nullptr;
        StuffItem* item = view ? view->Item() : nullptr;
        if (!item) continue;
        // The slot index advances only for accepted hits: with 3 found and the middle one no item,
        // slots 0 and 1 are filled and count is 2. It cannot pass `found`, so it stays within the
        // buffer.
        _itemsHitsBuffer[static_cast<std::size_t>(count++)] = {item, pointerPos, hit.point, _direction};
    }
    // Slots from `count` on may still hold hits of earlier casts, so listeners must stop at
    // `count`. A cast that meets no item raises no event.
    if (count > 0) _onHit.Invoke({count, &_itemsHitsBuffer});
}

}  // namespace Game::MiniGames::ZuvurOvezu
