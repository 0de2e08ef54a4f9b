/*
 * Drives a cursor back and forth over a bar and reports the multiplier of the segment it enters.
 * The sweep is a chain of tweens in which the end of one leg starts the opposite one, until
 * StopRoll kills the current handle. Separately, Update compares the cursor's position with the
 * last segment each frame, so reporting depends on where the cursor is and not on the tween. Both
 * wait for ReadWidth, since a bar may have no width before layout.
 */
#include "ui/kit/wheel/WheelOfFortune.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UI::Kit::Wheel {

void WheelOfFortune::Setup(engine::Image* cursor, std::vector<engine::Transform*> numbers,
                           engine::AnimationCurve animation, float animationTime) {
    _cursor = cursor;
    _numbers.clear();
    for (engine::Transform* number : numbers) _numbers.emplace_back(number);
    _animation = std::move(animation);
    _animationTime = animationTime;
}

int WheelOfFortune::SegmentAt(float widthOfWheel, float cursorX) {
    if (!(widthOfWheel > 0)) return 0;
    const float widthOfSegment = widthOfWheel / SEGMENTS_COUNT;
    // On a bar 700 wide, x = -50 gives (350 - 50) / 100 = 3. The clamp is done on the float,
    // before the cast, because converting a float too large for int is undefined.
    const float segment = std::trunc((widthOfWheel * 0.5f + cursorX) / widthOfSegment);
    return static_cast<int>(std::clamp(segment, 0.0f, static_cast<float>(SEGMENTS_COUNT - 1)));
}

// Returns true once a positive width is known, and keeps that width with the values derived from
// it. Until then each call tries again.
bool WheelOfFortune::ReadWidth() {
    if (_widthOfWheel > 0) return true;
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return false;
    _widthOfWheel = rect->GetRect().width;
    if (!(_widthOfWheel > 0)) {
        _widthOfWheel = 0;
        return false;
    }
    _widthOfSegment = _widthOfWheel / SEGMENTS_COUNT;
    // The sweep stops short of the bar's ends: a width of 700 gives 350 x 0.9 = 315 to either
    // side.
    _rPos = _widthOfWheel * 0.5f * INDENT;
    _lPos = -_rPos;
    return true;
}

void WheelOfFortune::Start() {
    _wheelImage = GetComponent<engine::Image>();
    StartRoll();
}

void WheelOfFortune::StartRoll() {
    // A second sweep alongside the first could never be stopped: StopRoll only knows the latest.
    StopRoll();
    if (!ReadWidth()) {
        _isRollPending = true;
        return;
    }
    AnimateCursor(true);
}

float WheelOfFortune::CoefficientUnderCursor() const {
    const auto* rect = GetComponent<engine::RectTransform>();
    const float width = rect ? rect->GetRect().width : 0;
    const engine::Image* cursor = _cursor.Get();
    // Reads the live width and position instead of the cached ones, so the answer does not depend
    // on Update having run.
    const int segment = cursor && width > 0 ? SegmentAt(width, cursor->GetTransform()->GetLocalPosition().x)
                                            : SEGMENTS_COUNT / 2;
    return SEGMENTS_DATA[static_cast<std::size_t>(segment)];
}

void WheelOfFortune::StopRoll() {
    // A sweep still waiting for a width is cancelled too; otherwise Update would start it after
    // the stop.
    _isRollPending = false;
    if (_tween.IsActive()) _tween.Kill();
    _tween = {};
}

void WheelOfFortune::AnimateCursor(bool isRDirectionMove) {
    engine::Image* cursor = _cursor.Get();
    if (!cursor) return;
    // The callback holds a reference it can test, not a bare this, because the tween may finish
    // after the component is gone.
    engine::Ref<WheelOfFortune> self(this);
    _tween = engine::Tweens::LocalMoveX(cursor->GetTransform(), isRDirectionMove ? _rPos : _lPos, _animationTime);
    _tween.SetEase(_animation).OnComplete([self, isRDirectionMove] {
        if (WheelOfFortune* wheel = self.Get()) wheel->AnimateCursor(!isRDirectionMove);
    });
}

void WheelOfFortune::Update() {
    if (!ReadWidth()) return;
    if (_isRollPending) {
        _isRollPending = false;
        AnimateCursor(true);
    }
    engine::Image* cursor = _cursor.Get();
    if (!cursor) return;
    const int segment = SegmentAt(_widthOfWheel, cursor->GetTransform()->GetLocalPosition().x);
    if (segment == _currentSegment) return;
    // Listeners run before _currentSegment changes, so CurrentSegment() still gives the previous
    // segment inside them. Since it starts at 0, a centred cursor reports segment 3 on the first
    // pass.
    _onChangeSegment.Invoke(SEGMENTS_DATA[static_cast<std::size_t>(segment)]);
    AnimateNumber(segment, _currentSegment);
    _currentSegment = segment;
}

void WheelOfFortune::AnimateNumber(int segment, int lastSegment) {
    auto pop = [this](int index, float scale) {
        // There may be fewer labels than segments; a missing one is skipped while the report still
        // goes out.
        if (index < 0 || index >= static_cast<int>(_numbers.size())) return;
        engine::Transform* label = _numbers[static_cast<std::size_t>(index)].Get();
        if (!label) return;
        // A label passed twice in a row would otherwise grow and shrink at once.
        engine::Tweens::Kill(label);
        engine::Tweens::Scale(label, scale, 0.2f);
    };
    pop(segment, 1.4f);
    pop(lastSegment, 1.0f);
}

}  // namespace UI::Kit::Wheel
