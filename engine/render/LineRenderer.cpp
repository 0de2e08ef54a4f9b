/*
 * Turns a list of points into one camera-facing ribbon draw. CollectDraws takes the points in
 * world space, blends width and colour along them, has LineStrip write the geometry into mesh_ and
 * queues a draw of that mesh. GetBounds starts from the same world points, so it also follows the
 * space and loop settings.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/LineStrip.h"

namespace engine {

LineRenderer::LineRenderer() : mesh_("Line") {
    mesh_.MarkDynamic();
}

Vector3 LineRenderer::GetPosition(int i) const {
    if (i < 0 || i >= GetPositionCount()) return {};
    return points_[static_cast<size_t>(i)];
}

void LineRenderer::SetPosition(int i, Vector3 p) {
    if (i < 0 || i >= GetPositionCount()) {
        Log::Warning("LineRenderer: position {} is out of range ({} positions)", i, GetPositionCount());
        return;
    }
    points_[static_cast<size_t>(i)] = p;
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> pts = points_;
    if (!worldSpace_) {
        const Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
        for (auto& p : pts) p = m.MultiplyPoint3x4(p);
    }
    // Closing needs at least three points: with two, the extra segment would only retrace the
    // first one.
    if (loop_ && pts.size() > 2) pts.push_back(pts.front());
    return pts;
}

Bounds LineRenderer::GetBounds() const {
    return LineStrip::BoundsOf(WorldPoints(), std::max(startWidth_, endWidth_));
}

void LineRenderer::CollectDraws(const Camera& camera, std::vector<DrawCall>& out) {
    const auto pts = WorldPoints();
    if (pts.size() < 2) return;
    std::vector<float> widths(pts.size());
    std::vector<Color> colors(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pts.size() - 1);
        // The blend goes by point index, not distance: three points get t = 0, 0.5 and 1 however
        // unevenly they are spaced.
        widths[i] = startWidth_ + (endWidth_ - startWidth_) * t;
        colors[i] = Color::LerpUnclamped(startColor_, endColor_, t);
    }
    LineStrip::Build(pts, widths, colors, camera, mesh_);
    DrawCall d;
    // The draw points at mesh_ itself, so the next CollectDraws rebuilds the geometry it refers
    // to.
    d.mesh = &mesh_;
    d.material = MaterialFor(0);
    d.overrides = Overrides();
    out.push_back(d);
}

const std::shared_ptr<Material>& LineRenderer::DefaultMaterial() const {
    return Material::Default("Sprite");
}

}  // namespace engine
