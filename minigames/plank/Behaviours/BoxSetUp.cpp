/*
 * Plays the opening of a crate from parts handed over in Setup, each checked before use so that a
 * missing one is skipped and the rest still plays. AnimateBoxOpen ends once the sink, the flags
 * and the hearts have been started; it does not wait for the sink to finish.
 */
#include "minigames/plank/Behaviours/BoxSetUp.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace Game::MiniGames::Plank::Behaviours {

void BoxSetUp::Setup(engine::GameObject* box, engine::Animator* boxAnimator, engine::Animator* flagsAnimator,
                     engine::ParticleSystem* heartParticle, engine::ParticleSystem* sleepingParticles) {
    _boxSetUp = box;
    _boxAnimator = boxAnimator;
    _flagsAnimator = flagsAnimator;
    _heartParticle = heartParticle;
    _sleepingParticles = sleepingParticles;
}

engine::Task<> BoxSetUp::AnimateBoxOpen() {
    if (engine::ParticleSystem* sleeping = _sleepingParticles.Get()) sleeping->Stop();
    if (engine::Animator* box = _boxAnimator.Get()) {
        box->SetTrigger(BOX_TRIGGER_COLLAPSE);
        // The trigger needs a frame to take effect; read at once, the length would be that of the
        // state before the fold.
        co_await engine::NextFrame();
        if (engine::Animator* animator = _boxAnimator.Get())
            co_await engine::DelayMs(static_cast<int>(std::lround(animator->GetCurrentAnimatorStateInfo(0).length * 1000)));
    }
    MoveBoxUnderBuilding().Forget();
    if (engine::Animator* flags = _flagsAnimator.Get()) flags->SetTrigger(FLAGS_TRIGGER_FLAGS_UP);
    if (engine::ParticleSystem* hearts = _heartParticle.Get()) hearts->Play();
}

engine::Task<> BoxSetUp::MoveBoxUnderBuilding() {
    engine::GameObject* box = _boxSetUp.Get();
    if (!box) co_return;
    engine::Transform* t = box->GetTransform();
    // The depth is relative to the current height: from y 6 the crate goes to 4.
    engine::Tweens::MoveY(t, t->GetPosition().y - SINK_DEPTH, SINK_TIME);
    co_return;
}

}  // namespace Game::MiniGames::Plank::Behaviours
