#pragma once
// A rectangle of a texture drawn as a quad: its size in world units is rect size / pixels per unit,
// placed so that the pivot (0..1 within the rect, from the bottom-left) sits at the object's origin.
#include <memory>
#include <string>

#include "engine/core/Bounds.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite {
public:
    // A rect outside the texture is clamped to it, with a logged warning. border: left, bottom,
    // right, top in pixels, the parts that nine-slicing keeps unscaled.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          Vector4 border = Vector4::Zero());
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100.0f);

    const std::string& GetName() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::shared_ptr<Texture2D>& GetTexture() const { return texture_; }
    Rect GetRect() const { return rect_; }
    Vector2 GetPivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vector4 GetBorder() const { return border_; }

    // World-unit size and the local box (z extent 0).
    Vector2 Size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    Bounds GetBounds() const;
    // The rect in uv space.
    Rect UVRect() const;

private:
    std::string name_;
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
};

}  // namespace engine
