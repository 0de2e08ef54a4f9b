/*
 * Lays out a string as lines of glyphs and emits a quad for each visible one. SetText decodes the
 * UTF-8 once; Break then splits the code points into lines of whole-pixel widths, for Measure,
 * which answers layout queries, as well as for PopulateMesh, which draws. Both convert canvas
 * units to pixels by the scale, work in pixels and divide back at the end. Measurements are cached
 * until Changed clears them, so any setter that affects layout has to call it.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<char32_t> DecodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The high bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes. A
        // continuation byte in first place matches nothing and gives 0.
        const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // Also catches a sequence cut off by the end of the string. Only one byte is skipped, so
        // decoding picks up again at the next valid start.
        if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
            out.push_back(0xFFFD);  // a broken byte shows as the replacement character
            ++i;
            continue;
        }
        // The mask strips the length bits, 0x1F for two bytes. For 0xC3 0xA9 that leaves 3, and (3
        // << 6) | 0x29 = 0xE9.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
        i += static_cast<size_t>(len);
        // Presentation selectors and carriage returns draw nothing; the font choice already decides.
        if (cp == 0xFE0F || cp == 0xFE0E || cp == '\r') continue;
        out.push_back(cp);
    }
    return out;
}

// Column and Row rely on the anchors being numbered row by row, three to a row: value 5 is column
// 2, row 1.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

}  // namespace

void Text::Changed() {
    // A fresh slot has scale 0, which matches no positive canvas scale, so the next Measure
    // computes anew.
    measured_[0] = measured_[1] = Measured{};
    SetVerticesDirty();
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    codepoints_ = DecodeUtf8(text_);
    Changed();
}
void Text::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    Changed();
}
void Text::SetFontSize(int size) {
    // Clamped before the comparison, so asking for 0 when the size is already 1 changes nothing.
    size = std::max(1, size);
    if (size == fontSize_) return;
    fontSize_ = size;
    Changed();
}
void Text::SetAlignment(TextAnchor a) {
    alignment_ = a;
    Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    horizontal_ = m;
    Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
    vertical_ = m;
    Changed();
}
void Text::SetLineSpacing(float s) {
    lineSpacing_ = s;
    Changed();
}

float Text::CanvasScale() const {
    const Canvas* c = GetCanvas();
    return c ? c->GetScaleFactor() : 1.0f;
}

int Text::PixelSize(float scale) const {
    // Size 28 at scale 1.5 gives 42 pixels; the limits hold for extreme scales too.
    return std::clamp(static_cast<int>(std::lround(fontSize_ * scale)), 1, 512);
}

// Widths add up rounded advances and kerning just as PopulateMesh moves its pen, so measured and
// drawn lines agree. The result is empty when there is no atlas.
std::vector<Text::Line> Text::Break(int px, float maxWidth) const {
    std::vector<Line> lines;
    GlyphAtlas* atlas = GlyphAtlas::For(font_);
    if (!atlas) return lines;
    const auto& cps = codepoints_;
    const bool wrap = maxWidth >= 0;
    size_t start = 0;
    // The <= lets a final '\n' produce an empty last line: "a\n" gives two lines.
    while (start <= cps.size()) {
        size_t end = start;
        while (end < cps.size() && cps[end] != '\n') ++end;
        // Greedy within the paragraph [start, end).
        size_t lineStart = start;
        // Each pass emits one line. Take "aa bb" with letters 10 wide, a space 5 and a limit of
        // 40: the second b would reach 45, so the line ends at the space with width 20 and "bb"
        // starts the next.
        while (true) {
            int width = 0, widthAtBreak = 0;
            size_t breakAt = SIZE_MAX;  // a space the line may end before
            size_t i = lineStart;
            char32_t prev = 0;
            for (; i < end; ++i) {
                const char32_t c = cps[i];
                const int step = (prev ? atlas->Kerning(prev, c, px) : 0) +
                                 static_cast<int>(std::lround(atlas->GetGlyph(c, px).advance));
                if (c == ' ') {
                    breakAt = i;
                    // Taken before the space is added, so it is the width of what stands left of
                    // it.
                    widthAtBreak = width;
                }
                // Spaces may run past the limit, since they are trimmed or skipped at a break.
                // Requiring i > lineStart puts at least one glyph on each line, so the loop
                // advances even when the limit is narrower than a glyph.
                if (wrap && c != ' ' && i > lineStart && width + step > maxWidth) break;
                width += step;
                prev = c;
            }
            if (i >= end) {
                // Trailing spaces take no room at the end of a line.
                size_t e = end;
                int w = width;
                while (e > lineStart && cps[e - 1] == ' ') {
                    --e;
                    w -= static_cast<int>(std::lround(atlas->GetGlyph(' ', px).advance));
                }
                lines.push_back({lineStart, e, std::max(0, w)});
                break;
            }
            if (breakAt != SIZE_MAX && breakAt > lineStart) {
                size_t e = breakAt;
                int w = widthAtBreak;
                // breakAt is the last space of a run, so the earlier ones are trimmed here.
                while (e > lineStart && cps[e - 1] == ' ') {
                    --e;
                    w -= static_cast<int>(std::lround(atlas->GetGlyph(' ', px).advance));
                }
                lines.push_back({lineStart, e, std::max(0, w)});
                lineStart = breakAt + 1;
            } else {
                lines.push_back({lineStart, i, width});  // a word longer than the line breaks inside
                lineStart = i;
            }
            while (lineStart < end && cps[lineStart] == ' ') ++lineStart;
            if (lineStart >= end) break;
        }
        // Steps over the '\n', or past the end of the text to finish the loop.
        start = end + 1;
    }
    return lines;
}

Vector2 Text::Measure(float maxWidth) const {
    const float scale = CanvasScale();
    Measured& slot = measured_[maxWidth >= 0 ? 1 : 0];
    // Keyed by scale as well, because rounding to whole pixels makes the size depend on it.
    if (slot.width == maxWidth && slot.scale == scale) return slot.size;
    GlyphAtlas* atlas = GlyphAtlas::For(font_);
    Vector2 size;
    // Empty text measures zero, although Break would return one empty line for it.
    if (atlas && !codepoints_.empty()) {
        const int px = PixelSize(scale);
        const auto lines = Break(px, maxWidth >= 0 ? maxWidth * scale : -1.0f);
        const auto m = atlas->GetMetrics(px);
        // At least one pixel, so a zero or negative spacing cannot stack lines on one spot or
        // reverse their order.
        const int step = std::max(1, static_cast<int>(std::lround(m.lineSkip * lineSpacing_)));
        int width = 0;
        for (const auto& l : lines) width = std::max(width, l.width);
        // The last line adds its full glyph height rather than a step: 3 lines with step 33,
        // ascent 26 and descent -7 need 66 + 33 = 99.
        const int height =
            lines.empty() ? 0 : static_cast<int>(lines.size() - 1) * step + (m.ascent - m.descent);
        size = {static_cast<float>(width) / scale, static_cast<float>(height) / scale};
    }
    slot = {maxWidth, scale, size};
    return size;
}

float Text::GetPreferredWidth() const {
    return Measure(-1).x;
}

float Text::GetPreferredHeight() const {
    const RectTransform* rt = GetRectTransform();
    // When wrapping, the height follows from the rect's current width, so the width has to be
    // settled before this is asked.
    const float width = horizontal_ == HorizontalWrapMode::Wrap && rt ? rt->GetSize().x : -1.0f;
    return Measure(width).y;
}

void Text::PopulateMesh(UiGeometry& out, const Rect& rect, float scale) {
    // Reset first, so the early returns below report no lines.
    lastLineCount_ = 0;
    if (codepoints_.empty() || scale <= 0) return;
    GlyphAtlas* atlas = GlyphAtlas::For(font_);
    if (!atlas) return;
    const int px = PixelSize(scale);
    const auto m = atlas->GetMetrics(px);
    const float left = rect.XMin() * scale, right = rect.XMax() * scale;
    const float bottom = rect.YMin() * scale, top = rect.YMax() * scale;
    auto lines = Break(px, horizontal_ == HorizontalWrapMode::Wrap ? right - left : -1.0f);
    const int step = std::max(1, static_cast<int>(std::lround(m.lineSkip * lineSpacing_)));
    const int lineHeight = m.ascent - m.descent;
    if (vertical_ == VerticalWrapMode::Truncate) {
        // A line shows only when it fits whole (a pixel of slack for rounding).
        const float room = top - bottom + 1;
        size_t fit = 0;
        // With step 30, line height 33 and a rect 100 high, the room is 101: three lines need 93
        // and fit, a fourth would need 123.
        while (fit < lines.size() && static_cast<float>(static_cast<int>(fit) * step + lineHeight) <= room)
            ++fit;
        lines.resize(fit);
    }
    lastLineCount_ = static_cast<int>(lines.size());
    if (lines.empty()) return;
    const float block = static_cast<float>((static_cast<int>(lines.size()) - 1) * step + lineHeight);
    const int row = Row(alignment_), column = Column(alignment_);
    // Y grows upwards. A block 40 high in a rect of 0..100 starts at 100 for the top row, 70 for
    // the middle and 40 for the bottom.
    const float blockTop = row == 0 ? top : row == 1 ? (top + bottom) * 0.5f + block * 0.5f : bottom + block;
    const float inv = 1.0f / scale;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        // Rounded for each line, so a fractional rect or a centred block does not put glyphs
        // between pixels.
        const float baseline =
            std::round(blockTop - static_cast<float>(m.ascent) - static_cast<float>(li) * step);
        const float w = static_cast<float>(line.width);
        float pen = std::round(column == 0 ? left : column == 1 ? (left + right - w) * 0.5f : right - w);
        char32_t prev = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            const char32_t c = codepoints_[i];
            if (prev) pen += static_cast<float>(atlas->Kerning(prev, c, px));
            const GlyphAtlas::Glyph& g = atlas->GetGlyph(c, px);
            // A glyph without a page adds no quad but still moves the pen.
            if (g.page >= 0) {
                const Vector2 lo((pen + g.left) * inv, (baseline + g.bottom) * inv);
                const Vector2 hi((pen + g.left + g.width) * inv, (baseline + g.bottom + g.height) * inv);
                UiGeometry::AddQuad(out.For(atlas->Page(g.page)), lo, hi, g.uvMin, g.uvMax, Color::White(),
                                    g.emoji);
            }
            pen += std::round(g.advance);
            prev = c;
        }
    }
}

}  // namespace engine
