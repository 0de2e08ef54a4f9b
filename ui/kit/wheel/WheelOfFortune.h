#pragma once
// The reward multiplier strip: a cursor sweeps back and forth over a bar of seven segments and the
// player stops it to take the multiplier under it. Every segment change is reported with the new
// segment's multiplier, and the segment's number pops.
#include <array>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace UI::Kit::Wheel {

class WheelOfFortune final : public engine::Component {
public:
    static constexpr int SEGMENTS_COUNT = 7;
    static constexpr float INDENT = 0.9f;
    static constexpr std::array<float, SEGMENTS_COUNT> SEGMENTS_DATA{1.5f, 2.0f, 2.5f, 3.0f, 2.5f, 2.0f, 1.5f};

    // The bar is the image of this object; the cursor and the labels are laid out in its space.
    void Setup(engine::Image* cursor, std::vector<engine::Transform*> numbers, engine::AnimationCurve animation,
               float animationTime);

    void StartRoll();
    void StopRoll();
    Utils::Events::Event<float>& OnChangeSegment() { return _onChangeSegment; }

    int CurrentSegment() const { return _currentSegment; }
    // The multiplier of the segment under the cursor where it stands now, reported or not yet; the
    // centre's before the bar has a width.
    float CoefficientUnderCursor() const;
    bool IsRolling() const { return _tween.IsActive(); }
    // The segment under a cursor at `cursorX` from the bar's centre. A cursor off the bar counts as the
    // nearest end segment, so the multiplier table is never read past its ends.
    static int SegmentAt(float widthOfWheel, float cursorX);

    void Start() override;
    void Update() override;

private:
    bool ReadWidth();
    void AnimateCursor(bool isRDirectionMove);
    void AnimateNumber(int segment, int lastSegment);

    engine::AnimationCurve _animation = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _animationTime = 1.2f;
    engine::Ref<engine::Image> _cursor;
    std::vector<engine::Ref<engine::Transform>> _numbers;
    engine::Ref<engine::Image> _wheelImage;
    engine::TweenHandle _tween;
    float _widthOfWheel = 0;
    float _widthOfSegment = 0;
    int _currentSegment = 0;
    float _rPos = 0;
    float _lPos = 0;
    // Asked to sweep before the bar had a width: starts once it has one.
    bool _isRollPending = false;
    Utils::Events::InvokableEvent<float> _onChangeSegment;
};

}  // namespace UI::Kit::Wheel
