/*
 * Lays out a strip or ring of equal cells and animates it as it pages, grows and shrinks. Setup
 * stores the parts and has to come before Init, which builds the cells and connects the buttons.
 * After that, moves, insertions and removals first change the cell list or the active index, then
 * start tweens towards positions computed from those two. Cell visibility and button states are
 * derived from the same pair. The shelf and its cells can be destroyed while a tween runs, so code
 * that resumes after a wait goes through refs.
 */
#include "ui/kit/shelf/Shelf.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "ui/kit/shelf/ShelfCell.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace UI::Components {
namespace {

using Style = UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

constexpr float kDisabledButtonAlpha = 0.35f;

engine::Prefab EmptyCell() {
    return {"ShelfCell", [](engine::Transform* parent) {
                engine::RectTransform* rect = engine::RectTransform::Create("ShelfCell", parent);
                rect->GetGameObject()->AddComponent<ShelfCell>();
                return rect->GetGameObject();
            }};
}

// A missing button is accepted, so a shelf can work without arrows. Dimming needs a CanvasGroup,
// which Create adds to its own arrows.
void SetButton(engine::Button* button, bool active, bool interactable) {
    if (!button) return;
    button->GetGameObject()->SetActive(active);
    button->SetInteractable(interactable);
    if (auto* group = button->GetComponent<engine::CanvasGroup>())
        group->SetAlpha(interactable ? 1.0f : kDisabledButtonAlpha);
}

}  // namespace

// Reserves a strip of width side at both ends for the arrows and gives the rest to the viewport.
// With a side of 60 and a size 500 wide, the viewport and the container start 380 wide.
Shelf* Shelf::Create(const std::string& name, engine::Transform* parent, engine::Vector2 size, bool isLooped) {
    engine::RectTransform* root = engine::RectTransform::Create(name, parent);
    root->SetSizeDelta(size);
    const float button = Metrics::IconButton * 0.7f;
    const float side = button + Metrics::Gap;

    engine::RectTransform* viewport = engine::RectTransform::Create("Viewport", root->GetTransform());
    viewport->Stretch(side, 0, side, 0);
    viewport->GetGameObject()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* container = engine::RectTransform::Create("Container", viewport->GetTransform());
    container->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    container->SetPivot({0.5f, 0.5f});
    container->SetSizeDelta({size.x - 2 * side, size.y});

    auto arrow = [&](const char* buttonName, char32_t emoji, float anchorX) {
        engine::Button* b = Style::EmojiIconButton(buttonName, root->GetTransform(), emoji, Palette::BadgeWarm);
        // The same value serves as anchor and pivot, so at zero offset the button lies flush with
        // the edge: 0 is the left one, 1 the right one.
        Style::Place(b->GetGameObject()->GetComponent<engine::RectTransform>(), {anchorX, 0.5f}, {anchorX, 0.5f},
                     {anchorX, 0.5f}, {0, 0}, {button, button});
        b->GetGameObject()->AddComponent<engine::CanvasGroup>();
        return b;
    };
    Parts parts;
    parts.containerViewport = viewport;
    parts.container = container;
    parts.prevButton = arrow("PrevButton", U'\u25C0', 0);
    parts.nextButton = arrow("NextButton", U'\u25B6', 1);
    parts.isLooped = isLooped;
    auto* shelf = root->GetGameObject()->AddComponent<Shelf>();
    shelf->Setup(std::move(parts));
    return shelf;
}

// Only stores the parts. Nothing is laid out and no click is handled until Init runs.
void Shelf::Setup(Parts parts) {
    _cellTemplate = parts.cellTemplate ? std::move(parts.cellTemplate) : EmptyCell();
    _containerViewport = parts.containerViewport;
    _container = parts.container;
    _prevButton = parts.prevButton;
    _nextButton = parts.nextButton;
    _isLooped = parts.isLooped;
    _transitionDuration = parts.transitionDuration;
}

