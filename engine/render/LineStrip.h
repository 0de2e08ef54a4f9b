#pragma once
// Builds a ribbon through world points that turns its face to the viewer, for lines and trails.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;

class LineStrip {
public:
    // widths and colors have one entry per point. uv runs 0..1 along the strip (x) and across it (y).
    static void Build(const std::vector<Vector3>& points, const std::vector<float>& widths,
                      const std::vector<Color>& colors, const Camera& camera, Mesh& out);
    // The points' box grown by half the widest width.
    static Bounds BoundsOf(const std::vector<Vector3>& points, float maxWidth);
};

}  // namespace engine
