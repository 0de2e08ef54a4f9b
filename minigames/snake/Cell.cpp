/*
 * Polls the cell's content in Update and swaps the tile's material when it has changed. Setup
 * supplies the renderer and both materials, and CellContent::SetCell is what changes the content
 * in play.
 */
#include "minigames/snake/Cell.h"

#include <utility>

#include "engine/render/MeshRenderer.h"
#include "minigames/snake/CellContent.h"
#include "minigames/snake/SnakeSegment.h"

namespace Game::MiniGames::Snake {

void Cell::Setup(engine::MeshRenderer* renderer, std::shared_ptr<engine::Material> idle,
                 std::shared_ptr<engine::Material> active) {
    _meshRenderer = renderer;
    _idleMaterial = std::move(idle);
    _activeMaterial = std::move(active);
}

CellContent* Cell::GetContent() const { return _content.Get(); }
void Cell::SetContent(CellContent* content) { _content = content; }

void Cell::Update() {
    CellContent* content = _content.Get();
    // Comparing with the last seen content leaves the renderer alone while nothing changes. A cell
    // that has been empty from the start keeps its renderer's own material.
    if (content == _prevCellContent.Get()) return;
    _prevCellContent = content;
    engine::MeshRenderer* renderer = _meshRenderer.Get();
    if (!renderer) return;
    // The cast gives null for an empty cell as well as for the box, so both get the idle material.
    const bool segment = dynamic_cast<SnakeSegment*>(content) != nullptr;
    if (const auto& material = segment ? _activeMaterial : _idleMaterial) renderer->SetSharedMaterial(material);
}

}  // namespace Game::MiniGames::Snake
