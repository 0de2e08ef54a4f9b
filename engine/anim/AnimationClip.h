#pragma once
// A clip: keyframed curves over properties of objects below the playing one (see AnimatedProperty
// for the property names), plus events. Paths are relative to the animator's or animation's object:
// "" is the object itself, "Body/Mouth" a grandchild.
//
// Event passes: playback from time a to time b (seconds, unwrapped: a looping clip keeps counting past
// its length) fires each event whose time it passes, once per pass: every loop, and as many times as a
// long frame loops over it. The window is (a, b], so an event is fired by the frame that reaches its
// time, and an event at the end of a clip that does not loop fires once; the first advance of a
// playback includes its start, so an event at 0 fires when the clip starts.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/core/AnimationCurve.h"

namespace engine {

class AnimationClip {
public:
    struct Curve {
        std::string path;
        AnimatedProperty property;
        AnimationCurve curve;
    };

    AnimationClip() = default;
    explicit AnimationClip(std::string name) : name_(std::move(name)) {}

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Seconds. Unless set, the time of the last key or event; a clip of zero length lasts 1 s, so that
    // single-key poses still have a duration to cross-fade over.
    float GetLength() const { return length_; }
    void SetLength(float seconds);
    bool IsLooping() const { return loop_; }
    void SetLooping(bool loop) { loop_ = loop; }

    // Replaces the curve of the same path and property. Curves of `active` become steps.
    void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    const std::vector<Curve>& Curves() const { return curves_; }

    // Kept in time order.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& Events() const { return events_; }

    // The JSON clip format of AnimatorController.h; throws JsonError naming `where`.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, const std::string& where,
                                                   std::string fallbackName = {});

    // The clip time to sample for an unwrapped playback time.
    float WrapTime(double time, WrapMode wrap) const;

    // Appends every event pass from a to b (see above) in the order playback meets them; b < a plays
    // backwards. A frame spanning thousands of loops fires the passes of the last thousand.
    void CollectEventsPassed(double a, double b, WrapMode wrap, bool includeStart,
                             std::vector<const AnimationEvent*>& out) const;

private:
    void UpdateLength();

    std::string name_;
    float length_ = 1.0f;
    bool explicitLength_ = false;
    bool loop_ = false;
    std::vector<Curve> curves_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
