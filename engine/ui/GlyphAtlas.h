#pragma once
// Glyphs of one font rasterised once with SDL_ttf into shared atlas pages, for every size the UI asks
// for; colour emoji come from the system's colour emoji font, scaled to the text's line, into the same
// pages. One atlas texture for all text of a font lets a canvas draw many labels in one batch.
// Text glyphs are white (the vertex colour tints them); emoji keep their colours. Pages are never
// cleared, so geometry built from them stays valid; a full page starts another.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

struct _TTF_Font;

namespace engine {

class GlyphAtlas {
public:
    struct Glyph {
        float advance = 0;
        // The quad in pixels relative to the pen on the baseline, y up.
        int left = 0, bottom = 0, width = 0, height = 0;
        Vector2 uvMin, uvMax;
        int page = -1;  // -1: nothing to draw (a space)
        bool emoji = false;
    };
    struct Metrics {
        int ascent = 0;   // above the baseline
        int descent = 0;  // below it, negative
        int lineSkip = 0;
    };

    static constexpr int kPageSize = 1024;

    // The atlas of a font (nullptr: Font::Default()); nullptr when there is no font at all.
    static GlyphAtlas* For(const std::shared_ptr<Font>& font);

    Metrics GetMetrics(int pixelSize);
    const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
    int Kerning(char32_t previous, char32_t codepoint, int pixelSize);
    const std::shared_ptr<Texture2D>& Page(int index) const { return pages_[static_cast<size_t>(index)]; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    int GlyphCount() const { return static_cast<int>(glyphs_.size()); }

    explicit GlyphAtlas(std::string path);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

private:
    _TTF_Font* At(int pixelSize);
    bool Place(int w, int h, int& page, int& x, int& y);

    std::string path_;
    std::map<int, _TTF_Font*> fonts_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<std::shared_ptr<Texture2D>> pages_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine
