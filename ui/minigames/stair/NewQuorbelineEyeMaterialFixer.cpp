/*
 * Polls the renderer's shared material in each Update and writes the stored tiling and offset when
 * its id differs from the last one written, so edits made later to the same material stay.
 */
#include "ui/minigames/stair/NewQuorbelineEyeMaterialFixer.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace UI::MiniGames::Stair {

void NewQuorbelineEyeMaterialFixer::Setup(engine::Vector2 tiling, engine::Vector2 offset) {
    _tiling = tiling;
    _offset = offset;
    // Forgets the last material, so the next Update writes new values even to one already handled.
    _material = 0;
}

void NewQuorbelineEyeMaterialFixer::Awake() { _renderer = GetComponent<engine::Renderer>(); }

void NewQuorbelineEyeMaterialFixer::Update() {
    engine::Renderer* renderer = _renderer.Get();
    if (!renderer) return;
    const std::shared_ptr<engine::Material> material = renderer->GetSharedMaterial();
    if (!material || material->Id() == _material) return;
    _material = material->Id();
    material->SetMainTextureScale(_tiling);
    material->SetMainTextureOffset(_offset);
}

}  // namespace UI::MiniGames::Stair
