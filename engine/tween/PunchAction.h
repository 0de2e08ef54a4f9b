#pragma once
// A punch: the value swings towards start + punch and back, `vibrato` swings in all, each smaller than
// the last, and ends exactly at the start. Elasticity 1 swings as far past the start as towards the
// punch; 0 only comes back to the start.
#include <functional>

#include "engine/core/Vector3.h"
#include "engine/tween/TweenAction.h"

namespace engine {

class PunchAction final : public TweenAction {
public:
    PunchAction(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                int vibrato, float elasticity);

    void Start() override;
    void Update(float t, int loops, bool play) override;
    bool SupportsIncremental() const override { return false; }
    void Release() override;

    // The offset from the start at progress t in [0, 1].
    static Vector3 Offset(Vector3 punch, int vibrato, float elasticity, float t);

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
    Vector3 start_;
};

}  // namespace engine
