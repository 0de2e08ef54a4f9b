#pragma once
// Turns to face a world point; the direction is taken when the tween starts, from where the object is
// then.
#include <functional>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenAction.h"

namespace engine {

class LookAtAction final : public TweenAction {
public:
    LookAtAction(std::function<Vector3()> position, std::function<Quaternion()> getter,
                 std::function<void(Quaternion)> setter, Vector3 point, Vector3 up);

    void Start() override;
    void Update(float t, int loops, bool play) override;
    void Release() override;

private:
    std::function<Vector3()> position_;
    std::function<Quaternion()> get_;
    std::function<void(Quaternion)> set_;
    Vector3 point_, up_;
    Quaternion start_, end_;
};

}  // namespace engine
