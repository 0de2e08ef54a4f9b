/*
 * Stores keys sorted by time, with no two at the same time, and interpolates between neighbours.
 * The binary searches depend on that order, and the divisions by time differences depend on the
 * times being distinct, so the editing methods preserve both. Evaluate first folds a time outside
 * the keys back into their span according to the wrap mode, then hands it to EvaluateInside, which
 * picks the segment and blends its two keys.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {

// The one ordering used by the sort and both binary searches. Key times must not be NaN, which
// would break the strict weak ordering those algorithms require.
bool EarlierTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Stability matters: unique keeps the first of each run of equal times, which is then the one
    // the caller listed first.
    std::stable_sort(keys.begin(), keys.end(), EarlierTime);
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    keys_ = std::move(keys);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope below divide by zero.
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, slope, slope),
                          Keyframe(timeEnd, valueEnd, slope, slope)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    // The tangents default to 0, which gives the S shape: a quarter of the way through, the value
    // has covered only 0.15625 of its change.
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return EaseInOut(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // A single key spans no time, so there is nothing to loop over. A NaN time would fail both
    // range comparisons below and reach the search, so it takes the first key's value here.
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    const float start = keys_.front().time, end = keys_.back().time, length = end - start;
    if (time < start || time > end) {
        const WrapMode mode = time < start ? preWrap_ : postWrap_;
        switch (mode) {
            case WrapMode::Clamp:
                return time < start ? keys_.front().value : keys_.back().value;
            case WrapMode::Loop:
                // Folds the offset from the first key, not the time itself, so a curve that does
                // not start at 0 repeats over its own span.
                time = start + Mathf::Repeat(time - start, length);
                break;
            case WrapMode::PingPong:
                time = start + Mathf::PingPong(time - start, length);
                break;
        }
    }
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    // Finds the first key strictly later than time, so a time exactly on a key opens the segment
    // that starts there. A step therefore changes value at the later key's time, not after it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), EarlierTime);
    if (next == keys_.end()) return keys_.back().value;
    if (next == keys_.begin()) return keys_.front().value;
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const float m0 = k0.outTangent, m1 = k1.inTangent;
    // Tested before the polynomial, where an infinite tangent times a zero weight would give NaN.
    // Either facing tangent is enough to make the segment a step.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;

    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // h00 and h01 weigh the values, h10 and h11 the tangents, which are scaled by dt because s
    // runs from 0 to 1. Flat keys (0, 0) and (2, 10) at time 0.5 give s 0.25, h01 0.15625 and a
    // result of 1.5625.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * m0 + h01 * k1.value + h11 * dt * m1;
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe(time, value));
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // Finds the first key not earlier than the new one: the only place an equal time can be, and
    // the position that keeps the list sorted.
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierTime);
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto inserted = keys_.insert(at, key);  // may reallocate: take begin() afterwards
    return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= Length()) {
        Log::Warning("AnimationCurve::MoveKey: index {} out of range (curve has {} keys)", index, Length());
        return -1;
    }
    // Looks for a clash before erasing, so AddKey cannot refuse the key once the old one is gone.
    // Skipping index lets a key keep its time while its value or tangents change.
    for (int i = 0; i < Length(); ++i) {
        if (i != index && keys_[static_cast<size_t>(i)].time == key.time) {
            Log::Warning("AnimationCurve::MoveKey: another key already sits at time {}", key.time);
            return -1;
        }
    }
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) {
        Log::Warning("AnimationCurve::RemoveKey: index {} out of range (curve has {} keys)", index, Length());
        return;
    }
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= Length()) {
        Log::Warning("AnimationCurve::SmoothTangents: index {} out of range (curve has {} keys)", index,
                     Length());
        return;
    }
    const auto i = static_cast<size_t>(index);
    Keyframe& k = keys_[i];
    float sum = 0.0f;
    int count = 0;
    if (i > 0) {
        const Keyframe& p = keys_[i - 1];
        sum += (k.value - p.value) / (k.time - p.time);
        ++count;
    }
    if (i + 1 < keys_.size()) {
        const Keyframe& n = keys_[i + 1];
        sum += (n.value - k.value) / (n.time - k.time);
        ++count;
    }
    // A lone key has no neighbour and goes flat. With keys (0, 0), (1, 2) and (3, 2), the middle
    // one sees slopes 2 and 0, mean 1; weight 0.25 sets both its tangents to 0.75.
    const float mean = count > 0 ? sum / static_cast<float>(count) : 0.0f;
    k.inTangent = k.outTangent = mean * (1.0f - Mathf::Clamp01(weight));
}

}  // namespace engine
