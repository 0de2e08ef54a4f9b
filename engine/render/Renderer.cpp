/*
 * Holds the material slots, registration and visibility shared by all renderers. Each slot has a
 * flag in owned_ telling whether its material belongs to this renderer, and the two vectors must
 * keep the same length. Awake looks up Graphics, then enabling and disabling add and remove the
 * renderer there.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"

namespace engine {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

std::shared_ptr<Material> Renderer::GetSharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.resize(1);
        owned_.resize(1);
    }
    materials_[0] = std::move(m);
    owned_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
    materials_ = std::move(m);
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (materials_.empty()) {
        materials_.resize(1);
        owned_.resize(1);
    }
    // Clones only once, so later calls return the same copy. An empty slot clones the default
    // material, which keeps edits away from the shared default.
    if (!owned_[0]) {
        materials_[0] = (materials_[0] ? materials_[0] : DefaultMaterial())->Clone();
        owned_[0] = true;
    }
    return materials_[0];
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
    // Without any slots this returns an empty list, whereas GetMaterial creates slot 0.
    for (size_t i = 0; i < materials_.size(); ++i)
        if (!owned_[i]) {
            materials_[i] = (materials_[i] ? materials_[i] : DefaultMaterial())->Clone();
            owned_[i] = true;
        }
    return materials_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    SetSharedMaterial(std::move(m));
    // Must follow SetSharedMaterial, which creates the slot if needed and clears the flag.
    owned_[0] = true;
}

Bounds Renderer::GetBounds() const {
    const Bounds local = GetLocalBounds();
    const Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    // The box of the transformed box: centre moves, extents add up by absolute matrix entries.
    const Vector3 c = m.MultiplyPoint3x4(local.center);
    const Vector3 e = local.extents;
    Vector3 ext;
    // Absolute values keep extents positive under rotation: a quarter turn about z takes extents
    // (2, 1, 0) to (1, 2, 0).
    for (int row = 0; row < 3; ++row)
        ext[row] = std::abs(m(row, 0)) * e.x + std::abs(m(row, 1)) * e.y + std::abs(m(row, 2)) * e.z;
    Bounds b;
    b.center = c;
    b.extents = ext;
    return b;
}

void Renderer::Awake() {
    // Without an App graphics_ stays null, and enabling or disabling skips registration.
    if (App* app = App::TryCurrent()) graphics_ = &app->Extension<Graphics>();
}

void Renderer::OnEnable() {
    if (graphics_) graphics_->AddRenderer(this);
}

void Renderer::OnDisable() {
    if (graphics_) graphics_->RemoveRenderer(this);
    SetVisible(false);
}

void Renderer::SetVisible(bool visible) {
    if (visible == visible_) return;
    // Stored before the callbacks run, so handlers that ask IsVisible get the new state.
    visible_ = visible;
    if (visible) {
        OnBecameVisible();
        BecameVisible.Invoke();
    } else {
        OnBecameInvisible();
        BecameInvisible.Invoke();
    }
}

const std::shared_ptr<Material>& Renderer::DefaultMaterial() const {
    return Material::Default("Lit");
}

const Material* Renderer::MaterialFor(size_t slot) const {
    if (materials_.empty()) return DefaultMaterial().get();
    // Slots past the end use the last material: slot 5 of two uses index 1. The empty check above
    // keeps size() - 1 from wrapping.
    const auto& m = materials_[std::min(slot, materials_.size() - 1)];
    return m ? m.get() : DefaultMaterial().get();
}

void Renderer::AddMeshDraws(const Mesh& mesh, const Matrix4x4& objectToWorld,
                            std::vector<DrawCall>& out) const {
    const int subMeshes = mesh.SubMeshCount();
    // Extra materials draw the last sub-mesh again: two sub-meshes with three materials give draws
    // of sub-mesh 0, 1 and 1.
    const int draws = std::max(subMeshes, static_cast<int>(materials_.size()));
    for (int i = 0; i < draws; ++i) {
        DrawCall d;
        d.mesh = &mesh;
        d.subMesh = std::min(i, subMeshes - 1);
        d.material = MaterialFor(static_cast<size_t>(i));
        d.overrides = Overrides();
        d.objectToWorld = objectToWorld;
        out.push_back(d);
    }
}

}  // namespace engine
