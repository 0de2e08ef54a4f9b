/*
 * Deforms a source mesh on the CPU into a private output mesh and draws that. PrepareFrame copies
 * the topology when the source has changed, builds the bone matrices and lets Skinning::Apply
 * write positions and normals; CollectDraws and GetLocalBounds then use the result. BakeMesh takes
 * the same path into a caller's mesh without touching the drawn one. The skinned_ flag tells
 * whether the output belongs to the current source mesh.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Skinning.h"

namespace engine {

SkinnedMeshRenderer::SkinnedMeshRenderer() : output_(std::make_unique<Mesh>("Skinned")) {
    output_->MarkDynamic();
}

// Resets all weights to zero, even when the same mesh is set again. Nothing is drawn until the
// next PrepareFrame, so output from the old mesh is never shown.
void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> m) {
    mesh_ = std::move(m);
    weights_.assign(mesh_ ? static_cast<size_t>(mesh_->BlendShapeCount()) : 0, 0.0f);
    skinned_ = false;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
    bones_.clear();
    for (Transform* t : bones) bones_.emplace_back(t);
}

std::vector<Transform*> SkinnedMeshRenderer::GetBones() const {
    std::vector<Transform*> out;
    // A destroyed bone stays in the list as null, so the indices still match the bind poses.
    for (auto& b : bones_) out.push_back(b.Get());
    return out;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (!mesh_ || index < 0 || index >= mesh_->BlendShapeCount()) {
        Log::Warning("SkinnedMeshRenderer: no blend shape {}", index);
        return 0.0f;
    }
    // Shapes added to the mesh after SetSharedMesh have no weight stored yet and read as 0. The
    // setter grows the list when needed.
    return index < static_cast<int>(weights_.size()) ? weights_[static_cast<size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!mesh_ || index < 0 || index >= mesh_->BlendShapeCount()) {
        Log::Warning("SkinnedMeshRenderer: no blend shape {}", index);
        return;
    }
    if (weights_.size() < static_cast<size_t>(mesh_->BlendShapeCount()))
        weights_.resize(static_cast<size_t>(mesh_->BlendShapeCount()), 0.0f);
    weights_[static_cast<size_t>(index)] = weight;
}

// Read right to left, each matrix takes a vertex from mesh space to bone space, to world, then to
// this renderer's space. With bind pose -2 on x and the bone at (2, 1, 0), vertex (2, 0, 0) goes
// to the bone's origin and ends at (2, 1, 0). Without bones the list is empty and only blend
// shapes act.
void SkinnedMeshRenderer::BoneMatrices(std::vector<Matrix4x4>& out) const {
    out.clear();
    if (!mesh_ || bones_.empty()) return;
    const auto& bind = mesh_->GetBindPoses();
    const Matrix4x4 toLocal = GetTransform()->WorldToLocalMatrix();
    out.reserve(bones_.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        Transform* bone = bones_[i].Get();
        const Matrix4x4 pose = i < bind.size() ? bind[i] : Matrix4x4::Identity();
        // A destroyed bone leaves its vertices where the bind pose put them.
        out.push_back(bone ? toLocal * bone->LocalToWorldMatrix() * pose : Matrix4x4::Identity());
    }
}

void SkinnedMeshRenderer::SyncTopology(Mesh& out) {
    out.SetVertices(mesh_->GetVertices());
    out.SetNormals(mesh_->GetNormals());
    out.SetTangents(mesh_->GetTangents());
    out.SetUV(mesh_->GetUV());
    out.SetUV2(mesh_->GetUV2());
    out.SetColors(mesh_->GetColors());
    out.SetSubMeshCount(mesh_->SubMeshCount());
    for (int i = 0; i < mesh_->SubMeshCount(); ++i) out.SetTriangles(mesh_->GetTriangles(i), i);
}

void SkinnedMeshRenderer::PrepareFrame() {
    if (!mesh_) return;
    // Id and version together catch both a different mesh and an edit to the same one.
    if (topologyFrom_ != mesh_->Id() || topologyVersion_ != mesh_->Version()) {
        SyncTopology(*output_);
        topologyFrom_ = mesh_->Id();
        topologyVersion_ = mesh_->Version();
    }
    BoneMatrices(matrices_);
    // Always starts from the source mesh, so deformation does not build up over frames. The
    // vectors are written in place, so the bounds and the change mark have to follow.
    skinnedBounds_ =
        Skinning::Apply(*mesh_, weights_, matrices_, output_->MutableVertices(), output_->MutableNormals());
    output_->SetBounds(skinnedBounds_);
    output_->MarkChanged();
    skinned_ = true;
}

// Uses the current weights and bone poses, so no frame has to run first. Without a source mesh,
// out is left cleared.
void SkinnedMeshRenderer::BakeMesh(Mesh& out) {
    out.Clear();
    if (!mesh_) return;
    SyncTopology(out);
    BoneMatrices(matrices_);
    std::vector<Vector3> p, n;
    const Bounds b = Skinning::Apply(*mesh_, weights_, matrices_, p, n);
    out.SetVertices(std::move(p));
    out.SetNormals(std::move(n));
    out.SetBounds(b);
}

void SkinnedMeshRenderer::CollectDraws(const Camera&, std::vector<DrawCall>& out) {
    if (!mesh_ || !skinned_) return;
    AddMeshDraws(*output_, GetTransform()->LocalToWorldMatrix(), out);
}

// Until the first skinning the undeformed mesh's bounds stand in, so the renderer has a size to be
// culled by.
Bounds SkinnedMeshRenderer::GetLocalBounds() const {
    if (skinned_) return skinnedBounds_;
    return mesh_ ? mesh_->GetBounds() : Bounds();
}

}  // namespace engine
