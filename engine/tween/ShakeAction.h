#pragma once
// A shake: the value jumps between random offsets around its start, about `vibrato` moves per second,
// each pointing roughly opposite the previous (within `randomness` degrees), shrinking to nothing when
// fading out, and it ends exactly at the start. Axes with zero strength never move. Offsets come from
// the app's seeded random source when the shake starts.
#include <functional>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/tween/TweenAction.h"

namespace engine {

class ShakeAction final : public TweenAction {
public:
    ShakeAction(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut);

    void Start() override;
    void Update(float t, int loops, bool play) override;
    bool SupportsIncremental() const override { return false; }
    void Release() override;

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    float duration_;
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool snapping_;
    bool fadeOut_;
    Vector3 start_;
    std::vector<Vector3> keys_;  // offsets, starting and ending at zero
};

}  // namespace engine
