/*
 * Builds sprites from a texture and a pixel rectangle, then derives their local box and uv
 * rectangle from the stored values on request. Both factories end in the longer Create, which is
 * where input is corrected.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    if (!texture) texture = Texture2D::White();
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    // Both corners are clamped, so a rect wholly outside ends up with zero area. The pivot is kept
    // as given and applies to the clamped rect.
    const Rect clamped = Rect::MinMaxRect(std::clamp(rect.XMin(), 0.0f, w), std::clamp(rect.YMin(), 0.0f, h),
                                          std::clamp(rect.XMax(), 0.0f, w), std::clamp(rect.YMax(), 0.0f, h));
    if (clamped != rect)
        Log::Warning("Sprite: rect clamped to the {}x{} texture", texture->Width(), texture->Height());
    auto s = std::make_shared<Sprite>();
    s->texture_ = std::move(texture);
    s->rect_ = clamped;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    s->border_ = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit) {
    if (!texture) texture = Texture2D::White();
    const Rect r(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return Create(std::move(texture), r, {0.5f, 0.5f}, pixelsPerUnit);
}

Bounds Sprite::GetBounds() const {
    const Vector2 size = Size();
    // A 2x1 unit sprite with pivot (0.5, 0.5) spans (-1, -0.5) to (1, 0.5).
    const Vector2 lo{-pivot_.x * size.x, -pivot_.y * size.y};
    Bounds b;
    b.SetMinMax(Vector3(lo), Vector3(lo + size));
    return b;
}

// A rect with x 32 and width 64 in a texture 128 wide gives u 0.25 and width 0.5.
Rect Sprite::UVRect() const {
    const float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
