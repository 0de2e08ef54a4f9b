/*
 * Leads the player through three hints by reacting to other parts' events: the end of the opening
 * animation shows the tap hint, the start swaps it for the box hint, a collected box brings the
 * swipe hint, and a turn to the right finishes. _isStarted guards the subscriptions, and
 * _isCompleted turns the later handlers into no-ops. One looping sequence at a time animates the
 * pointer, and a new animation kills the one before it.
 */
#include "minigames/snake/SnakeTutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "minigames/snake/FieldStateUpdater.h"
#include "minigames/snake/GrowUpdateHandler.h"
#include "minigames/snake/SnakeStartupManager.h"
#include "minigames/snake/TutorialUpdateHandler.h"

namespace Game::MiniGames::Snake {
namespace {

void Show(const engine::Ref<engine::GameObject>& text, bool shown) {
    if (engine::GameObject* go = text.Get()) go->SetActive(shown);
}

// Tweens alpha alone: the setter reads the current colour at each step, so changes made to red,
// green or blue in the meantime survive.
engine::TweenHandle Fade(engine::SpriteRenderer* sprite, float to, float seconds) {
    return engine::Tweens::Property(
        sprite, [](const engine::SpriteRenderer& s) { return s.GetColor().a; },
        [](engine::SpriteRenderer& s, float a) {
            engine::Color c = s.GetColor();
            c.a = a;
            s.SetColor(c);
        },
        to, seconds);
}

}  // namespace

void SnakeTutorialManager::Inject(engine::Injector& in) {
    // The views are optional: without them the refs stay empty, so texts and pointer are skipped
    // while the steps themselves still run.
    if (auto views = in.TryResolve<SnakeTutorialViews>()) _views = *views;
    in.Resolve(_startupManager);
    in.Resolve(_growUpdateHandler);
    in.Resolve(_fieldStateUpdater);
    in.Resolve(_tutorialUpdateHandler);
}

void SnakeTutorialManager::Initialize() {
    _startupManager->OnAnimationCompleted().AddListener({this, &SnakeTutorialManager::StartTutorial});
}

void SnakeTutorialManager::Dispose() {
    _startupManager->OnAnimationCompleted().RemoveListener({this, &SnakeTutorialManager::StartTutorial});
    _sequence.Kill();
    // The three listeners below are added only once StartTutorial has run, which is what
    // _isStarted records.
    if (!_isStarted) return;
    _startupManager->OnStart().RemoveListener({this, &SnakeTutorialManager::HandleOnStart});
    _growUpdateHandler->OnBoxCollected().RemoveListener({this, &SnakeTutorialManager::HandleBoxCollected});
    _fieldStateUpdater->OnDirectionChange().RemoveListener({this, &SnakeTutorialManager::HandleDirectionChange});
}

void SnakeTutorialManager::StartTutorial() {
    Show(_views.tapToStartText, true);
    Show(_views.collectTheBoxText, false);
    Show(_views.swipeToTurnText, false);
    ShowPointerTapAnimation();
    // A repeated call resets the hints but must not subscribe again, or one event would be handled
    // twice.
    if (_isStarted) return;
    _isStarted = true;
    _startupManager->OnStart().AddListener({this, &SnakeTutorialManager::HandleOnStart});
    _growUpdateHandler->OnBoxCollected().AddListener({this, &SnakeTutorialManager::HandleBoxCollected});
    _fieldStateUpdater->OnDirectionChange().AddListener({this, &SnakeTutorialManager::HandleDirectionChange});
}

void SnakeTutorialManager::HandleOnStart() {
    if (_isCompleted) return;
    HidePointer();
    Show(_views.tapToStartText, false);
    Show(_views.collectTheBoxText, true);
}

void SnakeTutorialManager::HandleBoxCollected() {
    if (_isCompleted) return;
    Show(_views.collectTheBoxText, false);
    _fieldStateUpdater->AllowDirectionChange();
    Show(_views.swipeToTurnText, true);
    ShowPointerSwipeAnimation();
}

void SnakeTutorialManager::HandleDirectionChange(Direction direction) {
    if (_isCompleted) return;
    // A wrong turn is answered by setting the direction back to Up. Left, for example, leaves
    // _isCompleted false, the swipe hint showing and the hold in place, so the player can try
    // again.
    if (direction != Direction::Right) {
        _fieldStateUpdater->ForceSetCurrentDirection(Direction::Up);
        return;
    }
    Show(_views.swipeToTurnText, false);
    // Releases the hold taken at the first box; without this call TutorialUpdateHandler::Update
    // would keep returning true.
    _tutorialUpdateHandler->Complete();
    HidePointer();
    _isCompleted = true;
}

void SnakeTutorialManager::ShowPointerTapAnimation() {
    engine::SpriteRenderer* pointer = _views.tutorialPointer.Get();
    if (!pointer) return;
    pointer->GetGameObject()->SetActive(true);
    engine::Transform* t = pointer->GetTransform();
    t->SetLocalPosition({0, -1, 0});
    // The fade-in stays outside the sequence, so it plays once while the press loop of 0.3 + 0.3 +
    // 0.6 = 1.2 seconds repeats.
    FadePointer(0, 1, 0.4f);
    _sequence.Kill();
    _sequence = engine::Tweens::Sequence()
                    .Append(engine::Tweens::Scale(t, 0.8f, 0.3f))
                    .Append(engine::Tweens::Scale(t, 1.0f, 0.3f))
                    .AppendInterval(0.6f)
                    .SetLoops(-1)
                    .SetTarget(t);
}

void SnakeTutorialManager::ShowPointerSwipeAnimation() {
    engine::SpriteRenderer* pointer = _views.tutorialPointer.Get();
    if (!pointer) return;
    pointer->GetGameObject()->SetActive(true);
    engine::Transform* t = pointer->GetTransform();
    _sequence.Kill();
    t->SetLocalPosition({-1, 0, 0});
    // One round lasts 0.4 + 0.3 + 0.4 + 0.3 + 0.4 + 0.2 = 2 seconds. It ends with the pointer
    // invisible at x = 1, so the callback that opens the next round can put it back to x = -1
    // unseen.
    _sequence = engine::Tweens::Sequence()
                    .AppendCallback([ref = engine::Ref<engine::Transform>(t)] {
                        if (engine::Transform* at = ref.Get()) at->SetLocalPosition({-1, 0, 0});
                    })
                    .Append(Fade(pointer, 1, 0.4f))
                    .Append(engine::Tweens::Scale(t, 0.8f, 0.3f))
                    .Append(engine::Tweens::LocalMove(t, {1, 0, 0}, 0.4f))
                    .Append(engine::Tweens::Scale(t, 1.0f, 0.3f))
                    .Append(Fade(pointer, 0, 0.4f))
                    .AppendInterval(0.2f)
                    .SetLoops(-1)
                    .SetTarget(t);
}

void SnakeTutorialManager::HidePointer() {
    _sequence.Kill();
    engine::SpriteRenderer* pointer = _views.tutorialPointer.Get();
    if (!pointer) return;
    // A fade begun by FadePointer runs outside the sequence and may still be going; left alive, it
    // would pull alpha up against the fade-out.
    engine::Tweens::Kill(pointer);
    // The object is switched off only when the 0.4 seconds are over, as doing it at once would cut
    // the fade short.
    Fade(pointer, 0, 0.4f).OnComplete([ref = engine::Ref<engine::SpriteRenderer>(pointer)] {
        if (engine::SpriteRenderer* p = ref.Get()) p->GetGameObject()->SetActive(false);
    });
}

void SnakeTutorialManager::FadePointer(float from, float to, float seconds) {
    engine::SpriteRenderer* pointer = _views.tutorialPointer.Get();
    if (!pointer) return;
    engine::Color c = pointer->GetColor();
    c.a = from;
    pointer->SetColor(c);
    Fade(pointer, to, seconds);
}

}  // namespace Game::MiniGames::Snake
