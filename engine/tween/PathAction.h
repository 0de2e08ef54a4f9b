#pragma once
// Moves along waypoints from the current position at constant speed. Curved segments are measured by
// `resolution` straight pieces each; the points reached are exact curve points.
#include <functional>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/tween/PathType.h"
#include "engine/tween/TweenAction.h"

namespace engine {

class PathAction final : public TweenAction {
public:
    PathAction(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
               std::vector<Vector3> waypoints, PathType type, int resolution);

    void Start() override;
    void Update(float t, int loops, bool play) override;
    bool SetRelative(bool relative) override;
    bool SupportsIncremental() const override { return false; }
    void Release() override;

    // The point at parameter s in [0, 1] of segment `index`, before arc-length spacing.
    Vector3 PointOn(int index, float s) const;

private:
    struct Sample {
        float length;  // from the path's start
        int segment;
        float s;
    };

    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    bool relative_ = false;
    std::vector<Vector3> points_;  // start, then the waypoints (offset when relative)
    std::vector<Sample> samples_;
};

}  // namespace engine
