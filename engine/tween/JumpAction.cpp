/*
 * Moves a position along a straight line and adds a repeating parabola on the up axis. Start fixes
 * both ends, and Update works from those and its arguments alone, so progress may jump or run
 * backwards.
 */
#include "engine/tween/JumpAction.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace engine {

JumpAction::JumpAction(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                       float power, int jumps)
    : get_(std::move(getter)), set_(std::move(setter)), arg_(end), power_(power), jumps_(jumps) {
    if (jumps_ < 1) {
        Log::Warning("{} jumps is invalid; using 1", jumps);
        jumps_ = 1;
    }
}

void JumpAction::Start() {
    start_ = get_();
    end_ = relative_ ? start_ + arg_ : arg_;
}

void JumpAction::Update(float t, int loops, bool) {
    Vector3 line = start_ + (end_ - start_) * (t + static_cast<float>(loops));
    float hops = Mathf::Clamp01(t) * static_cast<float>(jumps_);
    float f = hops - std::floor(hops);
    if (t >= 1.0f) f = 0;
    // With 3 jumps at t = 0.5, hops is 1.5 and f is 0.5: the top of the second hop, where 4 * f *
    // (1 - f) is 1 and the lift equals power_.
    set_(line + Vector3::Up() * (power_ * 4.0f * f * (1.0f - f)));
}

bool JumpAction::SetRelative(bool relative) {
    relative_ = relative;
    return true;
}

void JumpAction::Release() {
    get_ = nullptr;
    set_ = nullptr;
}

}  // namespace engine
