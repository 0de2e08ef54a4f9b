#pragma once
// A point that follows one vertex of the pet's deformable body, so dirt, crumbs and items ride the
// moving surface. The body's UpdateableMeshKeyPointsAdjuster places it after every frame's updates.
#include <memory>

#include "pet/keypoints/UpdateableMeshBakedKeyPoints.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Game::Care {

class UpdateableMesh;
class UpdateableMeshKeyPointsAdjuster;

class UpdateableMeshKeyPoint final : public engine::Component {
public:
    int AttachedVertexIndex() const { return _attachVertexIndex; }
    void AttachToVertex(int index) { _attachVertexIndex = index; }
    // Follows only the soft body's displacement from rest, in the container's own space, not the skinning.
    bool IsOffsetsOnly() const { return _isOffsetsOnly; }
    void SetOffsetsOnly(bool offsetsOnly) { _isOffsetsOnly = offsetsOnly; }
    // The transform that is moved; this object's own when unset.
    engine::Transform* Container() const;
    void SetContainer(engine::Transform* container) { _container = container; }

    // Hands the point to the adjuster on the body's object (added there if it has none yet, with these
    // baked blend frames). The renderer must sit on that object too.
    void Follow(UpdateableMesh* mesh, engine::SkinnedMeshRenderer* renderer,
                std::shared_ptr<const UpdateableMeshBakedKeyPoints> baked);
    // Places the container now, through the adjuster it was handed to.
    void Adjust();

private:
    int _attachVertexIndex = 0;
    bool _isOffsetsOnly = false;
    engine::Ref<engine::Transform> _container;
    engine::Ref<UpdateableMeshKeyPointsAdjuster> _adjuster;
};

}  // namespace Game::Care
