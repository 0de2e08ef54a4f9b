/*
 * Plays one clip by advancing a running time, sampling the clip's curves at the wrapped time and
 * passing the values to AnimationBindings. Play only sets state; the work happens in Tick, which
 * applies the pose first and dispatches the events passed on the way afterwards. OnEnable and
 * OnDisable register the player with the AnimationSystem and remove it again.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"

namespace engine {

Animation::Animation() = default;
Animation::~Animation() = default;

std::string Animation::Owner() const {
    return "Animation on '" + (GetGameObject() ? GetGameObject()->GetName() : std::string("?")) + "'";
}

// Clearing bound_ makes the next Tick rebuild the bindings from the new clip's curves.
void Animation::SetClip(std::shared_ptr<const AnimationClip> clip) {
    clip_ = std::move(clip);
    playing_ = false;
    time_ = 0;
    bound_ = false;
}

bool Animation::Play() {
    if (!clip_) return false;
    time_ = speed_ < 0 ? clip_->GetLength() : 0.0;
    playing_ = true;
    // Marks the first step after Play for CollectEventsPassed; Tick clears it once that step is
    // done.
    fresh_ = true;
    return true;
}

void Animation::Stop() {
    playing_ = false;
    time_ = 0;
}

void Animation::Start() {
    if (playAutomatically_ && clip_) Play();
}

void Animation::OnEnable() {
    system_ = &AnimationSystem::Of(App::Current());
    system_->Register(this);
}

void Animation::OnDisable() {
    if (system_) system_->Unregister(this);
    system_ = nullptr;
}

// Once and ClampForever share the clamped timeline and differ only in Finite. Default reads the
// clip, so clip_ must be set before this is called.
WrapMode Animation::TimelineWrap() const {
    switch (wrapMode_) {
        case AnimationWrapMode::Loop:
            return WrapMode::Loop;
        case AnimationWrapMode::PingPong:
            return WrapMode::PingPong;
        case AnimationWrapMode::Default:
            return clip_->IsLooping() ? WrapMode::Loop : WrapMode::Clamp;
        case AnimationWrapMode::Once:
        case AnimationWrapMode::ClampForever:
            return WrapMode::Clamp;
    }
    return WrapMode::Clamp;
}

// Whether playback ends by itself at the clip's end.
bool Animation::Finite() const {
    return wrapMode_ == AnimationWrapMode::Once ||
           (wrapMode_ == AnimationWrapMode::Default && !clip_->IsLooping());
}

void Animation::Tick(float deltaTime) {
    if (!playing_ || !clip_) return;
    auto keepAlive = weak_from_this().lock();  // an event handler may destroy the object at once
    // Binding waits for the first tick after SetClip or Rebind, so paths are looked up, and
    // missing targets reported, once per binding instead of every frame.
    if (!bound_) {
        bound_ = true;
        bindings_.Clear();
        for (const auto& curve : clip_->Curves()) bindings_.Add(curve.path, curve.property);
        bindings_.Resolve(*GetTransform(), Owner());
    }
    const double length = clip_->GetLength();
    const double from = time_;
    double to = from + static_cast<double>(deltaTime) * speed_;
    bool finished = false;
    // With a 1 s clip at time 0.9 and a step of 0.2, the end time 1.1 is cut to 1 and playback is
    // marked finished; the last frame is still applied below.
    if (Finite() && speed_ >= 0 && to >= length) {
        to = length;
        finished = true;
    } else if (Finite() && speed_ < 0 && to <= 0) {
        to = 0;
        finished = true;
    }
    passed_.clear();
    clip_->CollectEventsPassed(from, to, TimelineWrap(), fresh_, passed_);
    fresh_ = false;
    time_ = to;

    const float t = clip_->WrapTime(time_, TimelineWrap());
    const auto& curves = clip_->Curves();
    values_.resize(curves.size());
    for (size_t i = 0; i < curves.size(); ++i) values_[i] = curves[i].curve.Evaluate(t);
    bindings_.Apply(values_);
    // Cleared before the events go out, so a handler that calls Play restarts the clip and the
    // restart is kept.
    if (finished) playing_ = false;

    // Copies the events because a handler may call SetClip, which can release the clip that the
    // pointers in passed_ refer to.
    std::vector<AnimationEvent> fired;
    fired.reserve(passed_.size());
    for (const AnimationEvent* e : passed_) fired.push_back(*e);
    for (const AnimationEvent& e : fired) {
        // Looked up anew for each event, since the previous handler may have destroyed this
        // component or its object.
        GameObject* object = GetGameObject();
        if (IsDestroyed() || !object) return;
        events_.Dispatch(e, *object, Owner());
    }
}

}  // namespace engine
