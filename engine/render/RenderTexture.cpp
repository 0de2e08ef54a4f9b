/*
 * Settles the depth precision at construction and reads colour back through Graphics.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Graphics.h"

namespace engine {

// Depth bits snap to a supported value: -1 becomes 0, 8 becomes 16 and 32 becomes 24.
RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height),
      depthBits_(depthBits <= 0    ? 0
                 : depthBits <= 16 ? 16
                                   : 24) {}

std::shared_ptr<Texture2D> RenderTexture::ReadPixels() const {
    // Without a Graphics the caller still gets a texture of the right size, not null.
    if (Graphics* g = Graphics::Find()) return g->ReadPixels(this);
    return std::make_shared<Texture2D>(Width(), Height());
}

}  // namespace engine