engine::RectTransform* Shelf::Container() const { return _container.Get(); }
engine::Button* Shelf::PrevButton() const { return _prevButton.Get(); }
engine::Button* Shelf::NextButton() const { return _nextButton.Get(); }

std::vector<ShelfCell*> Shelf::Init(int pageSize, int cellsCount) {
    engine::RectTransform* container = _container.Get();
    engine::RectTransform* viewport = _containerViewport.Get();
    if (!container || !viewport) throw std::logic_error("Shelf::Init before Setup");
    _cells.clear();
    // The children are gathered before the first is destroyed, so the walk by index does not
    // depend on when Destroy detaches them.
    std::vector<engine::Transform*> children;
    for (int i = 0; i < container->GetTransform()->GetChildCount(); ++i)
        children.push_back(container->GetTransform()->GetChild(i));
    for (engine::Transform* child : children) engine::GameObject::Destroy(child->GetGameObject());

    // At least 1, because the cell width is divided by it. A viewport 600 wide with a page of 3
    // gives cells 200 wide.
    _pageSize = std::max(1, pageSize);
    cellsCount = std::max(0, cellsCount);
    const engine::Vector2 viewportSize = viewport->GetRect().Size();
    _cellWidth = viewportSize.x / static_cast<float>(_pageSize);
    _cellHeight = viewportSize.y;
    // A strip's container spans its cells and is slid as a whole. A ring's container stays put
    // while its cells move.
    if (!_isLooped) container->SetSizeDelta({_cellWidth * static_cast<float>(cellsCount), _cellHeight});

    for (int i = 0; i < cellsCount; ++i) {
        ShelfCell* cell = InstantiateCell(i, _isLooped ? RingX(i, cellsCount) : RestingX(i));
        if (!cell) continue;
        _cells.emplace_back(cell);
    }
    // A second pass, because wrapped visibility depends on the final number of cells, which is
    // still growing in the loop above.
    for (int i = 0; i < CellsCount(); ++i) _cells[static_cast<std::size_t>(i)]->Initialize(IsItemVisible(i));

    RegisterButtons();
    // A strip that fits on one page stays centred at 0. A longer one returns to its kept index,
    // limited to the last page start.
    if (!_isLooped && CellsCount() > _pageSize) {
        _activeCellIndex = std::clamp(_activeCellIndex, 0, GetMaxItemIndex());
        container->SetAnchoredPositionX(GetHorizontalOffset(_activeCellIndex));
    } else if (!_isLooped) {
        container->SetAnchoredPositionX(0);
    }
    UpdateButtonsStatuses();
    return LiveCells();
}

// Makes a hidden cell with its centre at x, measured from the container's left edge. The caller
// must add it to _cells. A template without a ShelfCell gets one, and the result is null if
// nothing was instantiated.
ShelfCell* Shelf::InstantiateCell(int atIndex, float x) {
    engine::RectTransform* container = _container.Get();
    engine::GameObject* go = engine::Instantiate(_cellTemplate, container->GetTransform());
    if (!go) return nullptr;
    auto* cell = go->GetComponent<ShelfCell>();
    if (!cell) cell = go->AddComponent<ShelfCell>();
    engine::RectTransform* rect = cell->RectTransform();
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({_cellWidth, _cellHeight});
    rect->SetAnchoredPosition({x, 0});
    go->GetTransform()->SetSiblingIndex(atIndex);
    cell->Initialize(false);
    return cell;
}

// Can still return null for a valid index, when the cell's object was destroyed from outside.
ShelfCell* Shelf::Item(int index) const {
    if (index < 0 || index >= CellsCount())
        throw std::out_of_range("shelf cell " + std::to_string(index) + " of " + std::to_string(CellsCount()));
    return _cells[static_cast<std::size_t>(index)].Get();
}

