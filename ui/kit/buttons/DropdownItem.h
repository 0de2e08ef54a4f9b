#pragma once
// One entry of a drop-down list: it slides down to its end point, or back up to its start, after its own
// delay, so different delays stagger the list. A new move stops the one under way where it is.
#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace UI::Kit::Buttons {

class DropdownItem final : public engine::Component {
public:
    void Setup(float startPos, float endPoint, float duration, int delayMs);

    engine::Task<> Drop();
    engine::Task<> Rise();

private:
    engine::Task<> MoveTo(float y);

    float _endPoint = 0;
    float _startPos = 0;
    float _duration = 0.2f;
    int _delay = 0;
    int _moves = 0;
};

}  // namespace UI::Kit::Buttons
