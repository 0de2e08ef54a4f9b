/*
 * Drives the animations and particles of a reusable box and places it on its cell. A collapse
 * halts the shake countdown in Update until the next move starts it afresh.
 */
#include "minigames/snake/Box.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/snake/Cell.h"

namespace Game::MiniGames::Snake {
namespace {

void Trigger(const engine::Ref<engine::Animator>& animator, const char* name) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(name);
}

}  // namespace

void Box::Setup(engine::Animator* animator, engine::ParticleSystem* sleeping, engine::ParticleSystem* hearts) {
    _animator = animator;
    _sleepingParticleSystem = sleeping;
    _heartsParticleSystem = hearts;
}

void Box::Start() {
    if (engine::ParticleSystem* sleeping = _sleepingParticleSystem.Get()) sleeping->Play();
}

void Box::MoveToCell() {
    if (Cell* cell = GetCell()) GetTransform()->SetPosition(cell->GetTransform()->GetPosition());
}

void Box::MoveAnimation() {
    Trigger(_animator, TRIGGER_MOVE);
    // A collapse stopped these particles, so each move starts them again.
    if (engine::ParticleSystem* sleeping = _sleepingParticleSystem.Get()) sleeping->Play();
    _shakeTimer = SHAKE_EVERY;
    _collapsed = false;
}

void Box::CollapseAnimation() {
    _collapsed = true;
    Trigger(_animator, TRIGGER_COLLAPSE);
    if (engine::ParticleSystem* sleeping = _sleepingParticleSystem.Get()) sleeping->Stop();
    if (engine::ParticleSystem* hearts = _heartsParticleSystem.Get()) hearts->Play();
}

void Box::ShakeAnimation() {
    ++_shakes;
    Trigger(_animator, TRIGGER_SHAKE);
}

void Box::Update() {
    if (_collapsed) return;
    // The check precedes the subtraction, so the shake comes one update after the timer drops
    // below zero: 0.01 less a 0.02 frame gives -0.01, and the next update shakes.
    if (_shakeTimer < 0) {
        ShakeAnimation();
        _shakeTimer = SHAKE_EVERY;
    } else {
        _shakeTimer -= engine::Time::DeltaTime();
    }
}

}  // namespace Game::MiniGames::Snake