// Returns -1 for a cell that is not listed. Null is ruled out first, because it would otherwise
// match an entry whose cell is gone.
int Shelf::GetCellIndex(const ShelfCell* cell) const {
    for (int i = 0; i < CellsCount(); ++i)
        if (cell && _cells[static_cast<std::size_t>(i)].Get() == cell) return i;
    return -1;
}

// The last index a page can start at: 8 cells with a page of 3 give 5. It is 0 when the cells fit
// on one page.
int Shelf::GetMaxItemIndex() const { return std::max(0, CellsCount() - _pageSize); }

// Container x that brings cell firstIndex to the viewport's left edge. With 8 cells 200 wide and a
// page of 3, index 0 gives 200 * (4 - 1.5) = 500 and index 5 gives -500. At 500 the 1600-wide
// container's left edge is at -800 + 500 = -300, which is the left edge of the 600-wide viewport.
float Shelf::GetHorizontalOffset(int firstIndex) const {
    return _cellWidth * (static_cast<float>(CellsCount()) * 0.5f - static_cast<float>(_pageSize) * 0.5f -
                         static_cast<float>(firstIndex));
}

float Shelf::RestingX(int index) const { return _cellWidth * (static_cast<float>(index) + 0.5f); }

// Place on the ring counted from the active cell. With 5 cells 200 wide and cell 3 active, cell 1
// is 3 steps on, at 700. The count is a parameter because CreateCell needs the place before the
// new cell is listed; it must not be 0.
float Shelf::RingX(int index, int count) const {
    return _cellWidth * (0.5f + static_cast<float>(engine::Mathf::Modulo(index - _activeCellIndex, count)));
}

// The second test covers a page that runs past the end of a ring. With 5 cells, a page of 3 and
// cell 4 active, cells 0 and 1 count as 5 and 6, below 7, and show; cell 2 counts as 7 and does
// not. On a strip whose index is within GetMaxItemIndex the second test cannot match.
bool Shelf::IsItemVisible(int index) const {
    const int a = _activeCellIndex;
    if (a <= index && index < a + _pageSize) return true;
    const int wrapped = index + CellsCount();
    return index < a && a <= wrapped && wrapped < a + _pageSize;
}

engine::Task<> Shelf::MoveToCell(const ShelfCell* cell) { return MoveCells(GetCellIndex(cell) - _activeCellIndex); }

engine::Task<> Shelf::MoveToCell(int index) { return MoveCells(index - _activeCellIndex); }

// A ring wraps the target, a strip clamps it: from index 4 with a maximum of 5, an offset of 3
// ends at 5. Requests are not queued; one made during a move is lost.
engine::Task<> Shelf::MoveCells(int offset) {
    const int count = CellsCount();
    const int target = _isLooped ? engine::Mathf::Modulo(_activeCellIndex + offset, count)
                                 : std::clamp(_activeCellIndex + offset, 0, GetMaxItemIndex());
    if (target == _activeCellIndex || _isAnimationInProgress || count == 0) co_return;
    engine::Ref<Shelf> self(this);
    // The index changes before the animation, so the buttons and the cells' showing and hiding
    // already follow the target page while it slides in.
    _activeCellIndex = target;
    UpdateButtonsStatuses();
    _isAnimationInProgress = true;
    UpdateVisibility();
    if (!_isLooped) {
        auto tween = engine::Tweens::AnchorPosX(_container.Get(), GetHorizontalOffset(target), _transitionDuration)
                         .SetEase(engine::Ease::InOutCirc);
        co_await tween.AwaitCompletion();
    } else {
        co_await MoveLooped(offset);
    }
    // The shelf may have been destroyed during the wait, so the flag is reached through the ref.
    if (Shelf* shelf = self.Get()) shelf->_isAnimationInProgress = false;
}

