/*
 * Collects vertices and indices into one segment per texture. A caller gets a segment from For and
 * appends shapes to it; both shape helpers offset their indices by the vertices already present,
 * so shapes can follow one another.
 */
#include "engine/ui/UiGeometry.h"

namespace engine {

// Vertices without indices draw nothing and count as empty.
bool UiGeometry::IsEmpty() const {
    for (const auto& s : segments_)
        if (!s.indices.empty()) return false;
    return true;
}

// A null texture gets a segment too. Adding a segment may move the others, so don't keep the
// reference across another call.
UiGeometry::Segment& UiGeometry::For(const std::shared_ptr<Texture>& texture) {
    for (auto& s : segments_)
        if (s.texture == texture) return s;
    segments_.push_back({texture, {}, {}});
    return segments_.back();
}

void UiGeometry::AddQuad(Segment& s, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color color,
                         bool alphaOnly) {
    const int base = static_cast<int>(s.vertices.size());
    s.vertices.push_back({{min.x, min.y}, {uvMin.x, uvMin.y}, color, alphaOnly});
    s.vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, color, alphaOnly});
    s.vertices.push_back({{max.x, max.y}, {uvMax.x, uvMax.y}, color, alphaOnly});
    s.vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, color, alphaOnly});
    // Clockwise as seen from the front, like every engine mesh (UI draws without culling anyway).
    for (int i : {0, 1, 2, 0, 2, 3}) s.indices.push_back(base + i);
}

void UiGeometry::AddFan(Segment& s, const std::vector<UiVertex>& polygon) {
    if (polygon.size() < 3) return;
    const int base = static_cast<int>(s.vertices.size());
    s.vertices.insert(s.vertices.end(), polygon.begin(), polygon.end());
    // Five corners give three triangles: 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
        s.indices.push_back(base);
        s.indices.push_back(base + i);
        s.indices.push_back(base + i + 1);
    }
}

}  // namespace engine
