/*
 * Moves one item between its states: Throw shows the whole view, Slice swaps it for the pieces,
 * and Update ends the flight of whichever is active. `_activeView` is the state they share;
 * IsActive and IsSliced are read from it, which is why the order of changing it and raising events
 * matters.
 */
#include "minigames/slicing/StuffItem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/slicing/SlicedStuffItemView.h"
#include "minigames/slicing/WholeStuffItemView.h"

namespace Game::MiniGames::ZuvurOvezu {

void StuffItem::Setup(std::string id, StuffItemType type, WholeStuffItemView* wholeView,
                      SlicedStuffItemView* slicedView) {
    _id = std::move(id);
    _type = type;
    _wholeView = wholeView;
    _slicedView = slicedView;
}

WholeStuffItemView* StuffItem::WholeView() const { return _wholeView.Get(); }
SlicedStuffItemView* StuffItem::SlicedView() const { return _slicedView.Get(); }

IStuffItemView* StuffItem::View(ActiveView which) const {
    switch (which) {
        case ActiveView::Whole: return _wholeView.Get();
        case ActiveView::Sliced: return _slicedView.Get();
        case ActiveView::None: break;
    }
    return nullptr;
}

void StuffItem::Awake() {
    if (auto* whole = _wholeView.Get()) {
        whole->GetGameObject()->SetActive(false);
        whole->Initialize(this);
    }
    if (auto* sliced = _slicedView.Get()) {
        sliced->GetGameObject()->SetActive(false);
        sliced->Initialize();
    }
}

void StuffItem::OnSetup() { GetGameObject()->SetActive(false); }

void StuffItem::Throw(engine::Vector3 from, engine::Vector3 to) {
    // Puts away pieces left from an earlier cut before the item flies again.
    if (auto* sliced = _slicedView.Get()) sliced->Deactivate();
    WholeStuffItemView* whole = _wholeView.Get();
    if (!whole) return;
    _activeView = ActiveView::Whole;
    // Placed before it is activated, so it doesn't appear where the last flight ended.
    whole->GetTransform()->SetPosition(from);
    whole->GetGameObject()->SetActive(true);
    whole->ThrowFromTo(from, to);
}

void StuffItem::Slice(engine::Vector3 viewDirection, engine::Vector3 sliceDirection) {
    // Makes a second cut do nothing: after the first the state is Sliced, and out of play it is
    // None.
    if (_activeView != ActiveView::Whole) return;
    WholeStuffItemView* whole = _wholeView.Get();
    SlicedStuffItemView* sliced = _slicedView.Get();
    if (!whole || !sliced) return;
    whole->Deactivate();
    _activeView = ActiveView::Sliced;
    sliced->Activate(whole->GetTransform(), viewDirection, sliceDirection);
    // Comes last, so listeners find IsSliced true and the sliced view already activated.
    _onSlice.Invoke(this);
}

void StuffItem::Update() {
    IStuffItemView* view = View(_activeView);
    // With no active view there is nothing to retire, and the height is not asked.
    if (!view || view->IsAboveDeactivationHeight(_deactivationHeight)) return;
    _onDeactivate.Invoke(StuffItemDeactivationEvent{this, IsSliced()});
    // A listener may have thrown the item again; only the view that fell retires.
    if (View(_activeView) != view) return;
    view->Deactivate();
    _activeView = ActiveView::None;
}

}  // namespace Game::MiniGames::ZuvurOvezu
