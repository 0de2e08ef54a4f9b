/*
 * Builds ribbon geometry by placing two vertices at each point, half a width to either side, along
 * a direction perpendicular to both the line and the view. Neighbouring pairs are joined by two
 * triangles. Fewer than two points leave the mesh cleared.
 */
#include "engine/render/LineStrip.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void LineStrip::Build(const std::vector<Vector3>& pts, const std::vector<float>& widths,
                      const std::vector<Color>& colors, const Camera& camera, Mesh& out) {
    const size_t n = pts.size();
    if (n < 2) {
        out.Clear();
        return;
    }
    const Vector3 eye = camera.GetTransform()->GetPosition();
    const Vector3 forward = camera.GetTransform()->Forward();
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<Color> c;
    std::vector<int> tris;
    v.reserve(n * 2);
    uv.reserve(n * 2);
    c.reserve(n * 2);
    tris.reserve((n - 1) * 6);
    Vector3 lastSide = Vector3::Right();
    for (size_t i = 0; i < n; ++i) {
        // Inner points use the direction from the previous to the next neighbour, which smooths
        // corners; the ends use their single segment.
        const Vector3 tangent = (pts[i + 1 < n ? i + 1 : i] - pts[i > 0 ? i - 1 : i]).Normalized();
        const Vector3 toViewer = camera.IsOrthographic() ? -forward : (eye - pts[i]).Normalized();
        Vector3 side = Vector3::Cross(tangent, toViewer).Normalized();
        // A zero side also arises when both neighbours coincide; reusing the last one keeps the
        // ribbon from collapsing to no width.
        if (side == Vector3::Zero()) side = lastSide;  // looking straight along the line
        lastSide = side;
        const Vector3 half = side * (widths[i] * 0.5f);
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        v.push_back(pts[i] - half);
        v.push_back(pts[i] + half);
        uv.push_back({t, 0});
        uv.push_back({t, 1});
        c.push_back(colors[i]);
        c.push_back(colors[i]);
        if (i + 1 < n) {
            const int a = static_cast<int>(i * 2);
            // Point i owns vertices 2i and 2i + 1, so the first segment gives triangles 0, 1, 3
            // and 0, 3, 2.
            tris.insert(tris.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    out.Clear();
    // Vertices go in before triangles because SetTriangles checks each index against the vertex
    // count.
    out.SetVertices(std::move(v));
    out.SetUV(std::move(uv));
    out.SetColors(std::move(c));
    out.SetTriangles(std::move(tris));
}

Bounds LineStrip::BoundsOf(const std::vector<Vector3>& pts, float maxWidth) {
    if (pts.empty()) return {};
    Vector3 lo = pts[0], hi = pts[0];
    for (const auto& p : pts) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    b.Expand(maxWidth);
    return b;
}

}  // namespace engine
