#pragma once
// An axis-aligned 2D rectangle from its minimum corner (x, y) and size. UI and screen space are y-up.
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    // Half-open: the min edges are inside, the max edges outside, so tiled rects never share a point.
    // A negative width or height is read as the same rect flipped.
    constexpr bool Contains(Vector2 p) const {
        const float x0 = Mathf::Min(XMin(), XMax()), x1 = Mathf::Max(XMin(), XMax());
        const float y0 = Mathf::Min(YMin(), YMax()), y1 = Mathf::Max(YMin(), YMax());
        return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1;
    }
    // Rects that only touch along an edge do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        const float ax0 = Mathf::Min(XMin(), XMax()), ax1 = Mathf::Max(XMin(), XMax());
        const float ay0 = Mathf::Min(YMin(), YMax()), ay1 = Mathf::Max(YMin(), YMax());
        const float bx0 = Mathf::Min(o.XMin(), o.XMax()), bx1 = Mathf::Max(o.XMin(), o.XMax());
        const float by0 = Mathf::Min(o.YMin(), o.YMax()), by1 = Mathf::Max(o.YMin(), o.YMax());
        return bx1 > ax0 && bx0 < ax1 && by1 > ay0 && by0 < ay1;
    }

    // (0, 0) is the min corner, (1, 1) the max corner; both directions clamp to the rect.
    static constexpr Vector2 NormalizedToPoint(const Rect& r, Vector2 normalized) {
        return {Mathf::Lerp(r.XMin(), r.XMax(), normalized.x), Mathf::Lerp(r.YMin(), r.YMax(), normalized.y)};
    }
    static constexpr Vector2 PointToNormalized(const Rect& r, Vector2 point) {
        return {Mathf::InverseLerp(r.XMin(), r.XMax(), point.x),
                Mathf::InverseLerp(r.YMin(), r.YMax(), point.y)};
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

}  // namespace engine
