/*
 * Maps progress t to an eased value, for a named ease or an AnimationCurve. Input is clamped to
 * 0..1 first, but the back and elastic families can return values outside that range. Ease::Unset
 * is replaced by a process-wide default that can never be Unset itself, so the redirect recurses
 * just once.
 */
#include "engine/tween/EaseFunction.h"

#include <atomic>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {

// Relaxed access is enough because the value stands alone and publishes no other data.
std::atomic<Ease> defaultEase{Ease::OutQuad};

constexpr float Pi = Mathf::PI;

// Four parabolas that meet at height 1. At t = 1/d the first gives n/d² = 1, and the second,
// centred on 1.5/d, gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In-out built from the in-curve: the first half is In squeezed, the second its mirror.
template <class F>
float InOutOf(F in, float t) {
    // With a quadratic in-curve, t = 0.75 gives 1 - 0.5² * 0.5 = 0.875, the mirror of 0.125 at t =
    // 0.25.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

}  // namespace

Ease EaseFunction::Default() {
    return defaultEase.load(std::memory_order_relaxed);
}

void EaseFunction::SetDefault(Ease ease) {
    // Storing Unset would make Evaluate call itself without end.
    if (ease == Ease::Unset) {
        Log::Warning("the default ease cannot be Unset; keeping the current one");
        return;
    }
    defaultEase.store(ease, std::memory_order_relaxed);
}

float EaseFunction::Evaluate(const AnimationCurve& curve, float t) {
    return curve.Evaluate(Mathf::Clamp01(t));
}

float EaseFunction::Evaluate(Ease ease, float t) {
    // NaN fails every ordered comparison, so it is replaced before the clamp.
    if (std::isnan(t)) t = 0.0f;
    t = Mathf::Clamp01(t);
    constexpr float c1 = BackOvershoot;
    constexpr float c3 = c1 + 1.0f;
    // The sine runs on 10t, so a period of 0.3 in t is 2pi/3 radians per unit (0.45 for InOut).
    constexpr float c4 = 2.0f * Pi / (ElasticPeriod * 10.0f);
    constexpr float c5 = 2.0f * Pi / (ElasticPeriod * 1.5f * 10.0f);
    switch (ease) {
        case Ease::Unset:
            return Evaluate(Default(), t);
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * Pi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * Pi * 0.5f);
        case Ease::InOutSine:
            return -(std::cos(Pi * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return Power(t, 2);
        case Ease::OutQuad:
            return 1.0f - Power(1.0f - t, 2);
        case Ease::InOutQuad:
            return InOutOf([](float x) { return Power(x, 2); }, t);
        case Ease::InCubic:
            return Power(t, 3);
        case Ease::OutCubic:
            return 1.0f - Power(1.0f - t, 3);
        case Ease::InOutCubic:
            return InOutOf([](float x) { return Power(x, 3); }, t);
        case Ease::InQuart:
            return Power(t, 4);
        case Ease::OutQuart:
            return 1.0f - Power(1.0f - t, 4);
        case Ease::InOutQuart:
            return InOutOf([](float x) { return Power(x, 4); }, t);
        case Ease::InQuint:
            return Power(t, 5);
        case Ease::OutQuint:
            return 1.0f - Power(1.0f - t, 5);
        case Ease::InOutQuint:
            return InOutOf([](float x) { return Power(x, 5); }, t);
        case Ease::InExpo:
            // The exponential never reaches 0: at t = 0 it would give 2^-10, about 0.001, so the
            // end is pinned. OutExpo does the same at 1.
            return t == 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f) return t;
            // The halves meet at 0.5, where both exponents are 0.
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f
                            : (2.0f - std::exp2(-20.0f * t + 10.0f)) * 0.5f;
        case Ease::InCirc:
            // The clamp keeps the value under the root from going negative.
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return InOutOf([](float x) { return 1.0f - std::sqrt(1.0f - x * x); }, t);
        case Ease::InBack:
            // Since c3 - c1 is 1, the curve ends at 1; with a positive overshoot it is below 0
            // until t reaches c1/c3.
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
        case Ease::InOutBack: {
            // InOutOf halves the dip along with the curve, and the larger factor offsets that.
            constexpr float c2 = c1 * 1.525f;
            return InOutOf([](float x) { return x * x * ((c2 + 1.0f) * x - c2); }, t);
        }
        case Ease::InElastic:
            if (t == 0.0f || t == 1.0f) return t;
            // The 10.75 sets the phase: with a period of 0.3, t = 1 gives -sin(-0.75 * 2pi/3) =
            // sin(pi/2) = 1.
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c4);
        case Ease::OutElastic:
            if (t == 0.0f || t == 1.0f) return t;
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * c4) + 1.0f;
        case Ease::InOutElastic:
            if (t == 0.0f || t == 1.0f) return t;
            // At t = 0.5 the sine's argument is -1.125 * 2pi/4.5 = -pi/2, so both branches give
            // 0.5.
            return t < 0.5f
                       ? -(std::exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) * 0.5f
                       : std::exp2(-20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c5) * 0.5f + 1.0f;
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOutOf([](float x) { return 1.0f - OutBounce(1.0f - x); }, t);
    }
    // Reached only by a value outside the enumerators, which then acts as Linear.
    return t;
}

}  // namespace engine
