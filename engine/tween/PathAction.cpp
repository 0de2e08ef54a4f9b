/*
 * Moves a position along a path by distance travelled instead of by curve parameter. Start builds
 * the point list and a table of running lengths from the current position, so it must come before
 * Update and PointOn. Update only reads those tables, so progress may jump or run backwards.
 */
#include "engine/tween/PathAction.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace engine {

PathAction::PathAction(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       std::vector<Vector3> waypoints, PathType type, int resolution)
    : get_(std::move(getter)),
      set_(std::move(setter)),
      waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(resolution) {
    // Seven waypoints leave a remainder of 1, so six are kept and make two segments.
    if (type_ == PathType::CubicBezier && waypoints_.size() % 3 != 0) {
        Log::Warning("a cubic Bezier path takes waypoints in threes; dropping the last {}",
                     waypoints_.size() % 3);
        waypoints_.resize(waypoints_.size() - waypoints_.size() % 3);
    }
    if (waypoints_.empty()) Log::Warning("a path without waypoints stays where it starts");
    if (resolution_ < 1) {
        Log::Warning("path resolution {} is below 1; using 1", resolution);
        resolution_ = 1;
    }
}

// Needs the points built by Start and an index below the segment count. Neighbouring segments
// share a point: cubic segment 1 runs from point 3 to point 6.
Vector3 PathAction::PointOn(int index, float s) const {
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(points_[index], points_[index + 1], s);
    // Segment i runs from point 3i to point 3i+3 with 3i+1 and 3i+2 as its controls.
    const Vector3& p0 = points_[3 * index];
    const Vector3& c1 = points_[3 * index + 1];
    const Vector3& c2 = points_[3 * index + 2];
    const Vector3& p1 = points_[3 * index + 3];
    float u = 1.0f - s;
    return p0 * (u * u * u) + c1 * (3.0f * u * u * s) + c2 * (3.0f * u * s * s) + p1 * (s * s * s);
}

void PathAction::Start() {
    const Vector3 start = get_();
    points_.assign(1, start);
    for (const auto& w : waypoints_) points_.push_back(relative_ ? start + w : w);
    // Six cubic waypoints plus the start make 7 points, and (7 - 1) / 3 gives 2 segments.
    const int segments = type_ == PathType::Linear ? static_cast<int>(points_.size()) - 1
                                                   : static_cast<int>(points_.size() - 1) / 3;
    // One piece measures a straight segment exactly.
    const int steps = type_ == PathType::Linear ? 1 : resolution_;
    // The zero sample gives the first measured piece a left neighbour; without waypoints it stays
    // the only one, which Update checks for.
    samples_.assign(1, {0.0f, 0, 0.0f});
    float length = 0;
    Vector3 prev = start;
    for (int i = 0; i < segments; ++i)
        for (int k = 1; k <= steps; ++k) {
            float s = static_cast<float>(k) / steps;
            Vector3 p = PointOn(i, s);
            length += Vector3::Distance(prev, p);
            samples_.push_back({length, i, s});
            prev = p;
        }
}

void PathAction::Update(float t, int, bool) {
    if (samples_.size() < 2) {
        set_(points_.front());
        return;
    }
    t = Mathf::Clamp01(t);
    const float total = samples_.back().length;
    // A total of 0 means that the measured points coincide, so there is no distance to search by.
    // At t = 1 the stored end point is used as it is, free of rounding.
    if (t >= 1.0f || total <= 0) {
        set_(t >= 1.0f ? points_.back() : points_.front());
        return;
    }
    const float target = t * total;
    // Finds the first sample at or beyond the target. Starting at the second sample keeps it - 1
    // valid even for a target of 0.
    auto it = std::lower_bound(samples_.begin() + 1, samples_.end(), target,
                               [](const Sample& a, float l) { return a.length < l; });
    if (it == samples_.end()) it = samples_.end() - 1;
    const Sample& b = *it;
    const Sample& a = *(it - 1);
    // Between lengths 2 and 4, a target of 3 gives f = 0.5. Equal lengths would divide by zero, so
    // they take the later sample.
    float f = b.length > a.length ? (target - a.length) / (b.length - a.length) : 1.0f;
    // Within one segment blend the curve parameter; across a boundary the piece starts at s = 0.
    float s0 = a.segment == b.segment ? a.s : 0.0f;
    // If a ends segment 0 at s = 1 and b is segment 1 at s = 0.1, f = 0.5 gives s = 0.05 on
    // segment 1; blending from 1 would run backwards.
    set_(PointOn(b.segment, s0 + (b.s - s0) * f));
}

bool PathAction::SetRelative(bool relative) {
    relative_ = relative;
    return true;
}

void PathAction::Release() {
    get_ = nullptr;
    set_ = nullptr;
}

}  // namespace engine
