#include "engine/render/NullBackend.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

std::shared_ptr<Texture2D> NullBackend::ReadPixels(const RenderTexture* source) {
    return source ? std::make_shared<Texture2D>(source->Width(), source->Height())
                  : std::make_shared<Texture2D>(width_, height_);
}

}  // namespace engine
