/*
 * Holds the lists of canvases, raycasters, event systems and layout controllers, and drives canvas
 * placement, layout and drawing from two app ticks. Components add and remove themselves as raw
 * pointers, so they must be removed before they are gone. Each update places the root canvases
 * first and then runs layout inside them; the render tick repeats the update before drawing.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

UiSystem::UiSystem(App& app) : app_(app) {
    lateTick_ = app.AddTick(Phase::LateUpdate, TickOrder::LateComponents - 50, [this] { UpdateCanvases(); });
    // Updating again here picks up changes made since the late update, so the frame is drawn with
    // current positions.
    renderTick_ = app.AddTick(Phase::Render, TickOrder::Canvases, [this] {
        UpdateCanvases();
        RenderCanvases();
    });
}

// Both callbacks capture `this` and must not outlive it.
UiSystem::~UiSystem() {
    app_.RemoveTick(lateTick_);
    app_.RemoveTick(renderTick_);
}

UiSystem& UiSystem::Current() {
    return App::Current().Extension<UiSystem>();
}

UiSystem* UiSystem::Find() {
    App* app = App::TryCurrent();
    return app ? app->FindExtension<UiSystem>() : nullptr;
}

void UiSystem::AddCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UiSystem::RemoveCanvas(Canvas* c) {
    std::erase(canvases_, c);
}

// Only enabled root canvases, lowest sorting order first; equal orders keep the order they were
// added in. The result is a separate list, so callers can loop over it while canvases are added or
// removed.
std::vector<Canvas*> UiSystem::DrawOrder() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_)
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->GetSortingOrder() < b->GetSortingOrder();
    });
    return out;
}

// -1 for a canvas that isn't drawn on its own: disabled, nested or not registered.
int UiSystem::DrawIndex(const Canvas* c) const {
    const auto order = DrawOrder();
    const auto it = std::find(order.begin(), order.end(), c);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

void UiSystem::AddRaycaster(BaseRaycaster* r) {
    if (std::find(raycasters_.begin(), raycasters_.end(), r) == raycasters_.end()) raycasters_.push_back(r);
}

void UiSystem::RemoveRaycaster(BaseRaycaster* r) {
    std::erase(raycasters_, r);
}

void UiSystem::AddEventSystem(EventSystem* e) {
    // Adding one that is already listed moves it to the end, so the last entry is the one added
    // most recently.
    std::erase(eventSystems_, e);
    eventSystems_.push_back(e);
}

void UiSystem::RemoveEventSystem(EventSystem* e) {
    std::erase(eventSystems_, e);
}

void UiSystem::AddLayoutController(Component* owner, ILayoutController* controller) {
    for (const auto& c : controllers_)
        if (c.controller == controller) return;
    // The cast is done once here instead of in every layout pass; the result is null for a
    // controller that isn't a layout element.
    controllers_.push_back({owner, controller, dynamic_cast<ILayoutElement*>(controller)});
}

void UiSystem::RemoveLayoutController(ILayoutController* controller) {
    std::erase_if(controllers_, [&](const Controller& c) { return c.controller == controller; });
}

void UiSystem::UpdateCanvases() {
    for (Canvas* c : DrawOrder()) c->UpdatePlacement();
    ++updates_;
    RunLayout();
}

// Works on a snapshot, so controllers added or removed by a hook take effect in the next run.
// Sizes are gathered from the children up, because a group's size depends on its contents, and
// assigned from the parents down, because a child's space depends on its parent. The horizontal
// axis is finished before the vertical one starts, as heights can depend on widths, as with
// wrapped text.
void UiSystem::RunLayout() {
    struct Item {
        Component* owner;
        ILayoutController* controller;
        ILayoutElement* element;  // the controller as an element (groups), else nullptr
        int depth;
        bool self;
    };
    std::vector<Item> items;
    items.reserve(controllers_.size());
    for (const auto& c : controllers_) {
        if (!c.owner->IsActiveAndEnabled()) continue;
        int depth = 0;
        // Counts ancestors: a root has depth 0, its child 1.
        for (const Transform* t = c.owner->GetTransform()->GetParent(); t; t = t->GetParent()) ++depth;
        items.push_back({c.owner, c.controller, c.element, depth, c.controller->IsSelfController()});
    }
    if (items.empty()) return;
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        // At equal depth, controllers that size their own rect come first in the downward passes
        // and last in the upward ones.
        return a.self && !b.self;
    });
    // A controller's hook may destroy objects; a destroyed owner is skipped from then on.
    auto run = [&](auto&& fn, bool childrenFirst) {
        const int n = static_cast<int>(items.size());
        for (int k = 0; k < n; ++k) {
            // Walking the sorted list backwards visits the deepest first: with three items the
            // order is 2, 1, 0.
            Item& it = items[static_cast<size_t>(childrenFirst ? n - 1 - k : k)];
            if (it.owner->IsDestroyed()) continue;
            // An exception is logged and ends only this controller's step; the others still run.
            try {
                fn(it);
            } catch (const std::exception& e) {
                Log::Exception("UI layout", e);
            }
        }
    };
    run(
        [](Item& it) {
            if (it.element) it.element->CalculateLayoutInputHorizontal();
        },
        true);
    run([](Item& it) { it.controller->SetLayoutHorizontal(); }, false);
    run(
        [](Item& it) {
            if (it.element) it.element->CalculateLayoutInputVertical();
        },
        true);
    run([](Item& it) { it.controller->SetLayoutVertical(); }, false);
}

void UiSystem::RenderCanvases() {
    Graphics* g = app_.FindExtension<Graphics>();
    // Without a graphics extension there is nothing to draw to, but placement and layout have
    // still run.
    if (!g) return;
    for (Canvas* c : DrawOrder()) {
        // Caught per canvas, so one that throws doesn't keep the later ones off the screen.
        try {
            c->Render(*g);
        } catch (const std::exception& e) {
            Log::Exception("canvas rendering", e);
        }
    }
}

}  // namespace engine
