/*
 * Drives the pet by pairing animator triggers with tweens, as tasks a caller can await one after
 * another. Waits for an animation use the length of the state playing on layer 0, so they follow
 * the clip. The animator, the mesh and the audio manager may each be absent: their steps are
 * skipped and the state waits drop to zero. Dead differs from the other tasks in that it ends
 * while its last tween is still running.
 */
#include "minigames/plank/Behaviours/MainCharacterController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/tween/Tween.h"
#include "minigames/plank/Behaviours/PlankAudioManager.h"

namespace Game::MiniGames::Plank::Behaviours {

namespace {
// Rounded, so a float a hair under a whole millisecond does not lose one.
int Milliseconds(float seconds) { return static_cast<int>(std::lround(seconds * 1000)); }
}  // namespace

void MainCharacterController::Setup(float speedTumbo, engine::GameObject* mesh, engine::Animator* animator) {
    // MoveTo divides by this, so zero or less falls back to 12.
    _speedTumbo = speedTumbo > 0 ? speedTumbo : 12;
    _mesh = mesh;
    _animator = animator;
}

void MainCharacterController::Inject(engine::Injector& in) { in.TryResolve(_audioManager); }

// Dead lowers the pet, so the rooftop height is kept here for SetPosition to restore.
void MainCharacterController::Awake() { _startPosY = GetTransform()->GetPosition().y; }

void MainCharacterController::Trigger(const char* name) {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(name);
}

float MainCharacterController::CurrentStateLength() const {
    engine::Animator* animator = _animator.Get();
    return animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0;
}

bool MainCharacterController::IsCurrentState(int hashName) const {
    engine::Animator* animator = _animator.Get();
    return animator && animator->GetCurrentAnimatorStateInfo(0).shortNameHash == hashName;
}

engine::Task<> MainCharacterController::MoveTo(engine::Vector3 position, bool isChangeIdle) {
    Trigger(TRIGGER_WALK);
    engine::Transform* t = GetTransform();
    // The speed is constant whatever the distance: 24 units at 12 take 2 seconds.
    const float duration = engine::Vector3::Distance(t->GetPosition(), position) / _speedTumbo;
    co_await engine::Tweens::Move(t, position, duration).SetEase(engine::Ease::Linear).AwaitCompletion();
    // Passing false leaves the walk playing, so a further move can follow without a flash of idle.
    if (isChangeIdle) Trigger(TRIGGER_IDLE);
}

engine::Task<> MainCharacterController::JumpTo(engine::Vector3 position) {
    co_await engine::Tweens::Jump(GetTransform(), position, JUMP_HEIGHT, 1, JUMP_TIME)
        .SetEase(engine::Ease::Linear)
        .AwaitCompletion();
}

void MainCharacterController::Rotate() {
    _isLeftRotation = !_isLeftRotation;
    engine::Tweens::Rotate(GetTransform(), _isLeftRotation ? LEFT_ROTATION : START_ROTATION, ROTATE_TIME);
}

engine::Task<> MainCharacterController::Spawn() {
    if (_audioManager) _audioManager->TryPlay(PlankMusic::CharaterRespawn);
    Trigger(TRIGGER_RESPAWN);
    // The body stays as it was for the first 150 ms of the respawn, and the state's length is read
    // only after that, once the trigger has had time to act.
    co_await engine::DelayMs(150);
    if (engine::GameObject* mesh = _mesh.Get()) mesh->SetActive(true);
    co_await engine::DelayMs(Milliseconds(CurrentStateLength()));
    Trigger(TRIGGER_IDLE);
}

engine::Task<> MainCharacterController::Dead() {
    Trigger(TRIGGER_DEAD);
    // One frame lets the trigger act, so the hash taken next belongs to the death state.
    co_await engine::NextFrame();
    // A graph without the way out would hang the game: the state gets its own length and a second more.
    const int hash = _animator ? _animator->GetCurrentAnimatorStateInfo(0).shortNameHash : 0;
    // A state 0.8 seconds long is left after 1.8 at the latest.
    const double until = engine::Time::TimeSinceStart() + CurrentStateLength() + 1;
    while (_animator && IsCurrentState(hash) && engine::Time::TimeSinceStart() < until) co_await engine::NextFrame();
    if (_audioManager) _audioManager->TryPlay(PlankMusic::CharacterFall);
    engine::Transform* t = GetTransform();
    // Not awaited: the caller gets control back as the fall begins, 1.5 seconds before it ends.
    engine::Tweens::MoveY(t, t->GetPosition().y - OFFSET_Y_DEATH, ANIMATION_FALL_TIME).SetEase(engine::Ease::Linear);
}

engine::Task<> MainCharacterController::OpenBoxAnimation() {
    Trigger(TRIGGER_BOX_OPEN);
    // Without this frame the wait would use the length of the state being left.
    co_await engine::NextFrame();
    co_await engine::DelayMs(Milliseconds(CurrentStateLength()));
    Trigger(TRIGGER_IDLE);
}

void MainCharacterController::SetPosition(engine::Vector3 position) {
    // The given y is ignored: a pet that fell from 0 to -30 comes back at 0.
    GetTransform()->SetPosition({position.x, _startPosY, position.z});
}

}  // namespace Game::MiniGames::Plank::Behaviours
