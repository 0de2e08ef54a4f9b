#pragma once
// Draws a sprite as a quad in the object's xy plane, facing -z, tinted by its colour. Sliced mode
// stretches the sprite to a size while keeping its border unscaled (nine-slicing).
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) {
        sprite_ = std::move(s);
        dirty_ = true;
    }
    Color GetColor() const { return color_; }
    void SetColor(Color c) {
        color_ = c;
        dirty_ = true;
    }
    bool GetFlipX() const { return flipX_; }
    void SetFlipX(bool f) {
        flipX_ = f;
        dirty_ = true;
    }
    bool GetFlipY() const { return flipY_; }
    void SetFlipY(bool f) {
        flipY_ = f;
        dirty_ = true;
    }
    SpriteDrawMode GetDrawMode() const { return mode_; }
    void SetDrawMode(SpriteDrawMode m) {
        mode_ = m;
        dirty_ = true;
    }
    // World units; used by Sliced mode (Simple uses the sprite's own size).
    Vector2 GetSize() const { return size_; }
    void SetSize(Vector2 s) {
        size_ = s;
        dirty_ = true;
    }

protected:
    const std::shared_ptr<Material>& DefaultMaterial() const override;
    void PrepareFrame() override;
    void CollectDraws(const Camera& camera, std::vector<DrawCall>& out) override;
    Bounds GetLocalBounds() const override;

private:
    void Rebuild();

    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode mode_ = SpriteDrawMode::Simple;
    Vector2 size_{1, 1};
    Mesh mesh_;
    MaterialPropertyBlock textureBlock_;
    bool dirty_ = true;
};

}  // namespace engine
