#pragma once
// The pet's body as the rest of the game reaches it: renderer, collider, deformable mesh, animator, face
// blends and named key points; it can shift the body aside for a screen.
#include <memory>
#include <vector>

#include "pet/keypoints/UpdateableMeshKeyPoint.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "pet/customization/CustomizationSetup.h"
#include "pet/view/KeyPointDefinition.h"
#include "pet/view/KeyPointType.h"
#include "pet/view/blends/BlendsController.h"

namespace Game::Quorbeline::View {

class QuorbelineView final : public engine::Component {
public:
    // Scene values, set by the prefab.
    void SetRenderer(engine::SkinnedMeshRenderer* renderer) { _renderer = renderer; }
    void SetMeshCollider(engine::MeshCollider* collider) { _meshCollider = collider; }
    void SetUpdateableMesh(Game::Care::UpdateableMesh* mesh) { _updateableMesh = mesh; }
    void SetCustomization(Customization::CustomizationSetup* setup) { _customization = setup; }
    void SetKeyPointDefinitions(std::vector<KeyPointDefinition> definitions) {
        _keyPointDefinitions = std::move(definitions);
    }

    engine::SkinnedMeshRenderer* Renderer() const { return _renderer.Get(); }
    engine::MeshCollider* MeshCollider() const { return _meshCollider.Get(); }
    Game::Care::UpdateableMesh* UpdateableMesh() const { return _updateableMesh.Get(); }
    engine::Animator* Animator() const { return _animator.Get(); }
    // What the pet wears; null on a pet without a customization setup.
    Customization::CustomizationSetup* Customization() const { return _customization.Get(); }
    // Null before preparation.
    Blends::BlendsController* BlendsController() const { return _blendsController.get(); }
    const std::vector<KeyPointDefinition>& KeyPointDefinitions() const { return _keyPointDefinitions; }
    engine::Vector3 InitialPosition() const { return _initialPosition; }

    // Once: takes the animator of this object, makes the blend controller, remembers the position.
    void TryPrepareToUse();
    // The first definition's point of that type, or null.
    Game::Care::UpdateableMeshKeyPoint* GetKeyPoint(KeyPointType type) const;
    // Glides the body to its initial position plus offset over 0.2 s, killing a glide in progress.
    void SetOffset(engine::Vector3 offset);
    void ClearOffset() { SetOffset({}); }

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::SkinnedMeshRenderer> _renderer;
    engine::Ref<engine::MeshCollider> _meshCollider;
    engine::Ref<Game::Care::UpdateableMesh> _updateableMesh;
    std::vector<KeyPointDefinition> _keyPointDefinitions;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<View::Customization::CustomizationSetup> _customization;
    std::shared_ptr<Blends::BlendsController> _blendsController;
    engine::Vector3 _initialPosition;
    bool _isPrepared = false;
};

}  // namespace Game::Quorbeline::View
