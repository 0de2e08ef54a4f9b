#pragma once
// Text as a quad in the object's xy plane (readable from a camera looking down +z). The text is
// rasterised at fontSize pixels when it changes; each pixel is characterSize / 10 world units, so
// fontSize sets both sharpness and size. The anchor says which point of the text block sits at the
// object's origin; alignment places lines within the block. Colour emoji keep their own colours and
// take only the alpha of the text colour.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Font.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class TextMesh : public Renderer {
public:
    TextMesh();

    const std::string& GetText() const { return text_; }
    void SetText(std::string t);
    // 0 picks 32.
    int GetFontSize() const { return fontSize_; }
    void SetFontSize(int px);
    float GetCharacterSize() const { return characterSize_; }
    void SetCharacterSize(float s);
    TextAnchor GetAnchor() const { return anchor_; }
    void SetAnchor(TextAnchor a);
    TextAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TextAlignment a);
    float GetLineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    Color GetColor() const { return color_; }
    void SetColor(Color c);
    // nullptr: Font::Default().
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> f);

    // World-unit size of the text block (rasterises now if needed).
    Vector2 GetRenderedSize();
    // The rasterised glyphs (nullptr when empty) and emoji (nullptr when there are none).
    const std::shared_ptr<Texture2D>& GetTexture();
    const std::shared_ptr<Texture2D>& GetEmojiTexture();

protected:
    const std::shared_ptr<Material>& DefaultMaterial() const override;
    void PrepareFrame() override;
    void CollectDraws(const Camera& camera, std::vector<DrawCall>& out) override;
    Bounds GetLocalBounds() const override;

private:
    void Rebuild();
    void RebuildQuad();

    std::string text_;
    int fontSize_ = 0;
    float characterSize_ = 1.0f;
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    TextAlignment alignment_ = TextAlignment::Left;
    float lineSpacing_ = 1.0f;
    Color color_ = Color::White();
    std::shared_ptr<Font> font_;
    std::shared_ptr<Texture2D> texture_;
    std::shared_ptr<Texture2D> emoji_;
    Mesh mesh_;
    Mesh emojiMesh_;
    MaterialPropertyBlock block_;
    MaterialPropertyBlock emojiBlock_;
    Bounds bounds_;
    bool rasterDirty_ = true;
    bool quadDirty_ = true;
};

}  // namespace engine
