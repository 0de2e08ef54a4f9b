#pragma once
// A float curve over time made of keys joined by cubic Hermite segments; eases, tunables, animation
// clips. Tangents are slopes (value per unit time); an infinite tangent makes its segment a step that
// holds the earlier key's value.
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_, float inTangent_ = 0.0f, float outTangent_ = 0.0f)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

// What Evaluate does before the first key (pre) and after the last (post).
enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; of several keys at the same time only the first is kept.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    // A straight line; equal times give a single key.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // An empty curve is 0 everywhere, a single key its value.
    float Evaluate(float time) const;

    // Returns the new key's index, or -1 (curve unchanged) when a key already sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces the key at index and re-sorts; returns its new index. A bad index, or a time taken by
    // another key, is logged and leaves the curve unchanged (-1).
    int MoveKey(int index, const Keyframe& key);
    // A bad index is logged and ignored.
    void RemoveKey(int index);
    // Sets both tangents of a key from its neighbours' slopes: weight 0 takes their mean, 1 flattens
    // the key, values in between blend (a spline's tension). End keys use their one neighbour.
    void SmoothTangents(int index, float weight);

    const std::vector<Keyframe>& Keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    // The number of keys.
    int Length() const { return static_cast<int>(keys_.size()); }

    WrapMode PreWrapMode() const { return preWrap_; }
    void SetPreWrapMode(WrapMode m) { preWrap_ = m; }
    WrapMode PostWrapMode() const { return postWrap_; }
    void SetPostWrapMode(WrapMode m) { postWrap_ = m; }

private:
    float EvaluateInside(float time) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrap_ = WrapMode::Clamp;
    WrapMode postWrap_ = WrapMode::Clamp;
};

}  // namespace engine
