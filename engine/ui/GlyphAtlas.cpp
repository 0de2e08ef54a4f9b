/*
 * Rasterises characters with SDL_ttf and packs their inked pixels into atlas pages, keeping one
 * atlas per font path. GetGlyph is the main path: it opens the font at the wanted size through At,
 * picks the text or the emoji font, renders, crops to the ink, reserves room with Place and copies
 * the pixels in. The result is cached per size and character, failures included. Place keeps its
 * position in the shelf fields, which describe the last page alone, so earlier pages take no more
 * glyphs.
 */
#include "engine/ui/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int kEmojiSize = 109;  // the one size the bitmap emoji font has
constexpr int kPadding = 1;

// The function-local static runs once, so a failed start is logged once and its result holds for
// the rest of the process.
bool EnsureTtf() {
    static const bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error("GlyphAtlas: SDL_ttf failed to start: {}", TTF_GetError());
        return false;
    }();
    return ok;
}

TTF_Font* EmojiFont() {
    static TTF_Font* font = [] {
        TTF_Font* f = EnsureTtf() ? TTF_OpenFont(kEmojiFont, kEmojiSize) : nullptr;
        if (!f) Log::Warning("GlyphAtlas: no colour emoji font at {}; emoji will not show", kEmojiFont);
        return f;
    }();
    return font;
}

bool LooksLikeEmoji(char32_t cp) {
    return cp >= 0x1F000 || (cp >= 0x2600 && cp <= 0x27BF) || (cp >= 0x2B00 && cp <= 0x2BFF);
}

// Takes over the surface and frees it even when the conversion fails. Null passes through, so a
// render call can be nested directly and checked once afterwards.
SDL_Surface* ToRgba(SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return rgba;
}

// Alpha is the fourth byte because RGBA32 names the byte order in memory on either endianness.
// Rows are stepped by pitch, which may exceed width * 4. The surface must have come through
// ToRgba.
Uint8 AlphaAt(const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(
        s->pixels)[static_cast<size_t>(y) * s->pitch + static_cast<size_t>(x) * 4 + 3];
}

}  // namespace

GlyphAtlas* GlyphAtlas::For(const std::shared_ptr<Font>& font) {
    static std::map<std::string, std::unique_ptr<GlyphAtlas>> atlases;
    const std::shared_ptr<Font> f = font ? font : Font::Default();
    if (!f) return nullptr;
    // Keyed by path, so separate Font objects with the same path share an atlas. Entries are not
    // erased, which keeps the returned pointer valid.
    auto& slot = atlases[f->Path()];
    if (!slot) slot = std::make_unique<GlyphAtlas>(f->Path());
    return slot.get();
}

GlyphAtlas::GlyphAtlas(std::string path) : path_(std::move(path)) {}

