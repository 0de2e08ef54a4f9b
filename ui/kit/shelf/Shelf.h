#pragma once
// A paged horizontal strip of equal cells: `pageSize` of them show in the viewport at a time, the
// previous and next buttons page by one cell, and a looped shelf is a ring with no ends. Cells come and
// go with animation while the same cells stay on the page. The shelf knows nothing of what the cells
// hold: callers parent their item views to the cells it returns.
//
// Layout: cells are anchored at the container's left edge with a centred pivot; the container is
// anchored and pivoted at the viewport's centre, so sliding it sideways pages a strip.
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector2.h"

namespace engine {
class Button;
class RectTransform;
class Transform;
}  // namespace engine

namespace UI::Components {

class ShelfCell;

class Shelf final : public engine::Component {
public:
    static constexpr float DefaultTransitionDuration = 0.4f;

    struct Parts {
        engine::Prefab cellTemplate;  // an empty cell when unset
        engine::RectTransform* containerViewport = nullptr;
        engine::RectTransform* container = nullptr;
        engine::Button* prevButton = nullptr;
        engine::Button* nextButton = nullptr;
        bool isLooped = false;
        float transitionDuration = DefaultTransitionDuration;
    };

    // A shelf in the kit's look, `size` reference units, centred on the parent: a clipped viewport
    // between round ◀ ▶ buttons.
    static Shelf* Create(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                         bool isLooped = false);

    void Setup(Parts parts);

    // Rebuilds the cells (the page index is kept); a page size below 1 counts as 1.
    std::vector<ShelfCell*> Init(int pageSize, int cellsCount);
    // Throws std::out_of_range past the cells.
    ShelfCell* Item(int index) const;
    int CellsCount() const { return static_cast<int>(_cells.size()); }
    int GetCellIndex(const ShelfCell* cell) const;

    engine::Task<> MoveToCell(const ShelfCell* cell);
    engine::Task<> MoveToCell(int index);
    // A request at the end of a strip, or while a move runs, is dropped.
    engine::Task<> MoveCells(int offset);

    ShelfCell* CreateCell();
    ShelfCell* CreateCell(int atIndex);
    // Hides the cell if it shows, then destroys it; runs on by itself.
    void RemoveCell(ShelfCell* cell);

    int ActiveCellIndex() const { return _activeCellIndex; }
    int PageSize() const { return _pageSize; }
    bool IsAnimationInProgress() const { return _isAnimationInProgress; }
    bool IsLooped() const { return _isLooped; }
    float CellWidth() const { return _cellWidth; }
    float TransitionDuration() const { return _transitionDuration; }
    engine::RectTransform* Container() const;
    engine::Button* PrevButton() const;
    engine::Button* NextButton() const;

    int GetMaxItemIndex() const;
    float GetHorizontalOffset(int firstIndex) const;
    bool IsItemVisible(int index) const;

    void OnDestroy() override;

private:
    ShelfCell* InstantiateCell(int atIndex, float x);
    float RestingX(int index) const;
    float RingX(int index, int count) const;
    engine::Task<> MoveLooped(int offset);
    engine::Task<> RemoveCellRoutine(engine::Ref<ShelfCell> cell);
    void RecalcCellsAnimated();
    void UpdateVisibility();
    void UpdateButtonsStatuses();
    void RegisterButtons();
    void UnregisterButtons();
    std::vector<ShelfCell*> LiveCells() const;

    float _transitionDuration = DefaultTransitionDuration;
    engine::Prefab _cellTemplate;
    engine::Ref<engine::RectTransform> _containerViewport;
    engine::Ref<engine::RectTransform> _container;
    engine::Ref<engine::Button> _prevButton;
    engine::Ref<engine::Button> _nextButton;
    bool _isLooped = false;
    int _pageSize = 1;
    float _cellWidth = 0;
    float _cellHeight = 0;
    std::vector<engine::Ref<ShelfCell>> _cells;
    int _activeCellIndex = 0;
    bool _isAnimationInProgress = false;
    engine::Callbacks<>::Id _prevListener = 0;
    engine::Callbacks<>::Id _nextListener = 0;
};

}  // namespace UI::Components
