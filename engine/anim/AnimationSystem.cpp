/*
 * Ticks the registered Animators and then Animations from a single App callback. The lists hold
 * plain pointers, and a tick may register or unregister components, so Update walks by index up to
 * a count taken beforehand, while Remove blanks slots instead of erasing them. The blanks are
 * swept once both loops are done.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <exception>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

AnimationSystem::AnimationSystem(App& app) : app_(app) {
    tick_ = app_.AddTick(Phase::Update, kTickOrder, [this] { Update(); });
}

AnimationSystem::~AnimationSystem() {
    // The callback captured this, so it must not outlive the object.
    app_.RemoveTick(tick_);
}

void AnimationSystem::EnsureLoaders() {
    if (loadersRegistered_) return;
    AnimatorController::RegisterLoaders(app_.Extension<AssetCatalog>());
    loadersRegistered_ = true;
}

template <class T>
void AnimationSystem::Remove(std::vector<T*>& list, T* item, bool iterating) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    // During an update the slot is only cleared, so the loop's indices stay valid.
    if (iterating)
        *it = nullptr;
    else
        list.erase(it);
}

// Registering twice has no effect. One that unregisters and registers again during the animator
// loop gets a new slot past the counted range, so it is not ticked twice in that frame.
void AnimationSystem::Register(Animator* animator) {
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end())
        animators_.push_back(animator);
}
void AnimationSystem::Unregister(Animator* animator) {
    Remove(animators_, animator, iterating_);
}
void AnimationSystem::Register(Animation* animation) {
    if (std::find(animations_.begin(), animations_.end(), animation) == animations_.end())
        animations_.push_back(animation);
}
void AnimationSystem::Unregister(Animation* animation) {
    Remove(animations_, animation, iterating_);
}

void AnimationSystem::Update() {
    const Time::State& time = app_.GetTime();
    iterating_ = true;
    // Ones enabled during the update join at the next frame.
    const size_t animatorCount = animators_.size();
    for (size_t i = 0; i < animatorCount; ++i) {
        Animator* a = animators_[i];
        if (!a) continue;
        try {
            a->Tick(a->GetUpdateMode() == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime
                                                                           : time.deltaTime);
        } catch (const std::exception& e) {
            Log::Exception(
                "Animator on " + (a->GetGameObject() ? a->GetGameObject()->GetName() : std::string("?")), e);
        }
    }
    // Counted after the animators have run, so an Animation registered by an Animator's tick still
    // plays in this frame.
    const size_t animationCount = animations_.size();
    for (size_t i = 0; i < animationCount; ++i) {
        Animation* a = animations_[i];
        if (!a) continue;
        try {
            a->Tick(time.deltaTime);
        } catch (const std::exception& e) {
            Log::Exception(
                "Animation on " + (a->GetGameObject() ? a->GetGameObject()->GetName() : std::string("?")), e);
        }
    }
    iterating_ = false;
    // The indices are no longer in use here, so the cleared slots can go without a later element
    // being skipped.
    std::erase(animators_, nullptr);
    std::erase(animations_, nullptr);
}

}  // namespace engine
