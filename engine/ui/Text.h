#pragma once
// A label: UTF-8 text in a TrueType font (DejaVu Sans unless set), colour emoji included, laid out in
// the rect. Lines break at '\n' and, when wrapping, at spaces (or inside a word too long for a line);
// lines that do not fit the rect's height are dropped when truncating. Alignment places the block
// vertically and each line horizontally. Glyphs are rasterised at the font size times the canvas
// scale factor and drawn on whole pixels, so text stays sharp at any scale. The preferred size (for
// layout groups and content size fitters) is the unwrapped width and the height at the rect's width.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // nullptr: the default font.
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    // In canvas units; at least 1.
    int GetFontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor GetAlignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    HorizontalWrapMode GetHorizontalOverflow() const { return horizontal_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode GetVerticalOverflow() const { return vertical_; }
    void SetVerticalOverflow(VerticalWrapMode m);
    float GetLineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);

    // The laid-out lines as of the last draw or measurement (for tests and tools).
    int LineCount() const { return lastLineCount_; }
    // Width and height the text needs, in canvas units; maxWidth < 0 means no wrapping.
    Vector2 Measure(float maxWidth) const;

    float GetMinWidth() const override { return 0; }
    float GetPreferredWidth() const override;
    float GetMinHeight() const override { return 0; }
    float GetPreferredHeight() const override;

    bool SnapsToPixels() const override { return true; }

protected:
    void PopulateMesh(UiGeometry& out, const Rect& rect, float pixelScale) override;
    bool DependsOnPixelScale() const override { return true; }

private:
    struct Line {
        size_t begin = 0, end = 0;  // into the code points
        int width = 0;              // pixels
    };
    // Lines of the text at this pixel size, wrapped to maxWidth pixels (< 0: no wrapping).
    std::vector<Line> Break(int pixelSize, float maxWidth) const;
    float CanvasScale() const;
    int PixelSize(float scale) const;
    void Changed();

    std::string text_;
    std::vector<char32_t> codepoints_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 28;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1;
    mutable int lastLineCount_ = 0;
    // Layout asks for measurements several times per pass: one slot unwrapped, one wrapped.
    struct Measured {
        float width = -2, scale = 0;
        Vector2 size;
    };
    mutable Measured measured_[2];
};

}  // namespace engine
