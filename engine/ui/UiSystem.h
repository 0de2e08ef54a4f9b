#pragma once
// The UI of one App (App::Extension<UiSystem>()), made when the first canvas, raycaster or layout
// controller wakes. It keeps the canvases, raycasters and layout controllers that are enabled and the
// screen settings, and runs the kit's per-frame work:
//   LateUpdate, TickOrder::LateComponents - 50: canvas sizes and scale factors, then the layout pass
//     (so LateUpdate code such as scroll rects sees this frame's layout);
//   Render, TickOrder::Canvases: the same again (for changes made later in the frame), then every root
//     canvas draws, after the scene cameras, in ascending sort order (ties: the order they were
//     enabled in).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Rect.h"
#include "engine/ui/Screen.h"

namespace engine {

class BaseRaycaster;
class Canvas;
class Component;
class EventSystem;
class ILayoutController;
class ILayoutElement;

class UiSystem {
public:
    explicit UiSystem(App& app);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The running App's (made on first use); Find never makes one.
    static UiSystem& Current();
    static UiSystem* Find();

    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    // Enabled root canvases on active objects, in drawing order.
    std::vector<Canvas*> DrawOrder() const;
    // Position of a root canvas in DrawOrder (-1 when it is not drawn).
    int DrawIndex(const Canvas* c) const;

    void AddRaycaster(BaseRaycaster* r);
    void RemoveRaycaster(BaseRaycaster* r);
    const std::vector<BaseRaycaster*>& Raycasters() const { return raycasters_; }

    // The most recently enabled event system is the current one.
    void AddEventSystem(EventSystem* e);
    void RemoveEventSystem(EventSystem* e);
    EventSystem* CurrentEventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.back(); }

    void AddLayoutController(Component* owner, ILayoutController* controller);
    void RemoveLayoutController(ILayoutController* controller);

    // Canvas sizes and scale factors, then the layout pass; what the ticks run.
    void UpdateCanvases();
    // Every enabled layout controller on an active object: widths then heights.
    void RunLayout();
    void RenderCanvases();
    // Counts canvas updates; lookups that cannot change within one (a graphic's canvas) cache by it.
    std::uint64_t UpdateCount() const { return updates_; }

    struct ScreenSettings {
        std::optional<ScreenSimulation> simulation;
        float dpi = 0;
        Rect safeArea;
    };
    ScreenSettings& Screen() { return screen_; }

private:
    struct Controller {
        Component* owner;
        ILayoutController* controller;
        ILayoutElement* element;  // the controller as an element (groups), else nullptr
    };

    App& app_;
    std::vector<Canvas*> canvases_;
    std::vector<BaseRaycaster*> raycasters_;
    std::vector<Controller> controllers_;
    std::vector<EventSystem*> eventSystems_;
    ScreenSettings screen_;
    std::uint64_t updates_ = 1;
    App::TickId lateTick_ = 0;
    App::TickId renderTick_ = 0;
};

}  // namespace engine
