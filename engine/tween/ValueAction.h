#pragma once
// A tween of one value read through a getter and written through a setter. Every target-bound tween of
// a plain property is one of these; new modules add their properties the same way.
#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenAction.h"

namespace engine {

namespace tween_detail {

// Linear blend, unclamped so that overshooting eases overshoot the value too.
template <class T>
T Interpolate(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
inline Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}
inline int Interpolate(int a, int b, float t) {
    return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
}

// The end value of a relative tween: the start moved by the given amount.
template <class T>
T Offset(const T& start, const T& by) {
    return start + by;
}
inline Quaternion Offset(const Quaternion& start, const Quaternion& by) {
    return start * by;
}

// What `loops` completed incremental loops have added on top of the first loop.
template <class T>
T Accumulate(const T& value, const T& start, const T& end, int loops) {
    return value + (end - start) * static_cast<float>(loops);
}
inline int Accumulate(int value, int start, int end, int loops) {
    return value + (end - start) * loops;
}
inline Quaternion Accumulate(const Quaternion& value, const Quaternion& start, const Quaternion& end,
                             int loops) {
    Quaternion step = end * start.Inverse();
    Quaternion total = Quaternion::Identity();
    for (int i = 0; i < loops; ++i) total = step * total;
    return (total * value).Normalized();
}

}  // namespace tween_detail

template <class T>
class ValueAction final : public TweenAction {
public:
    ValueAction(std::function<T()> getter, std::function<void(T)> setter, T end)
        : get_(std::move(getter)), set_(std::move(setter)), endArg_(end), end_(end) {}

    void Start() override {
        if (fromApplied_) return;  // From() has fixed both ends already
        start_ = get_();
        end_ = relative_ ? tween_detail::Offset(start_, endArg_) : endArg_;
    }

    void Update(float t, int loops, bool) override {
        T v = tween_detail::Interpolate(start_, end_, t);
        if (loops > 0) v = tween_detail::Accumulate(v, start_, end_, loops);
        set_(v);
    }

    bool SetRelative(bool relative) override {
        relative_ = relative;
        if (fromApplied_) {
            start_ = relative_ ? tween_detail::Offset(end_, endArg_) : endArg_;
            set_(start_);
        }
        return true;
    }

    bool ApplyFrom() override {
        if (fromApplied_) return true;
        end_ = get_();
        start_ = relative_ ? tween_detail::Offset(end_, endArg_) : endArg_;
        fromApplied_ = true;
        set_(start_);
        return true;
    }

    void Release() override {
        get_ = nullptr;
        set_ = nullptr;
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T endArg_;
    T start_{};
    T end_;
    bool relative_ = false;
    bool fromApplied_ = false;
};

}  // namespace engine
