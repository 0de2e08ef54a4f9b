#pragma once
// Two stacked fills over a background: the experience owned, and over it the owned plus the offline
// experience. When the offline part would complete the level the background takes the offline colour and
// the offline fill runs again from empty.
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

namespace UI::Root::ScreensNavigator::Screens::OfflineXP {

class OfflineProgressBar final : public engine::Component {
public:
    void SetParts(engine::Image* fill, engine::Image* offlineFill, engine::Image* background);
    engine::Image* Fill() const { return _fill.Get(); }
    engine::Image* OfflineFill() const { return _offlineFill.Get(); }
    engine::Image* Background() const { return _backgroundProgressImage.Get(); }

    // `min` is not used: the bar always starts at 0. A `max` of 0 or less draws a full bar.
    engine::Task<> ChangeAnimated(float newCurrent, float newOfflineCurrent, float min, float max);

    void OnDisable() override;

    float _animationDefaultLength = 0.2f;
    engine::Ease _animationEase = engine::Ease::InOutCubic;

private:
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::Image> _offlineFill;
    engine::Ref<engine::Image> _backgroundProgressImage;
    engine::TweenHandle _fillTween;
    engine::TweenHandle _offlineFillTween;
};

}  // namespace UI::Root::ScreensNavigator::Screens::OfflineXP
