#pragma once
// Turns a finger's ray into the body vertices it grabs, and into the point it drags them to: a plane
// facing the camera in front of the body, planeDistance along the body's forward from its origin.
#include <memory>
#include <vector>

#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/core/Object.h"
#include "engine/core/Plane.h"
#include "engine/core/Ray.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "engine/physics/MeshCollider.h"
#include "engine/signals/SignalBus.h"

namespace Game::Quorbeline {
class QuorbelineInstance;
}

namespace Game::Care {

class ManualSquishingRaycaster final : public engine::IInitializable, public engine::IDisposable {
public:
    // The pet instance, the bus, and the plain float (plane distance) and int (dragAreaSize: rings of
    // neighbours grabbed round the touched vertex) of its sub-container.
    void Inject(engine::Injector& in);

    // Before the pet has its view, waits for QuorbelineInstanceReady.
    void Initialize() override;
    void Dispose() override;

    // False for a miss, a static vertex, or before the body is known; vertices lead with the touched one.
    bool RaycastVertices(const engine::Ray& ray, std::vector<int>& vertices, engine::Vector3& hitPoint) const;
    // Where the ray's line meets the drag plane, also behind the camera or beyond the plane.
    engine::Vector3 RaycastPlane(const engine::Ray& ray) const;

    bool IsReady() const { return _updateableMesh && _raycastCollider; }

private:
    bool Setup();
    void OnQuorbelineInstanceReady();

    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> _instance;
    std::shared_ptr<engine::SignalBus> _signalBus;
    engine::Ref<UpdateableMesh> _updateableMesh;
    engine::Ref<engine::MeshCollider> _raycastCollider;
    float _planeDistance = 7;
    int _dragAreaSize = 1;
    engine::Plane _raycastPlane;
    bool _waitingForInstance = false;
};

}  // namespace Game::Care
