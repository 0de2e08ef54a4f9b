#pragma once
// Easing curves on their own: gameplay code evaluates them directly as well as through tweens.
#include "engine/core/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class EaseFunction {
public:
    // t is clamped to [0, 1]; Back and Elastic overshoot that range in their results. Unset evaluates
    // the project-wide default ease.
    static float Evaluate(Ease ease, float t);
    // The curve is read over t in [0, 1], whatever its keys' time range.
    static float Evaluate(const AnimationCurve& curve, float t);

    // Process-wide; OutQuad until changed. Unset is refused with a warning.
    static Ease Default();
    static void SetDefault(Ease ease);

    // Conventional shape constants, public so callers can reason about overshoot.
    static constexpr float BackOvershoot = 1.70158f;
    static constexpr float ElasticPeriod = 0.3f;  // In and Out; InOut uses 1.5 times this
};

}  // namespace engine
