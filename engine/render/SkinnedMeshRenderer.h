#pragma once
// Draws a mesh deformed on the CPU every frame: blend shapes weighted 0..100, then bones (Transforms)
// with the mesh's bind poses and bone weights. The result is in this renderer's local space, so it is
// drawn with the object's transform. Vertices written into the shared mesh (a soft body, say) are
// picked up by the next frame's skinning.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer();

    const std::shared_ptr<Mesh>& GetSharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> m);

    // bones[i] goes with the mesh's bind pose i and bone index i.
    void SetBones(const std::vector<Transform*>& bones);
    std::vector<Transform*> GetBones() const;
    Transform* GetRootBone() const { return rootBone_.Get(); }
    void SetRootBone(Transform* t) { rootBone_ = t; }

    // Index out of range: a logged warning and 0 / no change.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    // The deformed mesh as it would be drawn now, in this renderer's local space.
    void BakeMesh(Mesh& out);
    // What the last frame drew (empty before the first frame).
    const Mesh& GetSkinnedMesh() const { return *output_; }

protected:
    void PrepareFrame() override;
    void CollectDraws(const Camera& camera, std::vector<DrawCall>& out) override;
    Bounds GetLocalBounds() const override;

private:
    void BoneMatrices(std::vector<Matrix4x4>& out) const;
    void SyncTopology(Mesh& out);

    std::shared_ptr<Mesh> mesh_;
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rootBone_;
    std::vector<float> weights_;
    std::unique_ptr<Mesh> output_;
    std::uint64_t topologyFrom_ = 0;  // the source id and version the output's topology copies
    std::uint64_t topologyVersion_ = 0;
    std::vector<Matrix4x4> matrices_;
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    Bounds skinnedBounds_;
    bool skinned_ = false;
};

}  // namespace engine