// Slides the ring by one cell width; the active index is already the target. Take 5 cells 200
// wide. Going back from 0 to 4, cell 4 jumps from 900 to -100, left of cell 0, and then slides in
// to 100. Going on from 0 to 1, cell 0 slides out to -100 and afterwards moves behind cell 4, from
// there to 900.
engine::Task<> Shelf::MoveLooped(int offset) {
    const int count = CellsCount();
    const int a = _activeCellIndex;
    auto rectOf = [this](int i) {
        return _cells[static_cast<std::size_t>(engine::Mathf::Modulo(i, CellsCount()))]->RectTransform();
    };
    if (offset < 0) rectOf(a)->SetAnchoredPositionX(rectOf(a + 1)->GetAnchoredPosition().x - _cellWidth);
    const float step = offset < 0 ? _cellWidth : -_cellWidth;
    // The tweens are all started before the first is awaited, so the cells move together.
    std::vector<engine::TweenHandle> moves;
    for (ShelfCell* cell : LiveCells()) {
        engine::RectTransform* rect = cell->RectTransform();
        moves.push_back(engine::Tweens::AnchorPosX(rect, rect->GetAnchoredPosition().x + step, _transitionDuration)
                            .SetEase(engine::Ease::InOutCirc));
    }
    engine::Ref<Shelf> self(this);
    for (const engine::TweenHandle& move : moves) co_await move.AwaitCompletion();
    // If cells were added or removed meanwhile, the neighbours used below may have changed, and
    // RecalcCellsAnimated places the cells instead. The ref is tested first because CellsCount
    // reads the shelf.
    if (!self || CellsCount() != count) co_return;
    if (offset > 0) rectOf(a - 1)->SetAnchoredPositionX(rectOf(a - 2)->GetAnchoredPosition().x + _cellWidth);
}

ShelfCell* Shelf::CreateCell() { return CreateCell(CellsCount()); }

// Inserts a hidden cell at its final place; the recalculation then moves the others aside and
// shows it if it is on the page. An index outside the list is clamped.
ShelfCell* Shelf::CreateCell(int atIndex) {
    if (!_container) throw std::logic_error("Shelf::CreateCell before Setup");
    atIndex = std::clamp(atIndex, 0, CellsCount());
    ShelfCell* cell = InstantiateCell(atIndex, _isLooped ? RingX(atIndex, CellsCount() + 1) : RestingX(atIndex));
    if (!cell) return nullptr;
    _cells.insert(_cells.begin() + atIndex, engine::Ref<ShelfCell>(cell));
    // An insertion at or before the active cell moves the index up, so the page keeps its cells:
    // with cell 2 active, inserting at 1 makes it 3. The clamp takes precedence, so the index
    // stays 0 while the cells fit on one page.
    if (_activeCellIndex >= atIndex && CellsCount() > 1)
        _activeCellIndex = std::clamp(_activeCellIndex + 1, 0, GetMaxItemIndex());
    RecalcCellsAnimated();
    return cell;
}

void Shelf::RemoveCell(ShelfCell* cell) {
    if (GetCellIndex(cell) < 0) {
        engine::Log::Warning("Shelf: a cell that is not on the shelf cannot be removed");
        return;
    }
    engine::Routines::Start(this, [this, ref = engine::Ref<ShelfCell>(cell)] { return RemoveCellRoutine(ref); })
        .Forget();
}

// Looks the cell up again, because another removal may have taken it off the list before this one
// runs.
engine::Task<> Shelf::RemoveCellRoutine(engine::Ref<ShelfCell> cellRef) {
    ShelfCell* cell = cellRef.Get();
    const int index = GetCellIndex(cell);
    if (index < 0) co_return;
    const bool wasVisible = cell->IsVisible();
    // Leaves the list before it hides, so indices, page limits and later visibility updates no
    // longer include it, while its object lives on until the animation ends.
    _cells.erase(_cells.begin() + index);
    if (wasVisible) co_await cell->Hide(_transitionDuration);
    if (ShelfCell* hidden = cellRef.Get()) engine::GameObject::Destroy(hidden->GetGameObject());
    // The last page start may have moved: removing one of 8 cells with a page of 3 and index 5
    // leaves a maximum of 4. The remaining cells close the gap only now, after the hide.
    _activeCellIndex = std::clamp(_activeCellIndex, 0, GetMaxItemIndex());
    RecalcCellsAnimated();
}

