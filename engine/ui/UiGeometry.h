#pragma once
// The triangles a graphic draws, in its rect's local space, grouped by texture. Colours here multiply
// the graphic's colour when the canvas batches them; an alpha-only vertex (a colour emoji) takes just
// the graphic's alpha and keeps its own colours.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::White();
    bool alphaOnly = false;
};

class UiGeometry {
public:
    struct Segment {
        std::shared_ptr<Texture> texture;
        std::vector<UiVertex> vertices;
        std::vector<int> indices;  // into this segment's vertices
    };

    void Clear() { segments_.clear(); }
    bool IsEmpty() const;
    // The segment drawing with that texture, made when there is none yet.
    Segment& For(const std::shared_ptr<Texture>& texture);
    const std::vector<Segment>& Segments() const { return segments_; }

    // Corners and uvs lower-left, upper-left, upper-right, lower-right.
    static void AddQuad(Segment& s, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                        Color color = Color::White(), bool alphaOnly = false);
    // A convex polygon as a fan from its first vertex.
    static void AddFan(Segment& s, const std::vector<UiVertex>& polygon);

private:
    std::vector<Segment> segments_;
};

}  // namespace engine
