#pragma once
// A colour (RGBA8) plus depth image that cameras draw into and materials sample. The GPU images are
// made at first use; under the null backend it has a size but no contents.
#include <memory>

#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace engine {

class RenderTexture final : public Texture {
public:
    // depthBits 0 (none), 16 or 24.
    RenderTexture(int width, int height, int depthBits = 24);
    bool IsRenderTexture() const override { return true; }

    int DepthBits() const { return depthBits_; }
    // Drops the contents.
    void Resize(int width, int height) { SetSize(width, height); }

    // The colour contents as last drawn, read back through the running App's graphics; transparent
    // black under the null backend or without an App.
    std::shared_ptr<Texture2D> ReadPixels() const;

private:
    int depthBits_;
};

}  // namespace engine