GlyphAtlas::~GlyphAtlas() {
    for (auto& [size, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* GlyphAtlas::At(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = EnsureTtf() ? TTF_OpenFont(path_.c_str(), pixelSize) : nullptr;
    if (!f) Log::Error("GlyphAtlas: cannot open '{}' at {} px: {}", path_, pixelSize, TTF_GetError());
    if (f) TTF_SetFontKerning(f, 1);
    // A null font is stored too, so a size that failed to open is neither retried nor logged
    // again.
    fonts_[pixelSize] = f;
    return f;
}

GlyphAtlas::Metrics GlyphAtlas::GetMetrics(int pixelSize) {
    TTF_Font* f = At(pixelSize);
    // Without a font the line still gets a usable height: at 20 px the ascent and line skip are 20
    // and the descent is 0.
    if (!f) return {pixelSize, 0, pixelSize};
    return {TTF_FontAscent(f), TTF_FontDescent(f), TTF_FontLineSkip(f)};
}

int GlyphAtlas::Kerning(char32_t previous, char32_t codepoint, int pixelSize) {
    if (LooksLikeEmoji(previous) || LooksLikeEmoji(codepoint)) return 0;
    TTF_Font* f = At(pixelSize);
    return f ? TTF_GetFontKerningSizeGlyphs32(f, static_cast<Uint32>(previous),
                                              static_cast<Uint32>(codepoint))
             : 0;
}

// Fills shelves left to right and stacks them by increasing y. The padding lies before each glyph
// on both axes: on an empty page a 10x12 glyph lands at (1, 1), the next starts at x = 11 + 1 =
// 12, and the shelf is 13 high. Returns false only for a glyph too big for an empty page.
bool GlyphAtlas::Place(int w, int h, int& page, int& x, int& y) {
    if (w + kPadding > kPageSize || h + kPadding > kPageSize) return false;
    // This must come before the page check: closing the shelf moves shelfY_ up, and that new
    // height decides whether the page still has room.
    if (pages_.empty() || shelfX_ + w + kPadding > kPageSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (pages_.empty() || shelfY_ + h + kPadding > kPageSize) {
        auto tex = std::make_shared<Texture2D>(kPageSize, kPageSize);
        // White where transparent, so filtering at glyph edges does not darken them.
        tex->Fill(Color(1, 1, 1, 0));
        tex->Apply();
        pages_.push_back(std::move(tex));
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    page = static_cast<int>(pages_.size()) - 1;
    x = shelfX_ + kPadding;
    y = shelfY_ + kPadding;
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h + kPadding);
    return true;
}

const GlyphAtlas::Glyph& GlyphAtlas::GetGlyph(char32_t cp, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    // Size in the high 32 bits and character in the low 32, so the same character at two sizes
    // gets two entries.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | cp;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // The entry is made before rendering, so each early return leaves a cached glyph with page -1.
    // References into an unordered_map survive later insertions, so callers may keep the result
    // while asking for more glyphs.
    Glyph& g = glyphs_[key];
    TTF_Font* text = At(pixelSize);
    if (!text) return g;
    const Metrics metrics = GetMetrics(pixelSize);
    const Uint32 c = static_cast<Uint32>(cp);
    TTF_Font* emoji = EmojiFont();
    const bool inText = TTF_GlyphIsProvided32(text, c) != 0;
    // A digit provided by both fonts stays in the text font. A character in the emoji ranges
    // prefers the emoji font, and any other goes there only when the text font lacks it.
    const bool useEmoji = emoji && TTF_GlyphIsProvided32(emoji, c) && (LooksLikeEmoji(cp) || !inText);
    const SDL_Color white{255, 255, 255, 255};

    SDL_Surface* s = nullptr;
    int surfaceLeft = 0, surfaceTop = metrics.ascent;
    if (useEmoji) {
        SDL_Surface* raw = ToRgba(TTF_RenderGlyph32_Blended(emoji, c, white));
        if (raw && raw->h > 0) {
            // Scaled to the text's full height, like the renderer's text meshes do.
            const int h = std::max(1, metrics.ascent - metrics.descent);
            // Keeps the aspect ratio: a 136x128 bitmap with ascent 15 and descent -4 becomes 19
            // high and lround(136 * 19 / 128) = 20 wide.
            const int w =
                std::max(1, static_cast<int>(std::lround(raw->w * static_cast<double>(h) / raw->h)));
            s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            if (s && SDL_SoftStretchLinear(raw, nullptr, s, nullptr) != 0) {
                SDL_FreeSurface(s);
                s = nullptr;
            }
            g.advance = static_cast<float>(w);
        }
        if (raw) SDL_FreeSurface(raw);
        g.emoji = true;
    } else {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(text, c, &minx, &maxx, &miny, &maxy, &advance) == 0)
            g.advance = static_cast<float>(advance);
        s = ToRgba(TTF_RenderGlyph32_Blended(text, c, white));
        // SDL_ttf starts the surface at the pen, or at the ink when it reaches left of the pen.
        surfaceLeft = std::min(0, minx);
    }
    if (!s) return g;
    // Only the inked part goes into the atlas.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (AlphaAt(s, x, y) > 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // The box starts inverted, so a surface without ink fails this test. A space thus takes no
    // atlas room and keeps its advance.
    if (x1 >= x0 && y1 >= y0) {
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        int page = 0, px = 0, py = 0;
        if (Place(w, h, page, px, py)) {
            Texture2D& tex = *pages_[static_cast<size_t>(page)];
            const auto* pixels = static_cast<const Uint8*>(s->pixels);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const Uint8* p =
                        pixels + static_cast<size_t>(y0 + y) * s->pitch + static_cast<size_t>(x0 + x) * 4;
                    // Surface rows run top-down, texture rows bottom-up.
                    tex.SetPixel(px + x, py + (h - 1 - y), Color32(p[0], p[1], p[2], p[3]));
                }
            tex.Apply();
            g.page = page;
            g.left = surfaceLeft + x0;
            g.width = w;
            g.height = h;
            // Row 0 of the surface sits at the ascent. With ascent 15, first inked row 4 and
            // height 11, top is 11 and bottom 0, so the glyph stands on the baseline.
            const int top = useEmoji ? metrics.ascent - y0 : surfaceTop - y0;
            g.bottom = top - h;
            const float inv = 1.0f / kPageSize;
            g.uvMin = {px * inv, py * inv};
            g.uvMax = {(px + w) * inv, (py + h) * inv};
        } else {
            Log::Warning("GlyphAtlas: a glyph of {}x{} px does not fit an atlas page", w, h);
        }
    }
    SDL_FreeSurface(s);
    return g;
}

}  // namespace engine
