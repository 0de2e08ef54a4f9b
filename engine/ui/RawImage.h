#pragma once
// A texture (a Texture2D, or a RenderTexture a camera draws into) stretched over the rect, showing the
// part of it that the uv rect selects; moving the uv rect scrolls or animates the picture.
#include <memory>

#include "engine/core/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> t);
    Rect GetUVRect() const { return uv_; }
    void SetUVRect(Rect r);
    // Sizes the rect to the texture's pixels times the uv rect.
    void SetNativeSize();

protected:
    void PopulateMesh(UiGeometry& out, const Rect& rect, float pixelScale) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uv_{0, 0, 1, 1};
};

}  // namespace engine
