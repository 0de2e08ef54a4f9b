/*
 * Moves the registered key points onto their vertices once a frame. SetUp caches the mesh, the
 * bones and the baked entries that fit; LateUpdate then refreshes the bone matrices once and
 * places every live point with them, and Adjust takes the same path for a single point. Both run
 * SetUp first when it is due, because Place reads the cached entries without checking them again.
 * Replacing the bake makes the setup due.
 */
#include "pet/keypoints/UpdateableMeshKeyPointsAdjuster.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "pet/keypoints/UpdateableMeshKeyPoint.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"

namespace Game::Care {

namespace {

// Tells whether Place can read an entry without leaving its arrays: the vertex lies in the mesh,
// there is one data item per blend shape, since Place uses the item's index as the shape's index,
// and both frame lists hold framesCount items.
bool Fits(const VertexBlends& blends, int vertexCount, int blendShapeCount) {
    if (blends.vertexIndex < 0 || blends.vertexIndex >= vertexCount) return false;
    if (static_cast<int>(blends.data.size()) != blendShapeCount) return false;
    return std::all_of(blends.data.begin(), blends.data.end(), [](const VertexBlendData& d) {
        return d.framesCount >= 0 && d.vertexFrames.size() == static_cast<std::size_t>(d.framesCount) &&
               d.normalFrames.size() == d.vertexFrames.size();
    });
}

}  // namespace

void UpdateableMeshKeyPointsAdjuster::SetBakedKeyPoints(std::shared_ptr<const UpdateableMeshBakedKeyPoints> baked) {
    _bakedKeyPoints = std::move(baked);
    // _blends still points into the previous bake, which may just have been freed, so it has to be
    // rebuilt before the next placement.
    _setUp = false;
}

void UpdateableMeshKeyPointsAdjuster::AddKeyPoint(UpdateableMeshKeyPoint* point) {
    if (!point) return;
    for (const auto& p : _keyPoints)
        if (p.Get() == point) return;
    _keyPoints.emplace_back(point);
}

void UpdateableMeshKeyPointsAdjuster::Start() { SetUp(); }

void UpdateableMeshKeyPointsAdjuster::SetUp() {
    // Set before the early return below, so a body without a renderer or a bake is not set up
    // again every frame.
    _setUp = true;
    _updateableMesh = GetComponent<UpdateableMesh>();
    auto* renderer = GetComponent<engine::SkinnedMeshRenderer>();
    _skinnedMeshRenderer = renderer;
    _mesh = renderer ? renderer->GetSharedMesh() : nullptr;
    _skinnedBones.clear();
    if (renderer)
        for (auto* bone : renderer->GetBones()) _skinnedBones.emplace_back(bone);
    // Sized with the bones, so UpdateBoneMatrices can write by index without allocating.
    _boneMatrices.assign(_skinnedBones.size(), engine::Matrix4x4::Identity());
    _blends.clear();
    if (!_bakedKeyPoints || !_mesh) return;
    int unfit = 0;
    for (const auto& [vertex, blends] : _bakedKeyPoints->BlendsMap()) {
        if (Fits(*blends, _mesh->VertexCount(), _mesh->BlendShapeCount()))
            _blends.emplace(vertex, blends);
        else
            ++unfit;
    }
    // Reading an unfit entry would run past its frames or the mesh's blend shapes.
    if (unfit > 0)
        engine::Log::Error("Key points: {} baked blend entries do not fit the mesh \"{}\" and are skipped", unfit,
                           _mesh->GetName());
}

void UpdateableMeshKeyPointsAdjuster::LateUpdate() {
    if (!_setUp) SetUp();
    UpdateBoneMatrices();
    for (const auto& point : _keyPoints)
        if (auto* p = point.Get()) Place(*p);
}

void UpdateableMeshKeyPointsAdjuster::Adjust(UpdateableMeshKeyPoint& point) {
    if (!_setUp) SetUp();
    UpdateBoneMatrices();
    Place(point);
}

void UpdateableMeshKeyPointsAdjuster::UpdateBoneMatrices() {
    auto* renderer = _skinnedMeshRenderer.Get();
    if (!renderer || !_mesh) return;
    const auto& bindPoses = _mesh->GetBindPoses();
    const engine::Matrix4x4 rendererToWorld = renderer->GetTransform()->LocalToWorldMatrix();
    for (std::size_t b = 0; b < _skinnedBones.size(); ++b) {
        // As the renderer does: a destroyed bone leaves its vertices where the bind pose put them.
        engine::Transform* bone = _skinnedBones[b].Get();
        const engine::Matrix4x4 pose = b < bindPoses.size() ? bindPoses[b] : engine::Matrix4x4::Identity();
        // The bind pose takes a vertex from mesh space to the bone's space and the bone's matrix
        // takes it on to the world, so each product leads from mesh space straight to world space.
        _boneMatrices[b] = bone ? bone->LocalToWorldMatrix() * pose : rendererToWorld;
    }
}

void UpdateableMeshKeyPointsAdjuster::Place(UpdateableMeshKeyPoint& point) {
    auto* mesh = _updateableMesh.Get();
    auto* renderer = _skinnedMeshRenderer.Get();
    engine::Transform* container = point.Container();
    if (!mesh || !renderer || !container) return;
    const int v = point.AttachedVertexIndex();
    const auto& current = mesh->CurrentVertices();
    const auto& normals = mesh->CurrentNormals();
    if (v < 0 || v >= static_cast<int>(current.size())) return;
    const auto u = static_cast<std::size_t>(v);
    engine::Vector3 pos = current[u];
    engine::Vector3 nrm = u < normals.size() ? normals[u] : engine::Vector3::Forward();

    if (point.IsOffsetsOnly()) {
        // The rotation is cleared first because InverseTransformVector depends on it; otherwise
        // the rotation left by the last placement would turn the displacement.
        container->SetRotation(engine::Quaternion::Identity());
        container->SetLocalPosition(container->InverseTransformVector(pos - mesh->OriginalVertices()[u]));
        container->SetLocalRotation(engine::Quaternion::FromToRotation(mesh->OriginalNormals()[u], nrm));
        return;
    }

    // Blend shapes before bones, as the renderer deforms the drawn vertex.
    if (const auto it = _blends.find(v); it != _blends.end()) {
        const auto& data = it->second->data;
        for (std::size_t s = 0; s < data.size(); ++s) {
            const VertexBlendData& blend = data[s];
            const int frames = blend.framesCount;
            if (frames <= 0) continue;
            const float w = renderer->GetBlendShapeWeight(static_cast<int>(s)) / 100.0f;
            // The frame the weight is heading to, counted from 1. With 2 frames, weight 75 gives
            // ceil(0.75 * 2) = 2 and weight 150 is capped to 2 as well; a zero or negative weight
            // gives less than 1 and adds nothing.
            const int y = static_cast<int>(std::ceil(std::min(w, 1.0f) * static_cast<float>(frames)));
            if (y < 1) continue;
            const auto cur = static_cast<std::size_t>(y - 1);
            // The first frame is blended in from no deformation at all.
            const engine::Vector3 prevV = y >= 2 ? blend.vertexFrames[cur - 1] : engine::Vector3::Zero();
            const engine::Vector3 prevN = y >= 2 ? blend.normalFrames[cur - 1] : engine::Vector3::Zero();
            // How far the weight is into frame y (frames evenly spread up to 100): the skinning's own
            // interpolation, which past 100 carries the last frame on.
            const float f = w * static_cast<float>(frames) - static_cast<float>(y - 1);
            // With 2 frames, weight 75 gives f = 1.5 - 1 = 0.5, halfway from frame 1 to frame 2;
            // weight 150 gives f = 3 - 1 = 2, twice that step.
            pos += prevV + (blend.vertexFrames[cur] - prevV) * f;
            nrm += prevN + (blend.normalFrames[cur] - prevN) * f;
        }
    }

    engine::Vector3 p = renderer->GetTransform()->TransformPoint(pos);
    engine::Vector3 n = renderer->GetTransform()->TransformVector(nrm);
    const auto& weights = _mesh->GetBoneWeights();
    if (!_boneMatrices.empty() && u < weights.size()) {
        const engine::BoneWeight& bw = weights[u];
        const int index[4] = {bw.boneIndex0, bw.boneIndex1, bw.boneIndex2, bw.boneIndex3};
        const float weight[4] = {bw.weight0, bw.weight1, bw.weight2, bw.weight3};
        engine::Matrix4x4 vertexMatrix = engine::Matrix4x4::Zero();
        float total = 0;
        for (int k = 0; k < 4; ++k) {
            if (weight[k] <= 0 || index[k] < 0 || index[k] >= static_cast<int>(_boneMatrices.size())) continue;
            const engine::Matrix4x4& bone = _boneMatrices[static_cast<std::size_t>(index[k])];
            for (int e = 0; e < 16; ++e) vertexMatrix.m[e] += weight[k] * bone.m[e];
            total += weight[k];
        }
        // Weights that do not add up to one are scaled as the skinning scales them; none leave it unskinned.
        if (total > 0) {
            // Weights 0.5 and 0.3 add up to 0.8, so the matrix is scaled by 1.25; sums within
            // 0.0001 of one are left alone.
            if (std::abs(total - 1.0f) > 1e-4f) {
                const float inverse = 1.0f / total;
                for (float& e : vertexMatrix.m) e *= inverse;
            }
            // Starts again from pos and nrm, not p and n, because the blended matrix already
            // includes the step to world space.
            p = vertexMatrix.MultiplyPoint3x4(pos);
            n = vertexMatrix.MultiplyVector(nrm);
        }
    }
    container->SetPosition(p);
    // A zero normal gives no direction to face, so the container then keeps its rotation.
    if (n.SqrMagnitude() > 0) container->SetRotation(engine::Quaternion::LookRotation(n.Normalized()));
}

}  // namespace Game::Care
