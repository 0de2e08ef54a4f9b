#pragma once
// The single-clip player: plays one AnimationClip on its object, updated with the Animators (after
// them) with the frame's scaled delta times its speed. It writes only the clip's properties, and only
// while playing; events go to its handlers and to AnimationEventReceivers on the object.
//
// Wrap modes: Once stops at the end with the last frame applied; Loop and PingPong repeat; ClampForever
// holds the last frame and keeps playing; Default takes Loop or Once from the clip's "loop".
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEventHandlers.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationSystem;

enum class AnimationWrapMode { Default, Once, Loop, PingPong, ClampForever };

class Animation : public Component {
public:
    Animation();
    ~Animation() override;

    // Stops playback.
    void SetClip(std::shared_ptr<const AnimationClip> clip);
    const std::shared_ptr<const AnimationClip>& GetClip() const { return clip_; }
    // On by default: Start plays the clip.
    bool GetPlayAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool play) { playAutomatically_ = play; }

    // Plays from the start (from the end at a negative speed); the first frame is applied at the next
    // update. False without a clip.
    bool Play();
    // Leaves the pose as it is and rewinds.
    void Stop();
    bool IsPlaying() const { return playing_; }

    AnimationWrapMode GetWrapMode() const { return wrapMode_; }
    void SetWrapMode(AnimationWrapMode mode) { wrapMode_ = mode; }
    float GetSpeed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Seconds played, not wrapped: 2.5 is half way through the third pass of a 1 s looping clip.
    float GetTime() const { return static_cast<float>(time_); }
    void SetTime(float seconds) { time_ = seconds; }

    void AddEventHandler(std::string functionName, AnimationEventHandlers::Handler handler) {
        events_.Add(std::move(functionName), std::move(handler));
    }
    void AddEventHandler(std::string functionName, std::function<void()> handler) {
        events_.Add(std::move(functionName), std::move(handler));
    }
    void RemoveEventHandler(std::string_view functionName) { events_.Remove(functionName); }

    // Looks the animated objects up again at the next update.
    void Rebind() { bound_ = false; }

    // The animation system calls it once a frame.
    void Tick(float deltaTime);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    WrapMode TimelineWrap() const;
    bool Finite() const;
    std::string Owner() const;

    std::shared_ptr<const AnimationClip> clip_;
    AnimationWrapMode wrapMode_ = AnimationWrapMode::Default;
    float speed_ = 1;
    double time_ = 0;
    bool playing_ = false;
    bool fresh_ = false;
    bool playAutomatically_ = true;
    AnimationSystem* system_ = nullptr;

    AnimationBindings bindings_;
    bool bound_ = false;
    std::vector<float> values_;
    std::vector<const AnimationEvent*> passed_;
    AnimationEventHandlers events_;
};

}  // namespace engine
