/*
 * Moves a container transform onto one vertex of a deformable mesh, at start and again in every
 * late update. Adjust reads the soft body's current vertex and normal, then takes one of two ways:
 * offsets only writes the displacement from rest as a local pose, while the full path adds blend
 * shapes, skins the result with the renderer's bones and writes a world pose. Follow has to supply
 * the mesh and the renderer first; without them, or with a vertex index outside the mesh, the
 * container stays where it is.
 */
#include "care/keypoints/UpdateableMeshKeyPoint.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "care/updateablemesh/UpdateableMesh.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"

namespace Game::Care {

engine::Transform* UpdateableMeshKeyPoint::Container() const {
    if (auto* container = _container.Get()) return container;
    return GetTransform();
}

void UpdateableMeshKeyPoint::Follow(UpdateableMesh* mesh, engine::SkinnedMeshRenderer* renderer,
                                    std::shared_ptr<const UpdateableMeshBakedKeyPoints> baked) {
    _mesh = mesh;
    _renderer = renderer;
    _baked = std::move(baked);
}

void UpdateableMeshKeyPoint::Start() { Adjust(); }

void UpdateableMeshKeyPoint::LateUpdate() { Adjust(); }

void UpdateableMeshKeyPoint::Adjust() {
    auto* mesh = _mesh.Get();
    auto* renderer = _renderer.Get();
    // Looked up on each call, so a container set later takes effect at the next adjustment.
    engine::Transform* container = Container();
    if (!mesh || !renderer || !container) return;
    const int v = _attachVertexIndex;
    if (v < 0 || v >= static_cast<int>(mesh->CurrentVertices().size())) return;
    engine::Vector3 pos = mesh->CurrentVertices()[v];
    engine::Vector3 nrm = v < static_cast<int>(mesh->CurrentNormals().size()) ? mesh->CurrentNormals()[v]
                                                                               : engine::Vector3::Forward();
    if (_isOffsetsOnly) {
        // The world rotation is cleared before the conversion, so the offset is not turned by the
        // parents or by the rotation left from the last frame. The local rotation set at the end
        // replaces this temporary one.
        container->SetRotation(engine::Quaternion::Identity());
        container->SetLocalPosition(container->InverseTransformVector(pos - mesh->OriginalVertices()[v]));
        container->SetLocalRotation(engine::Quaternion::FromToRotation(mesh->OriginalNormals()[v], nrm));
        return;
    }
    // Blend shapes first, then bones, as the renderer deforms the drawn vertex.
    if (_baked) {
        const auto& map = _baked->BlendsMap();
        // The map is keyed by vertex; a vertex without an entry is placed by skinning alone.
        if (auto it = map.find(v); it != map.end()) {
            const auto& data = it->second->data;
            for (int s = 0; s < static_cast<int>(data.size()); ++s) {
                const VertexBlendData& blend = data[s];
                const int frames = blend.framesCount;
                if (frames <= 0) continue;
                const float w = std::min(renderer->GetBlendShapeWeight(s) / 100.0f, 1.0f);
                // Frames count as evenly spaced up to 100. With two frames and a weight of 80, w *
                // frames is 1.6, so y is 2 and f is 0.6: 40% of the first frame plus 60% of the
                // second. A weight of zero or less gives y below 1 and adds nothing.
                const int y = static_cast<int>(std::ceil(w * frames));
                if (y < 1) continue;
                const engine::Vector3 prevV = y >= 2 ? blend.vertexFrames[y - 2] : engine::Vector3();
                const engine::Vector3 prevN = y >= 2 ? blend.normalFrames[y - 2] : engine::Vector3();
                // The share of frame y that the weight has reached: 1 at a full weight, so a blend at
                // 100 places the point on its blended vertex.
                const float f = std::clamp(w * frames - static_cast<float>(y - 1), 0.0f, 1.0f);
                pos += prevV + (blend.vertexFrames[y - 1] - prevV) * f;
                nrm += prevN + (blend.normalFrames[y - 1] - prevN) * f;
            }
        }
    }
    if (!mesh->Mesh()) return;
    const auto& bindPoses = mesh->Mesh()->GetBindPoses();
    const auto& weights = mesh->Mesh()->GetBoneWeights();
    const auto bones = renderer->GetBones();
    engine::Vector3 p = pos, n = nrm;
    if (!bones.empty() && v < static_cast<int>(weights.size())) {
        const engine::BoneWeight& bw = weights[v];
        const int index[4] = {bw.boneIndex0, bw.boneIndex1, bw.boneIndex2, bw.boneIndex3};
        const float weight[4] = {bw.weight0, bw.weight1, bw.weight2, bw.weight3};
        engine::Matrix4x4 vertexMatrix;
        // The weighted bone matrices are summed into this one, so it has to start from zero.
        for (float& e : vertexMatrix.m) e = 0;
        for (int k = 0; k < 4; ++k) {
            if (weight[k] == 0 || index[k] < 0 || index[k] >= static_cast<int>(bones.size())) continue;
            engine::Transform* bone = bones[index[k]];
            const engine::Matrix4x4 pose = index[k] < static_cast<int>(bindPoses.size())
                                               ? bindPoses[index[k]]
                                               : engine::Matrix4x4::Identity();
            // A missing bone passes its share to the renderer's own matrix, without a bind pose,
            // as if that share were not skinned.
            const engine::Matrix4x4 boneMatrix =
                bone ? bone->LocalToWorldMatrix() * pose : renderer->GetTransform()->LocalToWorldMatrix();
            for (int e = 0; e < 16; ++e) vertexMatrix.m[e] += weight[k] * boneMatrix.m[e];
        }
        p = vertexMatrix.MultiplyPoint3x4(pos);
        n = vertexMatrix.MultiplyVector(nrm);
    } else {
        p = renderer->GetTransform()->TransformPoint(pos);
        n = renderer->GetTransform()->TransformVector(nrm);
    }
    container->SetPosition(p);
    // The container's forward axis ends up along the normal. A zero normal has no direction, so
    // the rotation is then left as it was.
    if (n.SqrMagnitude() > 0) container->SetRotation(engine::Quaternion::LookRotation(n.Normalized()));
}

}  // namespace Game::Care
