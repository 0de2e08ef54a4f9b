/*
 * Connects a point to the adjuster that moves it: Follow finds or creates the adjuster on the body
 * and registers the point, and Adjust asks it for an immediate placement.
 */
#include "pet/keypoints/UpdateableMeshKeyPoint.h"

#include <utility>

#include "pet/keypoints/UpdateableMeshKeyPointsAdjuster.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game::Care {

engine::Transform* UpdateableMeshKeyPoint::Container() const {
    if (auto* container = _container.Get()) return container;
    return GetTransform();
}

void UpdateableMeshKeyPoint::Follow(UpdateableMesh* mesh, engine::SkinnedMeshRenderer* renderer,
                                    std::shared_ptr<const UpdateableMeshBakedKeyPoints> baked) {
    if (!mesh) return;
    engine::GameObject* body = mesh->GetGameObject();
    // A mismatch is only reported, because the adjuster looks up the renderer on its own object
    // and is not handed this one.
    if (renderer && renderer->GetGameObject() != body)
        engine::Log::Warning("Key point: the renderer is not on the body's object; the body's own renderer is used");
    auto* adjuster = body->GetComponent<UpdateableMeshKeyPointsAdjuster>();
    if (!adjuster) adjuster = body->AddComponent<UpdateableMeshKeyPointsAdjuster>();
    // The first bake given to an adjuster stays; those passed by later points are ignored.
    if (!adjuster->BakedKeyPoints()) adjuster->SetBakedKeyPoints(std::move(baked));
    adjuster->AddKeyPoint(this);
    _adjuster = adjuster;
}

void UpdateableMeshKeyPoint::Adjust() {
    if (auto* adjuster = _adjuster.Get()) adjuster->Adjust(*this);
}

}  // namespace Game::Care
