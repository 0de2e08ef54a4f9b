#pragma once
// A radial bar: the fill shows where Current lies between Minimum and Maximum (or the rest of it, when
// reversed), and a sparkle rides the edge of the fill while a change animates.
#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace UI::Kit::Values {

class ProgressBar final : public engine::Component {
public:
    static constexpr float SparkleRadius = 30;

    bool isReversed = false;
    float animationDefaultLength = 0.2f;
    engine::Ease animationEase = engine::Ease::InOutCubic;
    float Maximum = 100;
    float Minimum = 0;
    float Current = 0;

    void Setup(engine::Image* fill, engine::ParticleSystem* sparkles);

    void ChangeAnimated(float newCurrent);
    void ChangeAnimated(float newCurrent, float min, float max);

    // An empty range divides by 0.001 instead, so the value still shows.
    static float Progress(float current, float minimum, float maximum);
    static float FillAmount(float progress, bool reversed);
    // Clockwise from the top of the sparkle's circle as the fill grows.
    static engine::Vector3 SparklePosition(float fillAmount);

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    engine::Task<> ShowSparkles();

    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::ParticleSystem> _sparkles;
    engine::TweenHandle _tweenerCore;
    engine::CancellationSource _hidingCTS;
};

}  // namespace UI::Kit::Values
