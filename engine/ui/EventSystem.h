#pragma once
// Turns the frame's touches (and the mouse, when it is not presented as touch 0) into pointer events
// on UI elements and scene objects, once per frame in the Input phase just before the input providers
// (TickOrder::InputProviders - 10), so code reading input in the same frame can ask whether a pointer
// is over the UI. For each pointer the raycasters' topmost hit is the target:
//   enter/exit as the hovered object changes (a finger enters at the press and leaves at the release);
//   down at the press, bubbling up to the first pointer-down handler; up to that handler at release;
//   click at release when it lands on the click handler found at the press;
//   begin drag once the pointer has moved the drag threshold from the press (which cancels the click),
//   then drag on each move and end drag at release.
// The threshold is in pixels at 160 dpi, scaled up on denser screens.
#include <map>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class EventSystem final : public UiComponent {
public:
    static constexpr int kMousePointerId = -1;
    // A second press on the same target within this time counts as a double click.
    static constexpr double kMultiClickSeconds = 0.3;

    // The most recently enabled event system of the running App, or nullptr.
    static EventSystem* Current();

    // Whether the pointer (a touch's finger id, or kMousePointerId) is over a UI element, as of this
    // frame's processing. A pointer released this frame still answers for its last position.
    bool IsPointerOverGameObject(int pointerId) const;
    // Any pointer.
    bool IsPointerOverGameObject() const;

    GameObject* GetCurrentSelectedGameObject() const { return selected_.Get(); }
    // A press selects the selectable under it, or clears the selection over anything else.
    void SetSelectedGameObject(GameObject* go) { selected_ = Ref<GameObject>(go); }

    int GetPixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }
    // The threshold on this screen.
    float DragThresholdPixels() const;

    // Everything under the data's position, topmost first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    // The pointer's state, or nullptr when it is not down (touches) or not tracked.
    const PointerEventData* GetPointerData(int pointerId) const;

    // This frame's processing; the tick runs it.
    void Process();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
        bool seen = false;
        bool fresh = true;
        bool ended = false;
    };
    void ProcessPointer(Pointer& p, Vector2 position, bool pressed, bool released, bool canceled, bool touch);
    void ProcessDrag(PointerEventData& d);
    void UpdateHover(PointerEventData& d, GameObject* enter);
    void Release(Pointer& p, GameObject* current, bool canceled, bool touch);
    void Scroll(Vector2 position, Vector2 steps);

    std::map<int, Pointer> pointers_;
    // Per pointer id, outliving each press: what the last press hit, for double clicks.
    struct LastPress {
        Ref<GameObject> target;
        double time = 0;
        int count = 0;
    };
    std::map<int, LastPress> lastPresses_;
    Ref<GameObject> selected_;
    int dragThreshold_ = 10;
    App::TickId tick_ = 0;
    bool ticking_ = false;
    std::vector<RaycastResult> scratch_;
};

}  // namespace engine
