/*
 * Turns text into a textured quad in two lazy stages: rasterising to textures, then placing the
 * quad. Setters mark the earliest stage they affect, and Rebuild runs whatever is marked, from
 * PrepareFrame or from the getters that need a current result. Glyphs and emoji have separate
 * textures, meshes and property blocks, drawn as up to two calls that point into this object.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"

namespace engine {

TextMesh::TextMesh() : mesh_("Text"), emojiMesh_("TextEmoji") {
    mesh_.MarkDynamic();
    emojiMesh_.MarkDynamic();
}

void TextMesh::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    rasterDirty_ = true;
}
void TextMesh::SetFontSize(int px) {
    if (px == fontSize_) return;
    fontSize_ = px;
    rasterDirty_ = true;
}
// Changes only the scale of the quad; the rasterised pixels are reused.
void TextMesh::SetCharacterSize(float s) {
    characterSize_ = s;
    quadDirty_ = true;
}
void TextMesh::SetAnchor(TextAnchor a) {
    anchor_ = a;
    quadDirty_ = true;
}
void TextMesh::SetAlignment(TextAlignment a) {
    if (a == alignment_) return;
    alignment_ = a;
    rasterDirty_ = true;
}
void TextMesh::SetLineSpacing(float s) {
    lineSpacing_ = s;
    rasterDirty_ = true;
}
// The colour lives in the vertices, so a tint change needs no new raster.
void TextMesh::SetColor(Color c) {
    color_ = c;
    quadDirty_ = true;
}
void TextMesh::SetFont(std::shared_ptr<Font> f) {
    font_ = std::move(f);
    rasterDirty_ = true;
}

void TextMesh::Rebuild() {
    if (rasterDirty_) {
        rasterDirty_ = false;
        // The quad is sized from the texture, so a new raster must also renew the quad.
        quadDirty_ = true;
        // Dropping both textures first means empty text, or having no font, leaves nothing to
        // draw.
        texture_.reset();
        emoji_.reset();
        std::shared_ptr<Font> font = font_ ? font_ : Font::Default();
        if (font && !text_.empty()) {
            auto raster = font->Rasterize(text_, fontSize_ > 0 ? fontSize_ : 32, alignment_, lineSpacing_);
            texture_ = std::move(raster.image);
            emoji_ = std::move(raster.emoji);
        }
    }
    if (quadDirty_) RebuildQuad();
}

void TextMesh::RebuildQuad() {
    quadDirty_ = false;
    // Everything is reset before the early return, so text that became empty keeps no old quad or
    // box.
    mesh_.Clear();
    emojiMesh_.Clear();
    bounds_ = Bounds();
    if (!texture_) return;
    // A texture 200 pixels wide at character size 1 becomes 20 units wide.
    const float unit = characterSize_ * 0.1f;
    const float w = texture_->Width() * unit, h = texture_->Height() * unit;
    // Relies on the order of TextAnchor: three per row, from the top row down. MiddleRight is 5,
    // so 5 % 3 = 2 gives fx = 1 and 5 / 3 = 1 gives fy = 0.5, placing the quad from -w to 0 and
    // centred vertically.
    const int a = static_cast<int>(anchor_);
    const float fx = (a % 3) * 0.5f;         // 0 left, 0.5 centre, 1 right
    const float fy = 1.0f - (a / 3) * 0.5f;  // 1 upper, 0.5 middle, 0 lower
    const float x0 = -fx * w, y0 = -fy * h;
    mesh_.SetVertices({{x0, y0, 0}, {x0, y0 + h, 0}, {x0 + w, y0 + h, 0}, {x0 + w, y0, 0}});
    mesh_.SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh_.SetColors({color_, color_, color_, color_});
    mesh_.SetTriangles({0, 1, 2, 0, 2, 3});
    bounds_ = mesh_.GetBounds();
    if (emoji_) {
        // Emoji reuse the same corners and uvs, so their texture is laid over exactly the same
        // area as the glyphs.
        emojiMesh_ = mesh_;
        const Color fade(1, 1, 1, color_.a);
        emojiMesh_.SetColors({fade, fade, fade, fade});
    }
}

Vector2 TextMesh::GetRenderedSize() {
    Rebuild();
    const Vector3 s = bounds_.Size();
    return {s.x, s.y};
}

const std::shared_ptr<Texture2D>& TextMesh::GetTexture() {
    Rebuild();
    return texture_;
}

const std::shared_ptr<Texture2D>& TextMesh::GetEmojiTexture() {
    Rebuild();
    return emoji_;
}

void TextMesh::PrepareFrame() {
    Rebuild();
    block_ = GetPropertyBlock();
    if (texture_) block_.SetTexture(Material::MainTexId(), texture_);
    // A second copy is needed because the two draws bind different main textures.
    emojiBlock_ = GetPropertyBlock();
    if (emoji_) emojiBlock_.SetTexture(Material::MainTexId(), emoji_);
}

void TextMesh::CollectDraws(const Camera&, std::vector<DrawCall>& out) {
    if (!texture_ || mesh_.VertexCount() == 0) return;
    DrawCall d;
    d.mesh = &mesh_;
    d.material = MaterialFor(0);
    d.overrides = &block_;
    d.objectToWorld = GetTransform()->LocalToWorldMatrix();
    out.push_back(d);
    // Pushed after the glyphs, with the same material and transform; only mesh and overrides
    // differ.
    if (emoji_ && emojiMesh_.VertexCount() > 0) {
        d.mesh = &emojiMesh_;
        d.overrides = &emojiBlock_;
        out.push_back(d);
    }
}

// Gives the box from the last Rebuild; being const, it does not start one.
Bounds TextMesh::GetLocalBounds() const {
    return bounds_;
}

const std::shared_ptr<Material>& TextMesh::DefaultMaterial() const {
    return Material::Default("Text");
}

}  // namespace engine
