#pragma once
// Turns a canvas's graphics into a draw list: in drawing order, consecutive graphics that share a
// texture, a material and a clip rect go into one batch, so a list of rows with text and icons from the
// same glyph atlas draws in a few calls. Vertices are in canvas space; fully transparent graphics and
// hidden mask graphics add nothing.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

class Canvas;

struct UiBatch {
    std::shared_ptr<Texture> texture;
    const Material* material = nullptr;
    int clip = -1;  // index into Clips(); -1: not clipped
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;  // indices are relative to firstVertex
};

class CanvasBatcher {
public:
    void Build(Canvas& canvas);

    const std::vector<UiBatch>& Batches() const { return batches_; }
    const std::vector<Vector3>& Positions() const { return positions_; }
    const std::vector<Vector2>& UVs() const { return uvs_; }
    const std::vector<Color>& Colors() const { return colors_; }
    const std::vector<int>& Indices() const { return indices_; }
    const std::vector<Rect>& Clips() const { return clips_; }
    // Graphics visited in the last build, drawn or not.
    int ElementCount() const { return elements_; }

private:
    friend class BatchVisitor;
    std::vector<UiBatch> batches_;
    std::vector<Vector3> positions_;
    std::vector<Vector2> uvs_;
    std::vector<Color> colors_;
    std::vector<int> indices_;
    std::vector<Rect> clips_;
    int elements_ = 0;
};

}  // namespace engine
