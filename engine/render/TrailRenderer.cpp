/*
 * Turns an object's recent path into a ribbon mesh built for a given camera. LateUpdate drops
 * expired points and records new ones; bounds and drawing both go through PathWithHead, so they
 * cover the same path. The draw call points at the single mesh_ member, which each later build
 * overwrites.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineStrip.h"

namespace engine {

TrailRenderer::TrailRenderer() : mesh_("Trail") {
    mesh_.MarkDynamic();
}

Vector3 TrailRenderer::GetPosition(int i) const {
    if (i < 0 || i >= GetPositionCount()) return {};
    return points_[static_cast<size_t>(i)].position;
}

void TrailRenderer::LateUpdate() {
    const double now = Time::TimeSinceStart();
    // Runs before the emitting check, so a trail that stopped emitting still shrinks away.
    std::erase_if(points_, [&](const Point& p) { return now - p.time > time_; });
    if (!emitting_) return;
    const Vector3 pos = GetTransform()->GetPosition();
    if (points_.empty() || Vector3::Distance(points_.back().position, pos) >= minDistance_)
        points_.push_back({pos, now});
}

std::vector<Vector3> TrailRenderer::PathWithHead() const {
    std::vector<Vector3> pts;
    pts.reserve(points_.size() + 1);
    for (const auto& p : points_) pts.push_back(p.position);
    if (emitting_ && !points_.empty()) {
        const Vector3 head = GetTransform()->GetPosition();
        // The head closes the gap from the last stored point to the object; an equal position
        // would add a zero-length segment.
        if (head != points_.back().position) pts.push_back(head);
    }
    return pts;
}

Bounds TrailRenderer::GetBounds() const {
    return LineStrip::BoundsOf(PathWithHead(), std::max(startWidth_, endWidth_));
}

void TrailRenderer::CollectDraws(const Camera& camera, std::vector<DrawCall>& out) {
    const auto pts = PathWithHead();
    if (pts.size() < 2) return;
    const double now = Time::TimeSinceStart();
    std::vector<float> widths(pts.size());
    std::vector<Color> colors(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        // An index past the stored points is the live head, with age 0. With time_ = 5, a point 2
        // s old has age 0.4 and, at the default widths, width 0.2 - 0.2 * 0.4 = 0.12.
        const double born = i < points_.size() ? points_[i].time : now;
        const float age = time_ > 0 ? std::clamp(static_cast<float>((now - born) / time_), 0.0f, 1.0f) : 0.0f;
        widths[i] = startWidth_ + (endWidth_ - startWidth_) * age;
        colors[i] = Color::LerpUnclamped(startColor_, endColor_, age);
    }
    LineStrip::Build(pts, widths, colors, camera, mesh_);
    DrawCall d;
    d.mesh = &mesh_;
    d.material = MaterialFor(0);
    d.overrides = Overrides();
    out.push_back(d);
}

const std::shared_ptr<Material>& TrailRenderer::DefaultMaterial() const {
    return Material::Default("Sprite");
}

}  // namespace engine
