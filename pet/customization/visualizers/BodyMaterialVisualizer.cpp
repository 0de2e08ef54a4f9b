/*
 * Swaps the pet's body material when the body item changes. The new material is cloned from the
 * item, given the dirt values of the one it replaces, and only then put on the renderer.
 */
#include "pet/customization/visualizers/BodyMaterialVisualizer.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "pet/view/QuorbelineView.h"

namespace Game::Quorbeline::View::Customization::Visualizers {

namespace {
constexpr const char* kDirtMaskFrom = "_DirtMaskFrom";
constexpr const char* kDirtMaskTo = "_DirtMaskTo";
constexpr const char* kDirtMaskLerp = "_DirtMaskLerp";
constexpr const char* kDirtIntensity = "_DirtIntensity";
}  // namespace

void BodyMaterialVisualizer::UpdateView() {
    const auto& body = Profile().body;
    if (body == _appliedBodyConfig) return;
    // An empty body slot keeps the body as it is.
    if (!body || !body->BodyMaterial()) return;
    // Leaving here records nothing, so the same body item is tried again with the next profile.
    auto* renderer = View() ? View()->Renderer() : nullptr;
    if (!renderer) return;
    // A clone, because the dirt values written below belong to this pet and must not end up in the
    // item's own material.
    auto material = body->BodyMaterial()->Clone();
    if (const auto current = renderer->GetSharedMaterial()) {
        material->SetTexture(kDirtMaskFrom, current->GetTexture(kDirtMaskFrom));
        material->SetTexture(kDirtMaskTo, current->GetTexture(kDirtMaskTo));
        for (const char* name : {kDirtMaskLerp, kDirtIntensity})
            if (current->HasProperty(name)) material->SetFloat(name, current->GetFloat(name));
    }
    renderer->SetMaterial(material);
    if (body->BrowsMaterial())
        for (auto* brow : {_leftBrowRenderer.Get(), _rightBrowRenderer.Get()})
            if (brow) brow->SetSharedMaterial(body->BrowsMaterial());
    // Recorded last: only an item that was really put on makes the check at the top skip it.
    _appliedBodyConfig = body;
}

}  // namespace Game::Quorbeline::View::Customization::Visualizers
