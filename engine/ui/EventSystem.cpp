/*
 * Keeps one state record per finger, plus one for the mouse, and turns changes in it into calls on
 * the handler interfaces. Process runs from a tick: it drops pointers that ended in the previous
 * frame, feeds the current touches and mouse through ProcessPointer, sends wheel steps, then ends
 * touches that disappeared. ProcessPointer raycasts first, because hover, press, drag and release
 * all work from that hit. Hover is updated before the press handlers run, and ProcessDrag runs
 * before Release, so enter precedes down and the last movement precedes the drag's end.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {

EventSystem* EventSystem::Current() {
    auto* ui = UiSystem::Find();
    return ui ? ui->CurrentEventSystem() : nullptr;
}

void EventSystem::OnEnable() {
    UiSystem::Current().AddEventSystem(this);
    // The flag keeps a repeated enable from registering a second tick, which would process the
    // same touches twice in a frame.
    if (!ticking_) {
        tick_ = App::Current().AddTick(Phase::Input, TickOrder::InputProviders - 10, [this] { Process(); });
        ticking_ = true;
    }
}

// Unregisters first, then ends the held pointers. The UI system and the App are both looked up in
// a form that may give null, and each step is skipped when its owner is gone.
void EventSystem::OnDisable() {
    if (auto* ui = UiSystem::Find()) ui->RemoveEventSystem(this);
    if (ticking_) {
        if (App* app = App::TryCurrent()) app->RemoveTick(tick_);
        ticking_ = false;
    }
    // Pointers held now end without a click, so handlers are not left mid-press or mid-drag.
    for (auto& [id, p] : pointers_)
        if (p.down) Release(p, nullptr, true, true);
    pointers_.clear();
}

float EventSystem::DragThresholdPixels() const {
    // Low densities are held at a factor of 1, so the threshold does not shrink below the set
    // value. With the default 10 at 480 dpi and a reference of 160, the factor is 3 and the
    // threshold 30 pixels.
    return static_cast<float>(dragThreshold_) * std::max(1.0f, Screen::Dpi() / Screen::kReferenceDpi);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return false;
    const RaycastResult& r = it->second.data.pointerCurrentRaycast;
    return r.IsValid() && r.isUi;
}

bool EventSystem::IsPointerOverGameObject() const {
    for (const auto& [id, p] : pointers_)
        if (IsPointerOverGameObject(id)) return true;
    return false;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    auto* ui = UiSystem::Find();
    if (!ui) return;
    // A copy: a raycaster may be disabled by what it touches.
    const std::vector<BaseRaycaster*> raycasters = ui->Raycasters();
    for (BaseRaycaster* r : raycasters)
        if (r->IsActiveAndEnabled()) r->Raycast(data, results);
    // Stable, so hits that compare equal stay in the order their raycasters reported them.
    std::stable_sort(results.begin(), results.end(), RaycastResult::Before);
}

void EventSystem::Process() {
    if (!IsActiveAndEnabled()) return;
    // Pointers that ended last frame are gone now.
    for (auto it = pointers_.begin(); it != pointers_.end();)
        it = it->second.ended ? pointers_.erase(it) : std::next(it);
    for (auto& [id, p] : pointers_) p.seen = false;

    InputSystem& input = App::Current().Extension<InputSystem>();
    for (const Touch& t : input.Touches()) {
        Pointer& p = pointers_[t.fingerId];
        p.seen = true;
        p.data.pointerId = t.fingerId;
        const bool pressed = t.phase == TouchPhase::Began;
        const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        ProcessPointer(p, t.position, pressed, released, t.phase == TouchPhase::Canceled, true);
    }
    if (!input.MouseAsTouch()) {
        Pointer& p = pointers_[kMousePointerId];
        p.seen = true;
        p.data.pointerId = kMousePointerId;
        ProcessPointer(p, input.MousePosition(), input.GetMouseButtonDown(0), input.GetMouseButtonUp(0),
                       false, false);
        // A mouse release sets ended; left set, the record would be erased next frame and its
        // hovered list lost, so objects would get a second enter without an exit.
        p.ended = false;  // the mouse stays, hovering
    }
    if (input.MouseScrollDelta() != Vector2::Zero()) Scroll(input.MousePosition(), input.MouseScrollDelta());
    // A touch that vanished without ending (input reset) ends without a click.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (!it->second.seen) {
            if (it->second.down) Release(it->second, nullptr, true, true);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
}

void EventSystem::ProcessPointer(Pointer& p, Vector2 position, bool pressed, bool released, bool canceled,
                                 bool touch) {
    PointerEventData& d = p.data;
    d.delta = p.fresh ? Vector2::Zero() : position - d.position;
    d.position = position;
    d.scrollDelta = Vector2::Zero();
    d.button = PointerButton::Left;
    d.used = false;
    p.fresh = false;
    RaycastAll(d, scratch_);
    d.pointerCurrentRaycast = scratch_.empty() ? RaycastResult{} : scratch_.front();
    GameObject* current = d.pointerCurrentRaycast.GetGameObject();

    if (pressed && !p.down) {
        d.eligibleForClick = true;
        d.delta = Vector2::Zero();
        d.dragging = false;
        d.useDragThreshold = true;
        d.pressPosition = position;
        d.pointerPressRaycast = d.pointerCurrentRaycast;
        UpdateHover(d, current);

        auto* selectable = current ? current->GetComponentInParent<Selectable>() : nullptr;
        SetSelectedGameObject(selectable ? selectable->GetGameObject() : nullptr);

        GameObject* down = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            current, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
        GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        GameObject* target = down ? down : click;
        const double now = Time::UnscaledTimeSinceStart();
        LastPress& last = lastPresses_[d.pointerId];
        // The time runs from the previous press, not the first: presses on one target at 0.0, 0.2
        // and 0.4 seconds count 1, 2 and 3. A different target, no target or a longer gap starts
        // again at 1.
        last.count = target && target == last.target.Get() && now - last.time < kMultiClickSeconds
                         ? last.count + 1
                         : 1;
        last.target = Ref<GameObject>(target);
        last.time = now;
        d.clickCount = last.count;
        d.clickTime = now;
        d.pointerPress = Ref<GameObject>(down);
        d.pointerClick = Ref<GameObject>(click);
        d.rawPointerPress = Ref<GameObject>(current);
        GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
        d.pointerDrag = Ref<GameObject>(drag);
        if (drag)
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
        p.down = true;
        p.ended = false;
        // A press and release in one frame fall through, so a very short tap still gets its up and
        // click.
        if (!released) return;
    }

    if (released) {
        if (p.down) {
            ProcessDrag(d);
            Release(p, current, canceled, touch);
        }
        p.ended = true;
        return;
    }

    // A finger that is not down hovers over nothing; the mouse hovers without a button.
    if (p.down || !touch) UpdateHover(d, current);
    if (p.down) ProcessDrag(d);
}

void EventSystem::ProcessDrag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.Get();
    if (!drag) return;
    if (!d.dragging) {
        const float threshold = DragThresholdPixels();
        // Compares squares to avoid a root. A move of exactly the threshold begins the drag. A
        // handler that clears useDragThreshold in OnInitializePotentialDrag skips this wait.
        if (d.useDragThreshold && (d.position - d.pressPosition).SqrMagnitude() < threshold * threshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        d.eligibleForClick = false;
        // The press turned into a drag: whatever took the press lets go of it.
        if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.pointerPress.Reset();
            d.rawPointerPress.Reset();
        }
    }
    // Runs in the frame the drag begins too, carrying that frame's whole delta; a still pointer
    // sends nothing.
    if (d.delta.SqrMagnitude() > 0)
        ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

// Ends a press in a fixed order: up, click, end drag, then hover. The references are cleared
// before the hover update, so exit handlers see no press in progress.
void EventSystem::Release(Pointer& p, GameObject* current, bool canceled, bool touch) {
    PointerEventData& d = p.data;
    if (GameObject* press = d.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // The click handler is looked up again from the object under the release, so pressing one
    // child and releasing over another still clicks when both lead to the same parent handler. A
    // drag has already cleared eligibleForClick.
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    if (!canceled && d.eligibleForClick && click && click == d.pointerClick.Get())
        ExecuteEvents::Execute<IPointerClickHandler>(click,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerClick.Reset();
    d.pointerDrag.Reset();
    p.down = false;
    UpdateHover(d, touch ? nullptr : current);
}

void EventSystem::UpdateHover(PointerEventData& d, GameObject* enter) {
    // Equal targets normally mean no change. When both are null but hovered still lists objects,
    // those objects still need their exit.
    if (enter == d.pointerEnter.Get() && !(enter == nullptr && !d.hovered.empty())) return;
    std::vector<GameObject*> chain;
    for (GameObject* g = enter; g; g = ExecuteEvents::Parent(g)) chain.push_back(g);
    auto inChain = [&](const GameObject* g) {
        return std::find(chain.begin(), chain.end(), g) != chain.end();
    };
    // A copy, since hovered is emptied and refilled below while the old list is still being
    // compared.
    const auto previous = d.hovered;
    d.pointerEnter = Ref<GameObject>(enter);
    // Exits go out before enters, and objects in both chains get neither: moving between two
    // children of a card exits one, enters the other and leaves the card alone.
    for (const auto& h : previous)
        if (GameObject* g = h.Get(); g && !inChain(g))
            ExecuteEvents::Execute<IPointerExitHandler>(g,
                                                        [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
    d.hovered.clear();
    for (GameObject* g : chain) {
        const bool was = std::any_of(previous.begin(), previous.end(),
                                     [&](const Ref<GameObject>& h) { return h.Get() == g; });
        if (!was)
            ExecuteEvents::Execute<IPointerEnterHandler>(
                g, [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
        d.hovered.emplace_back(g);
    }
}

// Builds event data of its own, so a wheel step changes no pointer's hover, press or drag.
void EventSystem::Scroll(Vector2 position, Vector2 steps) {
    PointerEventData d;
    d.pointerId = kMousePointerId;
    d.position = position;
    d.scrollDelta = steps;
    RaycastAll(d, scratch_);
    if (scratch_.empty()) return;
    d.pointerCurrentRaycast = scratch_.front();
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(d.pointerCurrentRaycast.GetGameObject(),
                                                    [&](IScrollHandler& h) { h.OnScroll(d); });
}

}  // namespace engine
