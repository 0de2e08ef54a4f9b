/*
 * Holds one tile's grid place, its present content and the two materials it switches between.
 */
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "minigames/snake/Direction.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Game::MiniGames::Snake {

class CellContent;

// One tile of the field; it looks warmer while a segment stands on it.
class Cell final : public engine::Component {
public:
    void Setup(engine::MeshRenderer* renderer, std::shared_ptr<engine::Material> idle,
               std::shared_ptr<engine::Material> active);

    GridPosition GetGridPosition() const { return _gridPosition; }
    void SetGridPosition(GridPosition position) { _gridPosition = position; }
    CellContent* GetContent() const;
    // Sets the cell's side of the link only; CellContent::SetCell updates both sides and is the
    // call for placing something.
    void SetContent(CellContent* content);

    void Update() override;

private:
    GridPosition _gridPosition;
    engine::Ref<CellContent> _content;
    // The content seen by the last Update that found a change; a difference from _content is what
    // triggers the next material swap.
    engine::Ref<CellContent> _prevCellContent;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    std::shared_ptr<engine::Material> _idleMaterial;
    std::shared_ptr<engine::Material> _activeMaterial;
};

}  // namespace Game::MiniGames::Snake
