#pragma once
// Jumps to an end position: the straight line from start to end, plus `jumps` parabolic hops of height
// `power` along the world up axis (the top of each hop is half-way through it).
#include <functional>

#include "engine/core/Vector3.h"
#include "engine/tween/TweenAction.h"

namespace engine {

class JumpAction final : public TweenAction {
public:
    JumpAction(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float power,
               int jumps);

    void Start() override;
    void Update(float t, int loops, bool play) override;
    bool SetRelative(bool relative) override;
    void Release() override;

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    Vector3 arg_;
    float power_;
    int jumps_;
    bool relative_ = false;
    Vector3 start_, end_;
};

}  // namespace engine