// Starts tweens from wherever things are to the layout for the current list and index, without
// waiting for them. On a strip the container's width and x change together, since both depend on
// the count; cells already in place get no tween.
void Shelf::RecalcCellsAnimated() {
    const int count = CellsCount();
    if (_isLooped) {
        for (int i = 0; i < count; ++i)
            if (ShelfCell* cell = _cells[static_cast<std::size_t>(i)].Get())
                engine::Tweens::AnchorPosX(cell->RectTransform(), RingX(i, count), _transitionDuration);
    } else if (engine::RectTransform* container = _container.Get()) {
        engine::Tweens::SizeDelta(container, {_cellWidth * static_cast<float>(count), _cellHeight},
                                  _transitionDuration);
        engine::Tweens::AnchorPosX(container, count > _pageSize ? GetHorizontalOffset(_activeCellIndex) : 0,
                                   _transitionDuration);
        for (int i = 0; i < count; ++i) {
            ShelfCell* cell = _cells[static_cast<std::size_t>(i)].Get();
            if (!cell) continue;
            engine::RectTransform* rect = cell->RectTransform();
            if (rect->GetAnchoredPosition().x != RestingX(i))
                engine::Tweens::AnchorPosX(rect, RestingX(i), _transitionDuration);
        }
    }
    UpdateVisibility();
    UpdateButtonsStatuses();
}

// Safe to repeat after any change: a cell already in the wanted state returns at once from Show or
// Hide.
void Shelf::UpdateVisibility() {
    for (int i = 0; i < CellsCount(); ++i) {
        ShelfCell* cell = _cells[static_cast<std::size_t>(i)].Get();
        if (!cell) continue;
        if (IsItemVisible(i))
            cell->Show(_transitionDuration).Forget();
        else
            cell->Hide(_transitionDuration).Forget();
    }
}

// The arrows appear when there is more than one page. A strip disables the one that points past
// its end; a ring has no end, so the buttons keep the interactable state they had.
void Shelf::UpdateButtonsStatuses() {
    const bool pages = CellsCount() > _pageSize;
    engine::Button* prev = _prevButton.Get();
    engine::Button* next = _nextButton.Get();
    if (_isLooped) {
        SetButton(prev, pages, prev && prev->GetInteractable());
        SetButton(next, pages, next && next->GetInteractable());
        return;
    }
    SetButton(prev, pages, _activeCellIndex > 0);
    SetButton(next, pages, _activeCellIndex < GetMaxItemIndex());
}

// Old listeners come off first, so calling Init again does not leave two on one button.
void Shelf::RegisterButtons() {
    UnregisterButtons();
    if (engine::Button* prev = _prevButton.Get()) _prevListener = prev->OnClick().Add([this] { MoveCells(-1).Forget(); });
    if (engine::Button* next = _nextButton.Get()) _nextListener = next->OnClick().Add([this] { MoveCells(1).Forget(); });
}

void Shelf::UnregisterButtons() {
    if (engine::Button* prev = _prevButton.Get(); prev && _prevListener) prev->OnClick().Remove(_prevListener);
    if (engine::Button* next = _nextButton.Get(); next && _nextListener) next->OnClick().Remove(_nextListener);
    _prevListener = _nextListener = 0;
}

// The click handlers hold a bare pointer to the shelf, so they must be gone before it is.
void Shelf::OnDestroy() { UnregisterButtons(); }

// Leaves out cells destroyed from outside, so the result can be shorter than CellsCount.
std::vector<ShelfCell*> Shelf::LiveCells() const {
    std::vector<ShelfCell*> out;
    for (const auto& cell : _cells)
        if (ShelfCell* c = cell.Get()) out.push_back(c);
    return out;
}

}  // namespace UI::Components
