/*
 * Drives simulated touches, mouse moves and wheel steps through a whole test app and checks which
 * objects received which events, and in what order. Recorder components append to one log shared
 * by the fixture, so an expected list fixes the order across objects as well as within one. Target
 * places such a component over a rectangle, and Tap or Drag run frames between input changes
 * because events are produced once per frame. ScrollTest reuses the same setup with a list of
 * buttons inside a scrolling view.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// The screen and the main canvas share this size, so a canvas unit is one pixel and the rectangles
// below can be compared directly with touch positions.
constexpr int kWidth = 400, kHeight = 800;

// Writes every pointer event it gets into a shared log as "name:event".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    Recorder(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData& d) override {
        Add("down");
        lastId = d.pointerId;
    }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData& d) override {
        Add("click");
        lastId = d.pointerId;
        lastClickCount = d.clickCount;
        lastPressWorld = d.pointerPressRaycast.worldPosition;
    }
    // Starts at an id that is neither a finger used here nor the mouse, so a down that did not
    // arrive shows in the id checks.
    int lastId = -99;
    int lastClickCount = 0;
    Vector3 lastPressWorld;

protected:
    void Add(const std::string& e) { log_->push_back(name_ + ":" + e); }

private:
    std::vector<std::string>* log_;
    std::string name_;
};

// Takes both the press and the drag, so press and drag target are the same object and up comes at
// release, not when the drag begins.
class DragRecorder : public Recorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    using Recorder::Recorder;
    void OnBeginDrag(PointerEventData& d) override {
        Add("begin");
        beginPosition = d.position;
    }
    void OnDrag(PointerEventData& d) override {
        Add("drag");
        dragged += d.delta;
    }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
    Vector2 beginPosition;
    Vector2 dragged;
};

class EventSystemTest : public ::testing::Test {
protected:
    EventSystemTest() {
        t.app().Extension<Graphics>().UseNull(kWidth, kHeight);
        t.app().Extension<InputSystem>().SetScreenSize(kWidth, kHeight);
        sim = &t.app().Extension<InputSimulator>();
        // At 160 dpi the density factor is 1, so the drag threshold is its default of 10 pixels.
        Screen::SetDpi(160);
        canvas = UiFactory::CreateCanvas("Canvas", 0, {kWidth, kHeight}, 0);
        events = UiFactory::CreateEventSystem();
    }
    // An image with a recorder over that rect of its parent, which is the screen for a canvas's child.
    template <class R = Recorder>
    R* Target(const std::string& name, Rect screen, Transform* parent = nullptr) {
        Image* image = UiFactory::CreateImage(name, parent ? parent : canvas->GetTransform(), Color::White());
        RectTransform* rt = image->GetRectTransform();
        // Anchors and pivot in the bottom-left corner make the anchored position the rectangle's
        // own corner, so no parent size enters the sum.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition(screen.Position());
        rt->SetSizeDelta(screen.Size());
        return image->GetGameObject()->AddComponent<R>(&log, name);
    }
    // The first frame gives enter and down, the second up, click and exit. The third erases the
    // ended pointer, after which queries by its id answer false.
    void Tap(Vector2 p) {
        sim->TouchDown(0, p);
        t.Frame();
        sim->TouchUp(0);
        t.Frame();
        t.Frame();
    }

    testing::TestApp t;
    InputSimulator* sim = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(EventSystemTest, ClicksGoToTheTopmostTargetAcrossSiblingsAndCanvases) {
    Target("Below", {50, 50, 200, 200});
    Target("Above", {100, 100, 200, 200});
    // Both images cover (150, 150): Below spans 50 to 250, Above 100 to 300. The later sibling is
    // hit first.
    Tap({150, 150});
    EXPECT_EQ(log, (Log{"Above:enter", "Above:down", "Above:up", "Above:click", "Above:exit"}));

    // A canvas with a higher sorting order draws, and so catches, over one made later.
    log.clear();
    Canvas* top = UiFactory::CreateCanvas("Top", 10, {kWidth, kHeight}, 0);
    Target("Overlay", {0, 0, 120, 120}, top->GetTransform());
    Canvas* later = UiFactory::CreateCanvas("Later", 5, {kWidth, kHeight}, 0);
    Target("Middle", {0, 0, 400, 400}, later->GetTransform());
    // Inside all four images: Overlay reaches 120, Middle 400. Overlay wins through order 10
    // against 5, though its canvas was made before Middle's.
    Tap({110, 110});
    EXPECT_EQ(log, (Log{"Overlay:enter", "Overlay:down", "Overlay:up", "Overlay:click", "Overlay:exit"}));

    log.clear();
    Tap({390, 390});
    EXPECT_EQ(log, (Log{"Middle:enter", "Middle:down", "Middle:up", "Middle:click", "Middle:exit"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestParentWithAHandler) {
    auto* parent = Target("Card", {0, 0, 300, 300});
    Text* label = UiFactory::CreateText("Label", parent->GetTransform(), "Tap me", 30, Color::Black());
    // Lets the text itself be hit. It has no recorder, so the press climbs to the card, which also
    // gets enter as part of the hovered chain.
    label->SetRaycastTarget(true);
    Tap({150, 150});
    EXPECT_EQ(log, (Log{"Card:enter", "Card:down", "Card:up", "Card:click", "Card:exit"}));
    EXPECT_EQ(parent->lastId, 0);
    EXPECT_EQ(events->GetCurrentSelectedGameObject(), nullptr) << "a card is not selectable";
}

TEST_F(EventSystemTest, CanvasGroupsAndBlockersDecideWhatAPointerCanReach) {
    Target("Back", {0, 0, 400, 400});
    auto* front = Target("Front", {0, 0, 400, 400});
    auto* group = front->GetGameObject()->AddComponent<CanvasGroup>();
    // Front is the later sibling and would take the tap; without raycast blocking the hit passes
    // to Back.
    group->SetBlocksRaycasts(false);
    Tap({200, 200});
    EXPECT_EQ(log, (Log{"Back:enter", "Back:down", "Back:up", "Back:click", "Back:exit"}));

    // Not interactable: the button still sees the pointer, but no click comes out of it.
    log.clear();
    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);
    auto* button = front->GetGameObject()->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().Add([&] { ++clicks; });
    Tap({200, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled);
    group->SetInteractable(true);
    Tap({200, 200});
    EXPECT_EQ(clicks, 1);

    // A transparent full-screen image on a higher canvas blocks everything below it.
    log.clear();
    Canvas* lockCanvas = UiFactory::CreateCanvas("Locker", 100, {kWidth, kHeight}, 0);
    Image* blocker = UiFactory::CreateImage("Blocker", lockCanvas->GetTransform(), Color::Clear());
    // Covers the screen with no recorder on it: it is hit, which makes the UI query true, and
    // yields no log entry or click.
    blocker->GetRectTransform()->Stretch();
    sim->TouchDown(0, {200, 200});
    t.Frame();
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    EXPECT_TRUE(events->IsPointerOverGameObject());
    EXPECT_FALSE(events->IsPointerOverGameObject(3));
    sim->TouchUp(0);
    // One frame to release, one to erase the ended pointer; after only the first, the query would
    // still answer for the last position.
    t.Frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(events->IsPointerOverGameObject(0)) << "the pointer is gone";
}

TEST_F(EventSystemTest, ADragPastTheThresholdBeginsADragAndCancelsTheClick) {
    struct Case {
        std::string name;
        float dpi;
        std::vector<Vector2> moves;
        Log want;
    };
    // With 10 pixels at 160 dpi, the wobble's farthest point is (6, 4) from the press, 52 squared
    // against 100. The drag case stays at 5, then reaches 20 and begins; the release brings no
    // movement and so no third drag. At 480 dpi the threshold is 30, so 20 is still a click.
    const std::vector<Case> cases = {
        {"held still", 160, {}, {"T:enter", "T:down", "T:up", "T:click", "T:exit"}},
        {"a wobble under the threshold",
         160,
         {{106, 104}, {103, 100}},
         {"T:enter", "T:down", "T:up", "T:click", "T:exit"}},
        {"a drag",
         160,
         {{105, 100}, {120, 100}, {140, 110}},
         {"T:enter", "T:down", "T:begin", "T:drag", "T:drag", "T:up", "T:end", "T:exit"}},
        {"the same move on a denser screen stays under the threshold",
         480,
         {{105, 100}, {120, 100}},
         {"T:enter", "T:down", "T:up", "T:click", "T:exit"}},
    };
    for (const auto& c : cases) {
        log.clear();
        Screen::SetDpi(c.dpi);
        // A new target per case keeps beginPosition and dragged from carrying over.
        auto* target = Target<DragRecorder>("T", {0, 0, 400, 400});
        sim->TouchDown(0, {100, 100});
        t.Frame();
        for (Vector2 m : c.moves) {
            sim->TouchMove(0, m);
            t.Frame();
        }
        sim->TouchUp(0);
        t.Frames(2);
        EXPECT_EQ(log, c.want) << c.name;
        if (c.name == "a drag") {
            // Finger positions travel normalised, so they come back within a rounding error.
            EXPECT_NEAR(target->beginPosition.x, 120, 1e-3f)
                << "the drag begins where it passed the threshold";
            // The frame at 105 came before the drag began, so its 5 pixels are not reported: 15 +
            // 20 = 35. Vertically, 0 + 10 = 10.
            EXPECT_NEAR(target->dragged.x, 35, 1e-3f) << "drag deltas add up to the moves after the press";
            EXPECT_NEAR(target->dragged.y, 10, 1e-3f);
        }
        GameObject::DestroyImmediate(target->GetGameObject());
    }
}

TEST_F(EventSystemTest, TheMouseHoversAndClicksAsPointerMinusOneWhenItIsNotATouch) {
    // Otherwise the mouse would be presented as touch 0 and could not hover without a press.
    Input::SetMouseAsTouch(false);
    auto* a = Target("A", {0, 0, 100, 100});
    Target("B", {200, 0, 100, 100});
    sim->MouseMove({50, 50});
    t.Frame();
    EXPECT_TRUE(events->IsPointerOverGameObject(EventSystem::kMousePointerId));
    sim->MouseMove({250, 50});
    t.Frame();
    // Enter came with the earlier move, so the click adds only down, up and click: unlike a
    // finger, the mouse does not exit at release.
    sim->Click({260, 60});
    t.Frames(3);
    // Jumps straight to A; hover is updated before the press is sent, so B's exit and A's enter
    // come before A's down.
    sim->Click({50, 50});
    t.Frames(3);
    sim->MouseMove({350, 350});
    t.Frame();
    EXPECT_EQ(log, (Log{"A:enter", "A:exit", "B:enter", "B:down", "B:up", "B:click", "B:exit", "A:enter",
                        "A:down", "A:up", "A:click", "A:exit"}));
    EXPECT_EQ(a->lastId, EventSystem::kMousePointerId);
    // The mouse is still tracked; the answer is false because nothing lies under (350, 350).
    EXPECT_FALSE(events->IsPointerOverGameObject(EventSystem::kMousePointerId));
}

TEST_F(EventSystemTest, QuickSecondTapsCountAsDoubleClicksAndPressesSelect) {
    auto* target = Target("T", {0, 0, 200, 200});
    Button* button =
        UiFactory::CreateButton("Button", canvas->GetTransform(), "OK", Color::Blue(), Color::White());
    // 200 above the canvas centre (200, 400), which puts the button under the tap at (200, 600).
    button->GetComponent<RectTransform>()->SetAnchoredPosition({0, 200});
    Tap({50, 50});
    Tap({50, 50});
    EXPECT_EQ(target->lastClickCount, 2);
    // Longer than the 0.3 seconds allowed between presses, so the count starts again at 1.
    t.Seconds(1);
    Tap({50, 50});
    EXPECT_EQ(target->lastClickCount, 1);

    Tap({200, 600});
    EXPECT_EQ(events->GetCurrentSelectedGameObject(), button->GetGameObject());
    Tap({50, 50});
    EXPECT_EQ(events->GetCurrentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, PhysicsRaycastersReachSceneObjectsBelowTheUi) {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->GetTransform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    camGo->AddComponent<PhysicsRaycaster>();
    auto* box = GameObject::Create("Box");
    box->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    auto* pet = box->AddComponent<Recorder>(&log, "Box");
    const Vector3 centre = cam->WorldToScreenPoint({0, 0, 0});
    t.Frame();
    Tap(Vector2(centre));
    EXPECT_EQ(log, (Log{"Box:enter", "Box:down", "Box:up", "Box:click", "Box:exit"}));
    // The box is 2 deep around the origin and the camera looks from z = -10, so the near face is
    // at -1.
    EXPECT_NEAR(pet->lastPressWorld.z, -1, 1e-3f) << "where the ray met the box's front face";

    // The UI draws over the scene, so it is hit first; the scene object sees nothing.
    log.clear();
    Target("Panel", {centre.x - 50, centre.y - 50, 100, 100});
    sim->TouchDown(0, Vector2(centre));
    t.Frame();
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    sim->TouchUp(0);
    t.Frames(2);
    EXPECT_EQ(log, (Log{"Panel:enter", "Panel:down", "Panel:up", "Panel:click", "Panel:exit"}));
}

TEST_F(EventSystemTest, CameraCanvasesAreHitThroughTheirCamera) {
    canvas->GetGameObject()->SetActive(false);
    auto* camGo = GameObject::Create("UICamera");
    camGo->GetTransform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetRect({0.5f, 0, 0.5f, 1});  // the right half of the screen
    // Sized like the viewport, half of the 400 by 800 screen, so the target's 0 to 100 lies at 200
    // to 300 on screen.
    Canvas* world = UiFactory::CreateCanvas("CameraCanvas", 0, {200, 800}, 0);
    world->SetRenderMode(RenderMode::ScreenSpaceCamera);
    world->SetWorldCamera(cam);
    auto* target = Target("InCamera", {0, 0, 100, 100}, world->GetTransform());
    t.Frame();
    Tap({250, 50});
    EXPECT_EQ(log,
              (Log{"InCamera:enter", "InCamera:down", "InCamera:up", "InCamera:click", "InCamera:exit"}));
    EXPECT_NEAR(target->lastPressWorld.z, world->GetTransform()->GetPosition().z, 1e-3f);
    log.clear();
    Tap({50, 50});
    EXPECT_TRUE(log.empty()) << "left of the camera's viewport";
    cam->SetEnabled(false);
    Tap({250, 50});
    EXPECT_TRUE(log.empty()) << "the camera is off";
}

TEST_F(EventSystemTest, MasksClipHitsToTheirRect) {
    RectTransform* mask = UiFactory::CreateRect("Mask", canvas->GetTransform());
    mask->SetAnchors({0, 0}, {0, 0});
    mask->SetPivot({0, 0});
    mask->SetAnchoredPosition({0, 0});
    mask->SetSizeDelta({100, 100});
    mask->GetGameObject()->AddComponent<RectMask2D>();
    Target("Inside", {0, 0, 300, 300}, mask->GetTransform());
    // Inside the 300-pixel child but outside the 100-pixel mask, so only the mask can be what
    // rejects it.
    Tap({150, 150});
    EXPECT_TRUE(log.empty()) << "outside the mask";
    Tap({50, 50});
    EXPECT_EQ(log, (Log{"Inside:enter", "Inside:down", "Inside:up", "Inside:click", "Inside:exit"}));
}

// Content of 1000 in a view of 300 leaves 700 to scroll, the number behind the normalised
// positions in these tests.
class ScrollTest : public EventSystemTest {
protected:
    ScrollTest() {
        // A 300x300 viewport at (50, 250) with a 20-row column of 50-high rows, each a button.
        Image* view = UiFactory::CreateImage("Viewport", canvas->GetTransform(), Color::Gray());
        viewport = view->GetRectTransform();
        viewport->SetAnchors({0, 0}, {0, 0});
        viewport->SetPivot({0, 0});
        viewport->SetAnchoredPosition({50, 250});
        viewport->SetSizeDelta({300, 300});
        view->GetGameObject()->AddComponent<RectMask2D>();
        scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        content = UiFactory::CreateRect("Content", viewport->GetTransform());
        content->SetAnchors({0, 1}, {1, 1});
        // With the anchors and pivot at the top, an anchored y of 0 shows the first row and a
        // larger y moves the content up towards the later ones.
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        auto* column = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
        column->SetChildControlWidth(true);
        column->SetChildForceExpandHeight(false);
        for (int i = 0; i < 20; ++i) {
            Button* row = UiFactory::CreateButton("Row" + std::to_string(i), content->GetTransform(),
                                                  std::to_string(i), Color::White(), Color::Black(), 20);
            row->GetComponent<RectTransform>()->SetSizeDelta({300, 50});
            row->OnClick().Add([this, i] { clicked.push_back(i); });
        }
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->OnValueChanged().Add([this](Vector2 p) { changes.push_back(p.y); });
        t.Frame();
    }
    // Moves in equal steps, one per frame: 200 pixels in 10 steps is 20 a frame. The last step
    // reaches the end point, so the release adds no movement. One frame follows it, leaving any
    // coasting for the test to watch.
    void Drag(Vector2 from, Vector2 to, int steps) {
        sim->TouchDown(0, from);
        t.Frame();
        for (int i = 1; i <= steps; ++i) {
            sim->TouchMove(0, Vector2::Lerp(from, to, static_cast<float>(i) / steps));
            t.Frame();
        }
        sim->TouchUp(0);
        t.Frame();
    }
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<int> clicked;
    std::vector<float> changes;
};

TEST_F(ScrollTest, DraggingScrollsTheContentAndReportsTheNormalisedPosition) {
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1, 1e-4f) << "starts at the top";
    // Coasting would carry the content past the 180 checked below.
    scroll->SetInertia(false);
    // The drag begins once past the 10-pixel threshold (at the first 20-pixel step), so 180 of the
    // 200 pixels move the content.
    Drag({200, 300}, {200, 500}, 10);
    EXPECT_NEAR(content->GetAnchoredPosition().y, 180, 0.01f);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1 - 180.0f / 700.0f, 1e-4f);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back(), 1 - 180.0f / 700.0f, 1e-4f);
    // The scroll view is the drag target and a parent of the row; beginning its drag makes the
    // press on the row no longer eligible for a click.
    EXPECT_TRUE(clicked.empty()) << "the press on a row became a drag";

    Tap({200, 520});  // a tap scrolls nothing and clicks the row under it
    EXPECT_NEAR(content->GetAnchoredPosition().y, 180, 0.01f);
    // 30 pixels below the view's top, 180 scrolled: 210 into the content, the fifth row (index 4).
    EXPECT_EQ(clicked, (std::vector<int>{4}));

    scroll->SetVerticalNormalizedPosition(0);
    // Position 0 is the bottom: 1000 - 300 = 700.
    EXPECT_NEAR(content->GetAnchoredPosition().y, 700, 0.01f);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(ScrollTest, PastTheEndItStretchesThenSpringsBackAndInertiaCoasts) {
    Drag({200, 500}, {200, 300}, 10);  // pulling the top of the content down
    EXPECT_LT(content->GetAnchoredPosition().y, 0) << "overstretched";
    // 20 of the 200 pixels go to starting the drag, so content that followed the finger fully
    // would be at -180.
    EXPECT_GT(content->GetAnchoredPosition().y, -180) << "less than the pointer moved";
    t.Seconds(1);
    EXPECT_NEAR(content->GetAnchoredPosition().y, 0, 0.5f) << "sprung back";
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1, 1e-3f);

    Drag({200, 300}, {200, 500}, 5);  // a quick flick up
    const float released = content->GetAnchoredPosition().y;
    EXPECT_GT(scroll->GetVelocity().y, 100);
    t.Seconds(0.5);
    EXPECT_GT(content->GetAnchoredPosition().y, released + 20) << "coasting on";
    // Long enough for the coasting to die out; the velocity must then be exactly zero, not merely
    // small.
    t.Seconds(5);
    EXPECT_EQ(scroll->GetVelocity(), Vector2::Zero());
}

TEST_F(ScrollTest, TheMouseWheelScrolls) {
    Input::SetMouseAsTouch(false);
    sim->MouseMove({200, 400});
    t.Frame();
    // The hit is inside the view, and the event climbs from there to the ScrollRect. Two steps
    // give 60, so one step moves the content by 30.
    sim->Scroll({0, -2});  // towards the user: further down the list
    t.Frame();
    EXPECT_NEAR(content->GetAnchoredPosition().y, 60, 0.01f);
}

}  // namespace
}  // namespace engine
