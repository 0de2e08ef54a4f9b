/*
 * Draws the first code point of a string with the system's colour emoji font and turns it into a
 * square texture or a sprite. The text is decoded, the glyph rendered and converted to RGBA,
 * scaled if asked, then copied centred into the pixel array. A failure at any of these steps logs
 * a message and yields null, which Create passes on.
 */
#include "engine/ui/EmojiSprite.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int kEmojiSize = 109;  // the one size the bitmap emoji font has

// Opened on first use and kept for the life of the process. A failed attempt is remembered too, so
// its message is logged once and later calls get null without trying again.
TTF_Font* Font() {
    static TTF_Font* font = [] {
        if (!TTF_WasInit() && TTF_Init() != 0) {
            Log::Error("EmojiSprite: SDL_ttf failed to start: {}", TTF_GetError());
            return static_cast<TTF_Font*>(nullptr);
        }
        TTF_Font* f = TTF_OpenFont(kEmojiFont, kEmojiSize);
        if (!f) Log::Warning("EmojiSprite: no colour emoji font at {}; item pictures stay empty", kEmojiFont);
        return f;
    }();
    return font;
}

// The first code point, or 0 for empty or broken UTF-8.
char32_t FirstCodePoint(std::string_view s) {
    if (s.empty()) return 0;
    const auto b0 = static_cast<unsigned char>(s[0]);
    // The leading bits give the sequence length: 0xF0 >> 3 is 30, so four bytes. A continuation
    // byte such as 0x9F matches no case and yields 0.
    int length = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    if (length == 0 || s.size() < static_cast<std::size_t>(length)) return 0;
    // Drops the length bits and keeps the payload. For F0 9F 8D 8E the parts are 0, 0x1F, 0x0D and
    // 0x0E, which the loop joins six bits at a time into U+1F34E.
    char32_t cp = length == 1 ? b0 : b0 & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
        if ((b >> 6) != 2) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    return cp;
}

}  // namespace

std::shared_ptr<Texture2D> EmojiSprite::RenderTexture(std::string_view utf8, std::optional<Color> silhouette,
                                                      int pixelSize) {
    const char32_t cp = FirstCodePoint(utf8);
    if (cp == 0) {
        Log::Warning("EmojiSprite: \"{}\" is no emoji", std::string(utf8));
        return nullptr;
    }
    return RenderTexture(cp, silhouette, pixelSize);
}

std::shared_ptr<Texture2D> EmojiSprite::RenderTexture(char32_t cp, std::optional<Color> silhouette,
                                                      int pixelSize) {
    TTF_Font* font = Font();
    if (!font) return nullptr;
    if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) {
        Log::Warning("EmojiSprite: the emoji font has no glyph for U+{:X}", static_cast<unsigned>(cp));
        return nullptr;
    }
    SDL_Surface* raw =
        TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    SDL_Surface* glyph = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // The conversion made a separate surface, so the rendered one is released here whether or not
    // the conversion worked.
    if (raw) SDL_FreeSurface(raw);
    if (glyph && pixelSize > 0) {
        // The bitmap font has one size; scale the glyph so its longer side is the asked size.
        const double scale = static_cast<double>(pixelSize) / std::max(glyph->w, glyph->h);
        // At least 1, as rounding could bring the short side of a thin glyph to 0. A 120x60 glyph
        // with a pixelSize of 64 becomes 64x32.
        const int w = std::max(1, static_cast<int>(std::lround(glyph->w * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(glyph->h * scale)));
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (scaled && SDL_SoftStretchLinear(glyph, nullptr, scaled, nullptr) != 0) {
            SDL_FreeSurface(scaled);
            scaled = nullptr;
        }
        // The unscaled glyph is freed in either case. If scaling failed, glyph becomes null and
        // the check below reports it.
        SDL_FreeSurface(glyph);
        glyph = scaled;
    }
    if (!glyph) {
        Log::Warning("EmojiSprite: U+{:X} could not be drawn: {}", static_cast<unsigned>(cp), SDL_GetError());
        return nullptr;
    }
    // Square, the glyph centred, so every item picture lays out alike.
    const int side = std::max(glyph->w, glyph->h);
    auto texture = std::make_shared<Texture2D>(side, side);
    // Starts fully transparent, so the margins around a glyph that is not square stay empty. A
    // 64x32 glyph gets 16 rows above and 16 below.
    std::vector<Color32> pixels(static_cast<std::size_t>(side) * side, Color32(0, 0, 0, 0));
    const int offsetX = (side - glyph->w) / 2;
    const int offsetY = (side - glyph->h) / 2;
    const Color32 flat = silhouette ? Color32(*silhouette) : Color32();
    for (int y = 0; y < glyph->h; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond four bytes per pixel.
        const auto* row =
            static_cast<const Uint8*>(glyph->pixels) + static_cast<std::size_t>(y) * glyph->pitch;
        // Texture rows run from the bottom.
        const int ty = side - 1 - (y + offsetY);
        for (int x = 0; x < glyph->w; ++x) {
            // RGBA32 names the byte order in memory, so the four bytes are red, green, blue and
            // alpha on every platform.
            const Uint8* p = row + static_cast<std::size_t>(x) * 4;
            Color32 c(p[0], p[1], p[2], p[3]);
            // A silhouette keeps only the glyph's coverage and scales it by the colour's own
            // alpha: 128 * 128 / 255 gives 64.
            if (silhouette)
                c = Color32(flat.r, flat.g, flat.b, static_cast<std::uint8_t>(flat.a * p[3] / 255));
            pixels[static_cast<std::size_t>(ty) * side + static_cast<std::size_t>(x + offsetX)] = c;
        }
    }
    SDL_FreeSurface(glyph);
    texture->SetPixels32(std::move(pixels));
    texture->Apply();
    return texture;
}

std::shared_ptr<Sprite> EmojiSprite::Create(std::string_view utf8, std::optional<Color> silhouette,
                                            float pixelsPerUnit) {
    auto texture = RenderTexture(utf8, silhouette);
    if (!texture) return nullptr;
    auto sprite = Sprite::Create(std::move(texture), pixelsPerUnit);
    sprite->SetName(std::string(utf8));
    return sprite;
}

}  // namespace engine
