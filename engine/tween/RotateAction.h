#pragma once
// A rotation towards Euler angles. Fast turns the short way (a slerp); FastBeyond360 and relative
// rotations interpolate the angles as numbers, so they can spin whole turns.
#include <functional>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TweenAction.h"

namespace engine {

class RotateAction final : public TweenAction {
public:
    RotateAction(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 eulerEnd,
                 RotateMode mode);

    void Start() override;
    void Update(float t, int loops, bool play) override;
    bool SetRelative(bool relative) override;
    bool ApplyFrom() override;
    void Release() override;

private:
    // Fixes both ends from the target's current rotation; `from` swaps them.
    void Resolve(bool from, const Quaternion& current);

    std::function<Quaternion()> get_;
    std::function<void(Quaternion)> set_;
    Vector3 arg_;
    RotateMode mode_;
    bool relative_ = false;
    bool fromApplied_ = false;
    bool byAngles_ = false;
    Vector3 startEuler_, endEuler_;
    Quaternion startQ_, endQ_;
    Quaternion fromBase_;  // the rotation From() found, which stays the end
};

}  // namespace engine
