/*
 * Slides an item along its local y: Drop and Rise both hand their target to MoveTo, which waits
 * out the delay and then runs the tween.
 */
#include "ui/kit/buttons/DropdownItem.h"

#include "engine/async/Delay.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace UI::Kit::Buttons {

void DropdownItem::Setup(float startPos, float endPoint, float duration, int delayMs) {
    _startPos = startPos;
    _endPoint = endPoint;
    _duration = duration;
    _delay = delayMs;
}

engine::Task<> DropdownItem::Drop() {
    return MoveTo(_endPoint);
}

engine::Task<> DropdownItem::Rise() {
    return MoveTo(_startPos);
}

engine::Task<> DropdownItem::MoveTo(float y) {
    const int move = ++_moves;
    // The counter stops moves still in their delay; one already tweening is stopped here, before
    // the new delay starts.
    engine::Tweens::Kill(GetTransform());
    // The item may be destroyed during the delay, so the code after it goes through this
    // reference, not through this.
    engine::Ref<DropdownItem> self(this);
    if (_delay > 0) co_await engine::DelayMs(_delay);
    DropdownItem* item = self.Get();
    if (!item || item->_moves != move) co_return;  // a later move took over during the delay
    co_await engine::Tweens::LocalMoveY(item->GetTransform(), y, item->_duration).AwaitCompletion();
}

}  // namespace UI::Kit::Buttons
