/*
 * Runs the hand hint and counts stairs in the tutorial game. The hint waits half a second, then
 * loops one tween sequence after another until pointer movement or disposal kills it. The stair
 * counter follows the spawner's event and, at its goal, waits briefly before asking the base class
 * for the reward screen. Both guard their delayed callbacks against running after the object has
 * been disposed.
 */
#include "minigames/stair/DuzevIdaravTutorial.h"

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/di/Injector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/engine/input/IInputService.h"
#include "minigames/stair/StairSpawner.h"
#include "minigames/stair/StairTypes.h"

namespace Game::MiniGames::DuzevIdarav {

using PointerListener = ::Services::Input::IInputService::PointerListener;

namespace {
engine::TweenHandle MoveX(engine::RectTransform* hand, float x) {
    auto tween = engine::Tweens::Property(
        hand, [](const engine::RectTransform& r) { return r.GetAnchoredPosition().x; },
        [](engine::RectTransform& r, float value) {
            // Only x is animated; y is read back on each update, so the hand keeps its height.
            r.SetAnchoredPosition({value, r.GetAnchoredPosition().y});
        },
        x, DuzevIdaravTutorial::kTime);
    tween.SetEase(engine::Ease::Linear);
    return tween;
}
}  // namespace

void DuzevIdaravTutorial::Inject(engine::Injector& in) {
    in.Resolve(_input);
    in.TryResolve(_hand);
}

void DuzevIdaravTutorial::Initialize() {
    _input->AddPointerMoveListener(PointerListener(this, &DuzevIdaravTutorial::StopAimation));
    ShowAnimation();
}

void DuzevIdaravTutorial::LateDispose() {
    _input->RemovePointerMoveListener(PointerListener(this, &DuzevIdaravTutorial::StopAimation));
    // The sequence's callbacks capture this object, so the sequence must not outlive it.
    _tutorialTween.Kill();
}

void DuzevIdaravTutorial::ShowAnimation() {
    // The hand is optional. Without it no tween is built, though the pointer listener is still
    // registered.
    if (!_hand || !_hand->hand) return;
    _tutorialTween = engine::Tweens::Sequence();
    _tutorialTween.AppendInterval(0.5f).AppendCallback([this] { LoopMoving(); });
}

// Plays one sweep and calls itself again from the sequence's last callback. Each leg lasts kTime,
// so a full round from -250 to 450 and back takes 3 seconds. The first leg begins wherever the
// hand stands.
void DuzevIdaravTutorial::LoopMoving() {
    engine::RectTransform* hand = _hand ? _hand->hand.Get() : nullptr;
    if (_stopped || !hand) return;
    _tutorialTween = engine::Tweens::Sequence();
    _tutorialTween.Append(MoveX(hand, kLeftPos)).Append(MoveX(hand, kRightPos)).AppendCallback([this] {
        LoopMoving();
    });
}

void DuzevIdaravTutorial::StopAimation(const ::Services::Input::InputPointer&) {
    // Set before the kill, so that a LoopMoving call still to come returns without building a new
    // sequence.
    _stopped = true;
    _tutorialTween.Kill();
    if (engine::RectTransform* hand = _hand ? _hand->hand.Get() : nullptr)
        hand->GetGameObject()->SetActive(false);
}

void TutorialStairsManager::Inject(engine::Injector& in) {
    TutorialManagerBase::Inject(in);
    in.Resolve(_spawner);
    in.ResolveId(_tutorialStairsCount, DuzevIdaravIds::TUTORIAL_STAIRS_COUNT);
}

void TutorialStairsManager::Initialize() {
    _spawner->OnStairSpawn().AddListener(
        Utils::Events::Listener<>(this, &TutorialStairsManager::HandleStairSpawn));
}

void TutorialStairsManager::Dispose() {
    // Expires the weak copy held by a pending reward routine, which then ends without showing the
    // screen.
    _alive.reset();
    _spawner->OnStairSpawn().RemoveListener(
        Utils::Events::Listener<>(this, &TutorialStairsManager::HandleStairSpawn));
}

void TutorialStairsManager::HandleStairSpawn() {
    _currentStairsCount += 1;
    // The count is raised first, so the spawn that reaches the goal qualifies: with a goal of 5,
    // four spawns return here and the fifth starts the wait.
    if (_currentStairsCount < _tutorialStairsCount) return;
    std::weak_ptr<const int> alive = _alive;
    engine::Routines::Run([this, alive]() -> engine::Task<> {
        co_await engine::DelayMs(kRewardDelayMs);
        if (!alive.expired()) ShowRewardScreen();
    }).Forget();
}

}  // namespace Game::MiniGames::DuzevIdarav
