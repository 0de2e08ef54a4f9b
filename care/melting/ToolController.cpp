/*
 * Turns pointer events into burner positions and passes the dragged position to the melter as its
 * heat point. Setup and Inject must supply the references before Start, which places the burner
 * and subscribes. A press on the scene view sets the started flag, without which Move does
 * nothing; a lift clears it through ResetTool. The melter's finish event runs FinishRoutine, which
 * ends by setting the flag that makes later presses and lifts do nothing.
 */
#include "care/melting/ToolController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "care/melting/Melter.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/engine/input/IInputService.h"

namespace Game::Melting {

using ::Services::Input::InputPointer;
using Listener = Utils::Events::Listener<InputPointer>;

void ToolController::Setup(Melter* melter, engine::Transform* target, engine::Camera* camera, Settings settings) {
    _melter = melter;
    _target = target;
    _camera = camera;
    _settings = settings;
}

void ToolController::Inject(engine::Injector& in) {
    in.Resolve(_inputService);
    std::shared_ptr<engine::GameObject> view;
    if (in.TryResolveId(view, SCENE_VIEW_DI_ID) && view) _sceneView = engine::Ref<engine::GameObject>(view);
}

void ToolController::Start() {
    // The centre is taken once, so a target that moves later does not carry the dome or the rest
    // place with it.
    if (engine::Transform* target = _target.Get()) _circleOffset = target->GetPosition();
    // In sight from the first frame, where the screen's hint sends the player's finger.
    const engine::Vector3 rest = RestPosition();
    GetTransform()->SetPosition({rest.x, rest.y, GetTransform()->GetPosition().z});
    MoveMelter(ParkPosition);
    if (_inputService) {
        _inputService->AddPointerDownListener(Listener(this, &ToolController::OnStartTouch));
        _inputService->AddPointerUpListener(Listener(this, &ToolController::OnEndTouch));
        _inputService->AddPointerMoveListener(Listener(this, &ToolController::Move));
    }
    if (Melter* melter = _melter.Get())
        melter->OnFinishMelt().AddListener(Utils::Events::Listener<>(this, &ToolController::HandleMeltingEnd));
    _subscribed = true;
}

void ToolController::OnDestroy() {
    // Start sets this flag, so a component destroyed before it ever started has nothing to undo.
    if (!_subscribed) return;
    if (_inputService) {
        _inputService->RemovePointerDownListener(Listener(this, &ToolController::OnStartTouch));
        _inputService->RemovePointerUpListener(Listener(this, &ToolController::OnEndTouch));
        _inputService->RemovePointerMoveListener(Listener(this, &ToolController::Move));
    }
    if (Melter* melter = _melter.Get())
        melter->OnFinishMelt().RemoveListener(Utils::Events::Listener<>(this, &ToolController::HandleMeltingEnd));
}

bool ToolController::StartsOnSceneView(const InputPointer& pointer) const {
    engine::EventSystem* events = engine::EventSystem::Current();
    engine::GameObject* view = _sceneView.Get();
    // Without a bound view, a press counts unless it is over some UI object.
    if (!view) return !(events && events->IsPointerOverGameObject(pointer.Id()));
    if (events && events->GetCurrentSelectedGameObject() == view) return true;
    // The event system may take this press after the input service: a press inside the view with nothing
    // else selected counts as one on it.
    if (events && events->GetCurrentSelectedGameObject()) return false;
    auto* rect = view->GetComponent<engine::RectTransform>();
    return rect && engine::RectTransform::RectangleContainsScreenPoint(
                       rect, {pointer.Position().x, pointer.Position().y}, nullptr);
}

void ToolController::OnStartTouch(const InputPointer& pointer) {
    if (_isMeltingFinished || !StartsOnSceneView(pointer)) return;
    // Must be set before Move, which returns at once while it is false.
    _isMeltingStarted = true;
    _onMeltingStart.Invoke();
    Move(pointer);
}

engine::Vector3 ToolController::TargetFor(engine::Vector3 q) const {
    const engine::Vector3 c = _circleOffset, b = _settings.burnerOffset;
    const float r = _settings.circleRadius, k = _settings.yCoef;
    float x = q.x - c.x + b.x;
    float y = q.y - c.y + b.y;
    float z = c.z;
    // The squared distance from the centre with y weighted by yCoef; a yCoef above 1 flattens the
    // ellipse vertically.
    const float inside = x * x + k * y * y;
    if (inside <= r * r) {
        // The max guards against rounding: right at the rim the difference can come out slightly
        // below zero, and its root would be NaN.
        z = c.z + std::sqrt(std::max(0.0f, r * r - k * y * y - x * x));
    } else {
        // Pulls the point straight towards the centre onto the rim. With r = 1.5 and k = 1, the
        // point (3, 4) has inside = 25, scale 0.3 and becomes (0.9, 1.2), at distance 1.5. The
        // dome's height is 0 there, so z does not jump at the edge.
        const float scale = r / std::sqrt(inside);
        x *= scale;
        y *= scale;
    }
    return {x + c.x, y + c.y, z + b.z};
}

engine::Vector3 ToolController::StepTowards(engine::Vector3 from, engine::Vector3 target, float dt) const {
    // With the default minimum of 6, the exponential takes over beyond a distance of about 2.48,
    // where 0.5 * e^d passes 6.
    const float speed = std::max(0.5f * std::exp((target - from).Magnitude()), _settings.minSpeed);
    const float f = std::clamp(speed * dt, 0.0f, 1.0f);
    return from + (target - from) * f;
}

void ToolController::Move(const InputPointer& pointer) {
    if (!_isMeltingStarted) return;
    engine::Camera* camera = _camera.Get();
    if (!camera) camera = engine::Camera::Main();
    if (!camera) return;
    // TargetFor uses only x and y of this point; the depth comes from the dome.
    const engine::Vector3 q =
        camera->ScreenToWorldPoint({pointer.Position().x, pointer.Position().y, camera->GetNearClipPlane()});
    engine::Transform* burner = GetTransform();
    const engine::Vector3 next = StepTowards(burner->GetPosition(), TargetFor(q), engine::Time::DeltaTime());
    burner->SetPosition(next);
    if (engine::Transform* target = _target.Get()) {
        const engine::Vector3 look = target->GetPosition() - next;
        // A burner practically at the target has no direction to look in, so it keeps its
        // rotation.
        if (look.SqrMagnitude() > 1e-8f) burner->SetRotation(engine::Quaternion::LookRotation(look, {0, 1, 0}));
    }
    MoveMelter(next);
}

void ToolController::MoveMelter(engine::Vector3 pos) {
    if (Melter* melter = _melter.Get()) melter->_heatPoint = pos;
}

engine::Vector3 ToolController::RestPosition() const { return _circleOffset + _settings.restOffset; }

void ToolController::OnEndTouch(const InputPointer&) {
    if (_isMeltingFinished) return;
    ResetTool(RestPosition());
}

void ToolController::ResetTool(engine::Vector3 at) {
    _isMeltingStarted = false;
    // Also raised when a touch that never started heating is lifted, and a second time at the end
    // of a melt, so listeners must accept repeated stops.
    _onMeltingStop.Invoke();
    engine::Transform* burner = GetTransform();
    burner->SetPosition({at.x, at.y, burner->GetPosition().z});
    burner->SetRotation(engine::Quaternion::Identity());
    MoveMelter(ParkPosition);
}

void ToolController::HandleMeltingEnd() {
    engine::Routines::Start(this, [this] { return FinishRoutine(); }).Forget();
}

// Silences the burner at once, then shrinks it. It is moved to the park position while its scale
// is still 0, and only then gets its full size back, so it does not reappear at full size beside
// the food.
engine::Task<> ToolController::FinishRoutine() {
    _onMeltingStop.Invoke();
    _isMeltingStarted = false;
    auto shrink = engine::Tweens::Scale(GetTransform(), 0.0f, ShrinkSeconds).SetEase(engine::Ease::InBounce);
    co_await shrink.AwaitCompletion();
    ResetTool(ParkPosition);
    GetTransform()->SetLocalScale({1, 1, 1});
    _isMeltingFinished = true;
}

}  // namespace Game::Melting
