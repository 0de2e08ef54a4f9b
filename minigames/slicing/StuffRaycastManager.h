#pragma once
// On every move of the followed pointer, casts one ray from its point on the pointer plane along the camera's
// forward, as far as the far plane, against the items' layers; up to 16 hits, nearest first, and each on an
// item's whole view becomes an item hit. Both buffers are reused by the next cast: listeners read them
// during the event.
#include <array>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/physics/RaycastHit.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace engine {
class Camera;
}

namespace Game::MiniGames::ZuvurOvezu {

class StuffItem;
class UserPointerManager;
struct UserPointerEvent;

struct StuffRaycastHitData {
    StuffItem* item = nullptr;
    engine::Vector3 pointerPos;
    engine::Vector3 hitPoint;
    engine::Vector3 direction;  // the swipe's, unit length or zero
};

class StuffRaycastManager final : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr int BUFFER_SIZE = 16;

    struct StuffRaycastHitsEvent {
        int count = 0;
        const std::array<StuffRaycastHitData, BUFFER_SIZE>* hits = nullptr;
    };

    StuffRaycastManager(std::shared_ptr<UserPointerManager> pointerManager, engine::Camera* camera, int layerMask);

    void Initialize() override;
    void Dispose() override;

    void Raycast(engine::Vector3 pointerPos);
    void HandlePointerMove(UserPointerEvent e);
    Utils::Events::Event<StuffRaycastHitsEvent>& OnHit() { return _onHit; }
    int LastPhysicsHits() const { return _lastPhysicsHits; }

private:
    std::shared_ptr<UserPointerManager> _pointerManager;
    engine::Ref<engine::Camera> _camera;
    int _layerMask;
    std::array<engine::RaycastHit, BUFFER_SIZE> _hitsBuffer{};
    std::array<StuffRaycastHitData, BUFFER_SIZE> _itemsHitsBuffer{};
    engine::Vector3 _direction;
    int _lastPhysicsHits = 0;
    Utils::Events::InvokableEvent<StuffRaycastHitsEvent> _onHit;
};

using StuffRaycastHitsEvent = StuffRaycastManager::StuffRaycastHitsEvent;

}  // namespace Game::MiniGames::ZuvurOvezu
