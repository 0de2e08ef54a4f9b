/*
 * Plays a repeating hand swipe over a moving world object. AttachTo stores the target and raises a
 * flag; Update uses up the flag to start the tween sequence and keeps the wrapper over the target.
 * The last callback of the sequence raises the flag again, so every round begins in Update with a
 * fresh direction. Setup has to supply the image and the camera, as no swipe starts without both.
 */
#include "minigames/slicing/tutorial/TutorialPointerWrapper.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTweens.h"

namespace Game::MiniGames::ZuvurOvezu {

void TutorialPointerWrapper::Setup(engine::Image* pointer, engine::Camera* gameplayCamera) {
    _pointer = pointer;
    _gameplayCamera = gameplayCamera;
}

void TutorialPointerWrapper::Awake() {
    if (engine::Image* hand = _pointer.Get()) hand->GetGameObject()->SetActive(false);
}

void TutorialPointerWrapper::OnDestroy() { _pointerTween.Kill(); }

// Null detaches: it stops the swipe and hides the hand at once, wherever the sequence stands.
void TutorialPointerWrapper::AttachTo(engine::GameObject* target) {
    _attachedTo = target;
    GetGameObject()->SetActive(target != nullptr);
    if (!target) {
        _pointerTween.Kill();
        _pointerTween = {};
        if (engine::Image* hand = _pointer.Get()) hand->GetGameObject()->SetActive(false);
        return;
    }
    // The swipe starts in Update, where AnimatePointer kills a sequence still running, so
    // switching targets needs no detach in between.
    _activationRequired = true;
}

void TutorialPointerWrapper::Update() {
    if (_activationRequired) AnimatePointer();
    engine::GameObject* target = _attachedTo.Get();
    engine::Camera* camera = _gameplayCamera.Get();
    if (!target || !camera) return;
    engine::Transform* parentTransform = GetTransform()->GetParent();
    auto* parent = parentTransform ? parentTransform->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
    // The position is worked out in the parent's rectangle; without one the wrapper stays where it
    // is.
    if (!parent) return;
    const engine::Vector2 screen = engine::RectTransform::WorldToScreenPoint(camera, target->GetTransform()->GetPosition());
    engine::Vector2 local;
    // This moves the wrapper, while the swipe moves the hand's anchored position, so following and
    // swiping don't overwrite each other.
    if (engine::RectTransform::ScreenPointToLocalPointInRectangle(parent, screen, nullptr, local))
        GetTransform()->SetLocalPosition({local.x, local.y, 0});
}

void TutorialPointerWrapper::AnimatePointer() {
    _activationRequired = false;
    engine::Image* hand = _pointer.Get();
    engine::GameObject* target = _attachedTo.Get();
    engine::Camera* camera = _gameplayCamera.Get();
    if (!hand || !target || !camera) return;
    const engine::Vector2 screen = engine::RectTransform::WorldToScreenPoint(camera, target->GetTransform()->GetPosition());
    // At least 1, so a screen without width can't cause a division by zero.
    const float width = static_cast<float>(std::max(1, engine::Screen::Width()));
    // Runs from 1 at the left edge through 0 in the middle to -1 at the right edge.
    const float s = (screen.x / width - 0.5f) * -2;
    const float sign = s >= 0 ? 1.0f : -1.0f;
    // The swipe goes straight up at the edges and turns sideways towards the middle. At a quarter
    // of the width s is 0.5, giving 45 degrees, up and left; at three quarters it gives -45, up
    // and right. The exact middle counts as positive: 90 degrees, to the left.
    const float degrees = (1 - std::fabs(s)) * sign * 90;
    const float radians = degrees * 3.14159265f / 180;
    // The up vector turned counter-clockwise.
    const engine::Vector2 direction{-std::sin(radians), std::cos(radians)};
    auto* rect = hand->GetGameObject()->GetComponent<engine::RectTransform>();
    engine::Color white = engine::Color::White();
    white.a = 0;
    hand->SetColor(white);
    hand->GetTransform()->SetLocalScale({1.2f, 1.2f, 1});
    rect->SetAnchoredPosition(direction * -100);
    _pointerTween.Kill();
    // The callbacks run later, when the hand or the wrapper may be gone, so they hold references
    // and check them instead of using raw pointers.
    engine::Ref<engine::Image> handRef(hand);
    engine::Ref<TutorialPointerWrapper> self(this);
    // With joined tweens running side by side, a round takes 0.2 + 0.7 + 0.2 + 0.2 + 0.3 = 1.6 s.
    _pointerTween = engine::Tweens::Sequence();
    _pointerTween.AppendCallback([handRef] {
        if (engine::Image* h = handRef.Get()) h->GetGameObject()->SetActive(true);
    });
    _pointerTween.Append(engine::Tweens::Fade(hand, 1, 0.1f).SetEase(engine::Ease::Linear));
    _pointerTween.Join(engine::Tweens::Scale(hand->GetTransform(), engine::Vector3{1, 1, 1}, 0.2f).SetEase(engine::Ease::Linear));
    _pointerTween.Append(engine::Tweens::AnchorPos(rect, direction * 100, 0.7f).SetEase(engine::Ease::InQuint));
    _pointerTween.AppendInterval(0.2f);
    _pointerTween.Append(engine::Tweens::Fade(hand, 0, 0.2f).SetEase(engine::Ease::Linear));
    _pointerTween.Join(engine::Tweens::Scale(hand->GetTransform(), engine::Vector3{1.2f, 1.2f, 1}, 0.2f).SetEase(engine::Ease::Linear));
    _pointerTween.AppendInterval(0.3f);
    _pointerTween.AppendCallback([handRef, self] {
        if (engine::Image* h = handRef.Get()) h->GetGameObject()->SetActive(false);
        // Repeats only while a target is attached; otherwise the hand stays hidden.
        if (TutorialPointerWrapper* w = self.Get(); w && w->_attachedTo) w->_activationRequired = true;
    });
}

}  // namespace Game::MiniGames::ZuvurOvezu
