#pragma once
// Places the body's key points after every frame's updates: each on its vertex as drawn, the soft
// body's current position with the blend shapes and bones applied as the renderer's skinning does, and
// facing along that vertex's normal. Only the key-point vertices are skinned, reusing one bone-matrix
// array; it sits on the body's object with its UpdateableMesh and SkinnedMeshRenderer.
#include <memory>
#include <unordered_map>
#include <vector>

#include "pet/keypoints/UpdateableMeshBakedKeyPoints.h"
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Game::Care {

class UpdateableMesh;
class UpdateableMeshKeyPoint;

class UpdateableMeshKeyPointsAdjuster final : public engine::Component {
public:
    void SetBakedKeyPoints(std::shared_ptr<const UpdateableMeshBakedKeyPoints> baked);
    const std::shared_ptr<const UpdateableMeshBakedKeyPoints>& BakedKeyPoints() const { return _bakedKeyPoints; }
    // A point already in the list is not added twice.
    void AddKeyPoint(UpdateableMeshKeyPoint* point);
    const std::vector<engine::Ref<UpdateableMeshKeyPoint>>& KeyPoints() const { return _keyPoints; }

    void Start() override;
    void LateUpdate() override;
    // Places one point now, with the bones as they are now.
    void Adjust(UpdateableMeshKeyPoint& point);

private:
    void SetUp();
    void UpdateBoneMatrices();
    void Place(UpdateableMeshKeyPoint& point);

    std::shared_ptr<const UpdateableMeshBakedKeyPoints> _bakedKeyPoints;
    std::vector<engine::Ref<UpdateableMeshKeyPoint>> _keyPoints;
    engine::Ref<UpdateableMesh> _updateableMesh;
    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    std::shared_ptr<const engine::Mesh> _mesh;
    std::vector<engine::Ref<engine::Transform>> _skinnedBones;
    std::vector<engine::Matrix4x4> _boneMatrices;
    // The baked entries that fit the mesh, by vertex.
    std::unordered_map<int, const VertexBlends*> _blends;
    bool _setUp = false;
};

}  // namespace Game::Care
