/*
 * Keeps a small mesh in step with a sprite and submits it as one draw call. Setters only raise
 * dirty_, so several changes cost one rebuild at the next PrepareFrame. CollectDraws then hands
 * out pointers to the mesh and property block held here, so it relies on PrepareFrame having run
 * and on this object outliving the draw list.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

SpriteRenderer::SpriteRenderer() : mesh_("Sprite") {
    mesh_.MarkDynamic();
}

Bounds SpriteRenderer::GetLocalBounds() const {
    if (!sprite_) return {};
    if (mode_ == SpriteDrawMode::Simple) return sprite_->GetBounds();
    const Vector2 p = sprite_->GetPivot();
    Bounds b;
    b.SetMinMax(Vector3(-p.x * size_.x, -p.y * size_.y, 0),
                Vector3((1 - p.x) * size_.x, (1 - p.y) * size_.y, 0));
    return b;
}

void SpriteRenderer::PrepareFrame() {
    if (dirty_) Rebuild();
    // Copied afresh on every call, so changes to the renderer's own block arrive without a
    // rebuild. The sprite's texture goes in last and replaces a main texture set there.
    textureBlock_ = GetPropertyBlock();
    if (sprite_) textureBlock_.SetTexture(Material::MainTexId(), sprite_->GetTexture());
}

void SpriteRenderer::Rebuild() {
    dirty_ = false;
    // Cleared before the sprite test, so removing the sprite leaves an empty mesh that
    // CollectDraws skips.
    mesh_.Clear();
    if (!sprite_) return;
    const Bounds b = GetLocalBounds();
    const Rect uv = sprite_->UVRect();
    // Nine-slice lines in local units and uv; Simple mode collapses to the outer ones.
    float xs[4] = {b.Min().x, b.Min().x, b.Max().x, b.Max().x};
    float ys[4] = {b.Min().y, b.Min().y, b.Max().y, b.Max().y};
    float us[4] = {uv.XMin(), uv.XMin(), uv.XMax(), uv.XMax()};
    float vs[4] = {uv.YMin(), uv.YMin(), uv.YMax(), uv.YMax()};
    if (mode_ == SpriteDrawMode::Sliced) {
        const Vector4 border = sprite_->GetBorder();
        const float ppu = sprite_->PixelsPerUnit();
        const float tw = static_cast<float>(sprite_->GetTexture()->Width());
        const float th = static_cast<float>(sprite_->GetTexture()->Height());
        const float width = b.Size().x, height = b.Size().y;
        // Borders are converted from pixels to local units: 16 pixels at 100 per unit is 0.16. The
        // cap at half the size makes opposite borders meet, not cross, when the target is smaller
        // than both together.
        const float l = std::min(border.x / ppu, width * 0.5f), r = std::min(border.z / ppu, width * 0.5f);
        const float bo = std::min(border.y / ppu, height * 0.5f), t = std::min(border.w / ppu, height * 0.5f);
        xs[1] = xs[0] + l;
        xs[2] = xs[3] - r;
        ys[1] = ys[0] + bo;
        ys[2] = ys[3] - t;
        // The uv lines use the full border even when the geometry was capped, so a capped border
        // is squeezed and not cropped.
        us[1] = us[0] + border.x / tw;
        us[2] = us[3] - border.z / tw;
        vs[1] = vs[0] + border.y / th;
        vs[2] = vs[3] - border.w / th;
    }
    // The pivot lies at local 0, so negating coordinates mirrors the sprite about its pivot while
    // the uvs stay put.
    if (flipX_)
        for (float& x : xs) x = -x;
    if (flipY_)
        for (float& y : ys) y = -y;
    std::vector<Vector3> v;
    std::vector<Vector2> t;
    std::vector<Color> c;
    std::vector<int> tris;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            v.push_back({xs[i], ys[j], 0});
            t.push_back({us[i], vs[j]});
            c.push_back(color_);
        }
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Cells without area are dropped. In Simple mode the outer lines coincide in pairs, so
            // only the centre cell (i = 1, j = 1) remains, with corners 5, 9, 10 and 6.
            if (xs[i] == xs[i + 1] || ys[j] == ys[j + 1]) continue;
            const int bl = j * 4 + i, tl = bl + 4, tr = bl + 5, br = bl + 1;
            tris.insert(tris.end(), {bl, tl, tr, bl, tr, br});
        }
    mesh_.SetVertices(std::move(v));
    mesh_.SetUV(std::move(t));
    mesh_.SetColors(std::move(c));
    mesh_.SetTriangles(std::move(tris));
}

void SpriteRenderer::CollectDraws(const Camera&, std::vector<DrawCall>& out) {
    if (!sprite_ || mesh_.VertexCount() == 0) return;
    DrawCall d;
    d.mesh = &mesh_;
    d.material = MaterialFor(0);
    d.overrides = &textureBlock_;
    d.objectToWorld = GetTransform()->LocalToWorldMatrix();
    out.push_back(d);
}

const std::shared_ptr<Material>& SpriteRenderer::DefaultMaterial() const {
    return Material::Default("Sprite");
}

}  // namespace engine
