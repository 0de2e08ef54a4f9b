/*
 * Maps blend types to animator float ids and sets, reads or animates those floats. The ids are
 * hashed once in the constructor and looked up with at(), so a new BlendType without an entry
 * there throws std::out_of_range. An animation starts from the float's current value and finishes
 * by writing the target itself.
 */
#include "pet/view/blends/BlendsController.h"

#include <utility>

#include "engine/async/Delay.h"
#include "engine/core/Time.h"

namespace Game::Quorbeline::View::Blends {

BlendsController::BlendsController(engine::Ref<engine::Animator> animator) : _animator(std::move(animator)) {
    using engine::Animator;
    _animatorPropertiesIds = {
        {BlendType::Happy, Animator::StringToHash("Happy")},
        {BlendType::Sad, Animator::StringToHash("Sad")},
        {BlendType::Hungry, Animator::StringToHash("Hungry")},
        {BlendType::Tiered, Animator::StringToHash("Tiered")},
        {BlendType::OpenMouth, Animator::StringToHash("OpenMouth")},
        {BlendType::CloseMouth, Animator::StringToHash("CloseMouth")},
    };
}

void BlendsController::SetBlendWeight(BlendType type, float value) {
    if (auto* animator = _animator.Get()) animator->SetFloat(_animatorPropertiesIds.at(type), value);
}

float BlendsController::GetBlendWeight(BlendType type) const {
    auto* animator = _animator.Get();
    return animator ? animator->GetFloat(_animatorPropertiesIds.at(type)) : 0.0f;
}

engine::Task<> BlendsController::AnimateBlendWeight(BlendType type, float toValue, float duration,
                                                   const engine::AnimationCurve* withCurve,
                                                   engine::CancellationToken cancellationToken) {
    // Nothing of this controller or the caller is touched after the first wait: either may be gone.
    const bool hasCurve = withCurve != nullptr;
    const engine::AnimationCurve curve = hasCurve ? *withCurve : engine::AnimationCurve();
    const int id = _animatorPropertiesIds.at(type);
    // The animator is fetched anew for each write, so if it is destroyed midway the writes stop
    // and the task still runs out its time.
    const engine::Ref<engine::Animator> animatorRef = _animator;
    const auto set = [&animatorRef, id](float value) {
        if (auto* animator = animatorRef.Get()) animator->SetFloat(id, value);
    };
    const float start = GetBlendWeight(type);
    const float difference = toValue - start;
    if (duration > 0) {
        float time = 0;
        while (time <= duration) {
            // Checked before the write, so a token cancelled beforehand leaves the float
            // untouched. With a duration of 0 or less the token is not looked at.
            if (cancellationToken.IsCancellationRequested()) co_return;
            float t = time / duration;
            if (hasCurve) t = curve.Evaluate(t);
            set(start + t * difference);
            // From 0.2 to 0.7 over 0.25 s, time 0.05 gives t = 0.2 and writes 0.3. A step from
            // 0.24 to 0.26 leaves the loop without reaching t = 1, which is why the target is
            // written once more after it.
            time += engine::Time::DeltaTime();
            co_await engine::NextFrame(engine::Phase::Update, cancellationToken);
        }
    }
    set(toValue);
}

}  // namespace Game::Quorbeline::View::Blends
