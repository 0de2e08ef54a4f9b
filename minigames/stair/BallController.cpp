/*
 * Drives the ball through a run. The fixed step sets its height from the loop clock, pointer moves
 * shift it sideways, and trigger contacts become a death, a plain score or a combo. Contacts count
 * only during play and, if the ball has a collider, only while it is on; a scoring contact turns
 * it off for half a loop. Inject must come before Start, which uses the resolved services. Die
 * ends the run by hiding the ball and telling the manager.
 */
#include "minigames/stair/BallController.h"

#include <algorithm>
#include <cmath>

#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/engine/input/IInputService.h"
#include "minigames/stair/DuzevIdaravProgressManager.h"

namespace Game::MiniGames::DuzevIdarav {

using Game::Mechanics::DuzevIdarav::World::Barrier;
using Game::Mechanics::DuzevIdarav::World::DeadCollider;
using Game::Mechanics::DuzevIdarav::World::FloatingText;
using Game::Mechanics::DuzevIdarav::World::Stair;
using Game::Mechanics::DuzevIdarav::World::Star;

void BallController::Setup(Looks looks) {
    _looks = std::move(looks);
}

void BallController::Inject(engine::Injector& in) {
    in.Resolve(_progress);
    in.Resolve(_signalBus);
    in.Resolve(_manager);
    in.Resolve(_events);
    in.Resolve(_input);
    in.TryResolve(_audio);
    in.Resolve(_remoteConfig);
    // A repeated call only resolves the services again; the signals and the event handler below
    // are registered once.
    if (_injected) return;
    _injected = true;
    _renderer = GetGameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    _collider = GetGameObject()->GetComponent<engine::Collider>();
    _signalBus->Subscribe<UpdateLoopTimeSignal>(this, &BallController::SetLoopTime);
    _signalBus->Subscribe<UnlockLimitForXAxisMovement>(this, &BallController::SetLimitForXAxisMovement);
    _events->AddHandler(*this);
}

void BallController::Start() {
    _sensivityX = static_cast<float>(_remoteConfig->GetValue("duzevIdaravBallSensitivity").DoubleValue());
    // This height is the floor of the bounce. FixedUpdate works from it and not from the current
    // height, so rounding doesn't build up from step to step.
    _startBallPos = GetTransform()->GetPosition();
    // Off until play begins; IsPlaynig(true) switches it on.
    SetColliderEnabled(false);
    _input->AddPointerMoveListener(
        ::Services::Input::IInputService::PointerListener(this, &BallController::OnPointerMove));
    RespawnAnimation();
}

void BallController::OnDestroy() {
    // Without Inject the services used below are null and nothing was registered.
    if (!_injected) return;
    _input->RemovePointerMoveListener(
        ::Services::Input::IInputService::PointerListener(this, &BallController::OnPointerMove));
    _signalBus->TryUnsubscribe<UpdateLoopTimeSignal>(this, &BallController::SetLoopTime);
    _signalBus->TryUnsubscribe<UnlockLimitForXAxisMovement>(this, &BallController::SetLimitForXAxisMovement);
    _events->RemoveHandler(*this);
}

engine::Task<> BallController::StartGame() {
    _isStarted = true;
    IsPlaynig(true);
    co_return;
}

// _isStarted stays set, which is how Resume tells a paused run from one that has not begun.
engine::Task<> BallController::Pause() {
    _isPlay = false;
    co_return;
}

engine::Task<> BallController::Resume() {
    // Before the first move the ball keeps waiting for the player.
    if (_isStarted && !_isDead) IsPlaynig(true);
    co_return;
}

// Stopping leaves the collider as it is, because OnTriggerEnter already refuses contacts while
// _isPlay is false.
void BallController::IsPlaynig(bool status) {
    _isPlay = status;
    if (status) SetColliderEnabled(true);
}

void BallController::SetColliderEnabled(bool enabled) {
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(enabled);
}

void BallController::FixedUpdate() {
    if (!_isPlay) return;
    // An earlier dead-zone contact that no stair or star has cleared since then ends the run now.
    if (_pendingFall) {
        _pendingFall = false;
        Die();
        return;
    }
    // The clock climbs by one fixed step at a time; on reaching the loop time it fires the jump
    // event and restarts at 0. If a signal shortens the loop below the elapsed time, the bounce
    // ends on the next step.
    if (_loopTime <= _startFixedTime) {
        _onJump.Invoke();
        _startFixedTime = 0;
    } else {
        _startFixedTime += engine::Time::FixedDeltaTime();
    }
    // Elapsed time as a share of the loop: 0.25 into a loop of 0.5 reads the curve at 0.5. The
    // check keeps a loop time of zero from being a divisor.
    const float progressJump = _looks.jumpCurve.Evaluate(_loopTime > 0 ? _startFixedTime / _loopTime : 0.0f);
    // With a floor of 0 and a height of 1.5, a curve value of 0.5 puts the ball at 0.75.
    const float y = engine::Mathf::Lerp(_startBallPos.y, _startBallPos.y + _looks.height, progressJump);
    AnimateMesh(progressJump);
    engine::Transform* t = GetTransform();
    const engine::Vector3 now = t->GetPosition();
    // Only y is replaced, so the x set by OnPointerMove survives the step.
    t->SetPosition({now.x, y, now.z});
}

// Both curves are read at the jump's progress, not at raw time. A shape value of 0.4 becomes a
// blend weight of 40; a deform value of 0.1 gives a y scale of 1.1, and 0 gives the plain scale of
// 1.
void BallController::AnimateMesh(float progressJump) {
    if (engine::SkinnedMeshRenderer* renderer = _renderer.Get())
        renderer->SetBlendShapeWeight(0, 100.0f * _looks.animationShapeCurve.Evaluate(progressJump));
    engine::Transform* t = GetTransform();
    const engine::Vector3 scale = t->GetLocalScale();
    t->SetLocalScale({scale.x, 1 + _looks.deformScaleYCurve.Evaluate(progressJump), scale.z});
}

void BallController::OnPointerMove(const ::Services::Input::InputPointer& pointer) {
    if (!_isPlay) return;
    engine::Transform* t = GetTransform();
    const engine::Vector3 now = t->GetPosition();
    // A delta of 50 at a sensitivity of 0.8 moves the ball by 50 * 0.8 / 100 = 0.4.
    float x = now.x + pointer.Delta().x * _sensivityX / SENSIVITY_COEF;
    // std::clamp needs minXPos to be no greater than maxXPos. The limit ends when the unlock
    // signal arrives.
    if (_isNeedLimitForXAxis) x = std::clamp(x, _looks.minXPos, _looks.maxXPos);
    t->SetPosition({x, now.y, now.z});
}

// The order of the checks is their priority: a barrier wins over everything else. Barrier and Star
// are also searched for on parents, so a child collider counts for them, while DeadCollider and
// Stair must sit on the touched object itself.
void BallController::OnTriggerEnter(engine::Collider* other) {
    // A contact reported in the step after one that counted (the collider went off meanwhile) is none.
    engine::Collider* own = _collider.Get();
    if (!_isPlay || !other || (own && !own->IsEnabled())) return;
    engine::GameObject* go = other->GetGameObject();
    if (go->GetComponentInParent<Barrier>()) {
        Die();
        return;
    }
    if (go->GetComponent<DeadCollider>()) {
        // Death waits for the fixed step, since a stair or star contact may still follow and clear
        // the flag. In the reverse order the scoring contact has already turned the ball's
        // collider off, and the check at the top drops this one.
        _pendingFall = true;
        return;
    }
    if (go->GetComponent<Stair>()) {
        _pendingFall = false;
        DelayEnableCollider();
        Play(StairAudio::StairTouch);
        int scoreDelta = 0;
        bool isCombo = false;
        _progress->CountStairs(CollideObjects::Stair, 0, scoreDelta, isCombo);
        InstatiateFloatingText("+" + std::to_string(scoreDelta), false);
        return;
    }
    if (Star* star = go->GetComponentInParent<Star>()) {
        _pendingFall = false;
        star->ChangeColor();
        DelayEnableCollider();
        const std::vector<Barrier*> barriers = star->GetBarriers();
        int scoreDelta = 0;
        bool isCombo = false;
        // The number of barriers goes in; the score gained and the combo verdict come back through
        // the last two arguments.
        _progress->CountStairs(CollideObjects::Star, static_cast<int>(barriers.size()), scoreDelta, isCombo);
        if (isCombo) {
            for (Barrier* barrier : barriers) barrier->Destroy();
            // The combo text is fixed; each barrier gets its own "+1" besides, and scoreDelta is
            // shown only in the plain case.
            InstatiateFloatingText("+3", true);
            InstatiateFloatingTextOnBarrier(barriers);
            Play(StairAudio::StarCombo);
        } else {
            InstatiateFloatingText("+" + std::to_string(scoreDelta), false);
            Play(StairAudio::StarTouch);
        }
    }
}

void BallController::Die() {
    // A barrier contact and a pending fall can both lead here; the first one wins, so GameOver is
    // sent once.
    if (_isDead) return;
    _isDead = true;
    Play(StairAudio::Dead);
    // The particle is an object of its own, made at the ball's position before the ball is
    // deactivated.
    CreateParticle(_looks.deadParticle);
    _isPlay = false;
    GetGameObject()->SetActive(false);
    _manager->GameOver();
}

void BallController::DelayEnableCollider() {
    SetColliderEnabled(false);
    // Half the loop in milliseconds: a loop time of 1 gives 500. Until then the ball cannot score
    // again on what it has just touched.
    const int ms = static_cast<int>(_loopTime * 500.0f);
    engine::Ref<BallController> self(this);
    engine::Routines::Start(this, [self, ms]() -> engine::Task<> {
        co_await engine::DelayMs(ms);
        if (BallController* ball = self.Get()) ball->SetColliderEnabled(true);
    }).Forget();
}

// Returns null if there is no template, no instance or no FloatingText on it; the score has been
// counted by then, so only the label is lost.
FloatingText* BallController::InstatiateFloatingText(const std::string& text, bool isCombo) {
    if (!_looks.floatingTextTemplate) return nullptr;
    engine::GameObject* go = engine::Instantiate(_looks.floatingTextTemplate, GetTransform()->GetPosition(),
                                                 engine::Quaternion::Identity());
    auto* floating = go ? go->GetComponent<FloatingText>() : nullptr;
    if (!floating) return nullptr;
    floating->SetText(text);
    if (isCombo) floating->SetColor();
    return floating;
}

void BallController::InstatiateFloatingTextOnBarrier(const std::vector<Barrier*>& barriers) {
    if (!_looks.floatingTextTemplate) return;
    for (Barrier* barrier : barriers) {
        // The text becomes a child of the barrier's parent, so it moves along with it, and the
        // barrier's local position can be reused directly, raised by 0.3.
        engine::Transform* stair = barrier->GetTransform()->GetParent();
        engine::GameObject* go = engine::Instantiate(_looks.floatingTextTemplate, stair);
        if (!go) continue;
        go->GetTransform()->SetLocalScale(engine::Vector3::One() * 0.2f);
        go->GetTransform()->SetLocalPosition(barrier->GetTransform()->GetLocalPosition() +
                                             engine::Vector3{0, 0.3f, 0});
        if (auto* floating = go->GetComponent<FloatingText>()) floating->SetText("+1");
    }
}

void BallController::CreateParticle(const engine::Prefab& particle) {
    if (!particle) return;
    if (engine::GameObject* go =
            engine::Instantiate(particle, GetTransform()->GetPosition(), engine::Quaternion::Identity()))
        engine::GameObject::Destroy(go, 3);
}

void BallController::RespawnAnimation() {
    if (engine::ParticleSystem* particle = _looks.respawnParticle.Get()) particle->Play();
    engine::Tweens::PunchScale(GetTransform(), engine::Vector3{0.35f, 0.35f, 0.35f}, 0.5f, 6, 0.8f);
    engine::Ref<BallController> self(this);
    engine::Routines::Start(this, [self]() -> engine::Task<> {
        // The ball may be gone when the wait ends, so it is looked up again before the sound
        // plays.
        co_await engine::DelayMs(500);
        if (BallController* ball = self.Get()) ball->Play(StairAudio::Respawn);
    }).Forget();
}

void BallController::Play(StairAudio audio) {
    // The audio manager is resolved as optional; without one the ball plays on in silence.
    if (_audio) _audio->PlayStairAudio(audio);
}

}  // namespace Game::MiniGames::DuzevIdarav
