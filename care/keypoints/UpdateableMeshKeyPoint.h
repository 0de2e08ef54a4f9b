#pragma once
// A point that follows one vertex of the pet's deformable body: its skinned, blended position and
// normal after every frame's updates, so dirt, crumbs and items ride the moving surface.
#include <memory>

#include "care/keypoints/UpdateableMeshBakedKeyPoints.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Game::Care {

class UpdateableMesh;

class UpdateableMeshKeyPoint final : public engine::Component {
public:
    int AttachedVertexIndex() const { return _attachVertexIndex; }
    void AttachToVertex(int index) { _attachVertexIndex = index; }
    bool IsOffsetsOnly() const { return _isOffsetsOnly; }
    void SetOffsetsOnly(bool offsetsOnly) { _isOffsetsOnly = offsetsOnly; }
    // The transform that is moved; this object's own when unset.
    engine::Transform* Container() const;
    void SetContainer(engine::Transform* container) { _container = container; }

    // What it follows: the body's deformable mesh and renderer, and the baked blend frames of its vertex.
    void Follow(UpdateableMesh* mesh, engine::SkinnedMeshRenderer* renderer,
                std::shared_ptr<const UpdateableMeshBakedKeyPoints> baked);

    void Start() override;
    void LateUpdate() override;
    // Places the container now.
    void Adjust();

private:
    int _attachVertexIndex = 0;
    bool _isOffsetsOnly = false;
    engine::Ref<engine::Transform> _container;
    engine::Ref<UpdateableMesh> _mesh;
    engine::Ref<engine::SkinnedMeshRenderer> _renderer;
    std::shared_ptr<const UpdateableMeshBakedKeyPoints> _baked;
};

}  // namespace Game::Care
