/*
 * Turns UTF-8 text into textures through SDL_ttf. Rasterize splits the text into lines, RenderLine
 * decodes each one and renders runs of text and emoji characters onto two surfaces of equal size,
 * and the lines are then aligned, stacked and flipped into one or two images. Opened fonts are
 * cached per pixel size in each Font, while the emoji font and the default font are shared by the
 * whole process. SDL_ttf is started on first use through EnsureTtf, which has to succeed before a
 * font can be opened.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int kEmojiSize = 109;  // the one size the bitmap emoji font has

// The static initialiser runs once, so a failed start is logged once and remembered: later calls
// return false without trying again.
bool EnsureTtf() {
    static const bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error("Font: SDL_ttf failed to start: {}", TTF_GetError());
        return false;
    }();
    return ok;
}

// Opened on first use and kept for the rest of the process. When it is null, RenderLine sends
// every character to the text font.
TTF_Font* EmojiFont() {
    static TTF_Font* font = [] {
        TTF_Font* f = EnsureTtf() ? TTF_OpenFont(kEmojiFont, kEmojiSize) : nullptr;
        if (!f) Log::Warning("Font: no colour emoji font at {}; emoji will not show", kEmojiFont);
        return f;
    }();
    return font;
}

// Turns bytes into code points. For E2 82 AC the lead byte gives length 3 and the mask 0x7F >> 3 =
// 0x0F leaves 2; adding six bits from each following byte gives 0x82 and then 0x20AC.
std::vector<char32_t> DecodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // An unknown lead byte, or a sequence cut off by the end of the string, consumes one byte,
        // so decoding moves forward and stays inside the string.
        if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
            out.push_back(0xFFFD);  // a broken byte becomes the replacement character
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

// The reverse of DecodeUtf8: 0x20AC is at least 0x800 and below 0x10000, so it becomes the three
// bytes E2 82 AC.
void AppendUtf8(std::string& s, char32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Breaks the tie for characters that both fonts contain. Outside these ranges the text font wins,
// so a digit that the emoji font also has is still drawn as text.
bool LooksLikeEmoji(char32_t cp) {
    return cp >= 0x1F000 || (cp >= 0x2600 && cp <= 0x27BF) || (cp >= 0x2B00 && cp <= 0x2BFF);
}

// Holds raw surfaces without freeing them; Rasterize releases both once the lines are composed.
struct Line {
    SDL_Surface* glyphs = nullptr;  // RGBA32, lineHeight rows; nullptr when the line is empty
    SDL_Surface* emoji = nullptr;   // same size; nullptr when the line has none
    int width = 0;
};

// One line, with text glyphs and colour emoji on separate layers so only the glyphs take the tint.
Line RenderLine(TTF_Font* text, const std::vector<char32_t>& cps, int lineHeight) {
    TTF_Font* emoji = EmojiFont();
    struct Run {
        bool emoji;
        std::string utf8;
    };
    std::vector<Run> runs;
    for (char32_t cp : cps) {
        if (cp == 0xFE0F || cp == 0xFE0E)
            continue;  // presentation selectors: the font choice already decides
        bool useEmoji = false;
        if (emoji) {
            const bool inText = TTF_GlyphIsProvided32(text, static_cast<Uint32>(cp)) != 0;
            const bool inEmoji = TTF_GlyphIsProvided32(emoji, static_cast<Uint32>(cp)) != 0;
            useEmoji = inEmoji && (LooksLikeEmoji(cp) || !inText);
        }
        // Neighbours that use the same font share a run and are rendered in one call. One letter,
        // two emoji and another letter make three runs.
        if (runs.empty() || runs.back().emoji != useEmoji) runs.push_back({useEmoji, {}});
        AppendUtf8(runs.back().utf8, cp);
    }
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Surface*> parts;
    std::vector<bool> isEmoji;
    int width = 0;
    for (auto& r : runs) {
        // A run that cannot be rendered or converted is left out, and the rest of the line closes
        // up.
        SDL_Surface* s = TTF_RenderUTF8_Blended(r.emoji ? emoji : text, r.utf8.c_str(), white);
        if (!s) continue;
        // Four bytes per pixel in a known order is what the row copies below and in Rasterize
        // count on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!rgba) continue;
        if (r.emoji && rgba->h != lineHeight) {
            const int w = std::max(
                1, static_cast<int>(std::lround(rgba->w * static_cast<double>(lineHeight) / rgba->h)));
            SDL_Surface* scaled =
                SDL_CreateRGBSurfaceWithFormat(0, w, lineHeight, 32, SDL_PIXELFORMAT_RGBA32);
            if (scaled && SDL_SoftStretchLinear(rgba, nullptr, scaled, nullptr) == 0) {
                SDL_FreeSurface(rgba);
                rgba = scaled;
            } else if (scaled) {
                // When stretching fails the unscaled surface stays in use, and the copy below
                // crops it to the line height.
                SDL_FreeSurface(scaled);
            }
        }
        width += rgba->w;
        parts.push_back(rgba);
        isEmoji.push_back(r.emoji);
    }
    Line line;
    line.width = width;
    const bool anyEmoji = std::find(isEmoji.begin(), isEmoji.end(), true) != isEmoji.end();
    if (width > 0) {
        // Both layers get the full line width, so a run sits at the same x in either one and the
        // two images line up when drawn over each other.
        line.glyphs = SDL_CreateRGBSurfaceWithFormat(0, width, lineHeight, 32, SDL_PIXELFORMAT_RGBA32);
        if (anyEmoji)
            line.emoji = SDL_CreateRGBSurfaceWithFormat(0, width, lineHeight, 32, SDL_PIXELFORMAT_RGBA32);
        for (SDL_Surface* layer : {line.glyphs, line.emoji})
            if (layer) SDL_FillRect(layer, nullptr, 0);
        int x = 0;
        for (size_t i = 0; i < parts.size(); ++i) {
            SDL_Surface* p = parts[i];
            SDL_Surface* dst = isEmoji[i] ? line.emoji : line.glyphs;
            // A part taller than the line loses its bottom rows; a shorter one is centred, so 10
            // rows on a line of 16 start at row 3.
            const int h = std::min(p->h, lineHeight);
            const int y0 = (lineHeight - h) / 2;
            if (dst)
                for (int y = 0; y < h; ++y)
                    std::memcpy(
                        static_cast<Uint8*>(dst->pixels) + static_cast<size_t>(y0 + y) * dst->pitch + x * 4,
                        static_cast<const Uint8*>(p->pixels) + static_cast<size_t>(y) * p->pitch,
                        static_cast<size_t>(p->w) * 4);
            // x moves on for both kinds of run, which leaves a transparent gap in the layer that
            // did not receive this one.
            x += p->w;
        }
    }
    for (auto* p : parts) SDL_FreeSurface(p);
    return line;
}

}  // namespace

Font::Font(std::string path) : path_(std::move(path)) {}

Font::~Font() {
    for (auto& [size, f] : sizes_)
        if (f) TTF_CloseFont(f);
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    if (!EnsureTtf()) return nullptr;
    // Opening the file at 16 pixels proves that it is a usable font; the handle is then kept as
    // the cached size 16 instead of being closed.
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
    if (!probe) {
        Log::Error("Font: cannot open '{}': {}", path, TTF_GetError());
        return nullptr;
    }
    auto f = std::make_shared<Font>(path);
    f->sizes_[16] = probe;
    return f;
}

// Decided once per process, with the result, null included, kept for later calls. The fallback is
// looked up in a fonts directory beside the shader source directory.
std::shared_ptr<Font> Font::Default() {
    static const std::shared_ptr<Font> font = [] {
        std::error_code ec;
        if (std::filesystem::exists(kSystemFont, ec)) return Load(kSystemFont);
        const auto dir = Shader::SourceDirectory();
        const auto local = std::filesystem::path(dir).parent_path() / "fonts" / "DejaVuSans.ttf";
        if (!dir.empty() && std::filesystem::exists(local, ec)) return Load(local.string());
        Log::Error("Font: no default font ({} or assets/fonts/DejaVuSans.ttf)", kSystemFont);
        return std::shared_ptr<Font>();
    }();
    return font;
}

// Opens a size on first request. A failure is stored as null too, so it is logged once per size.
// Requests are clamped first: 0 shares the entry for 1, and 1000 the entry for 512.
_TTF_Font* Font::At(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto it = sizes_.find(pixelSize);
    if (it != sizes_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!f) Log::Error("Font: cannot open '{}' at {} px: {}", path_, pixelSize, TTF_GetError());
    sizes_[pixelSize] = f;
    return f;
}

int Font::LineHeight(int pixelSize) {
    TTF_Font* f = At(pixelSize);
    // Without a usable font the requested size stands in, so callers still get a line height to
    // lay out with.
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

Font::Raster Font::Rasterize(const std::string& text, int pixelSize, TextAlignment alignment,
                             float lineSpacing) {
    Raster out;
    TTF_Font* f = At(pixelSize);
    if (!f || text.empty()) return out;
    out.lineHeight = TTF_FontHeight(f);
    // Distance between the tops of two lines, which may differ from lineHeight, the rows one line
    // occupies. A line skip of 20 with spacing 1.5 gives 30; the minimum of 1 covers zero or
    // negative spacing.
    const int step = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(f) * lineSpacing)));
    std::vector<Line> lines;
    size_t start = 0;
    // The <= lets a trailing newline produce a last empty line: "a\n" gives two lines. When no
    // newline is left, end is the text size, start passes it and the loop stops.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(RenderLine(f, DecodeUtf8(text.substr(start, end - start)), out.lineHeight));
        start = end + 1;
    }
    out.lines = static_cast<int>(lines.size());
    int width = 0;
    bool anyEmoji = false;
    for (auto& l : lines) {
        width = std::max(width, l.width);
        anyEmoji |= l.emoji != nullptr;
    }
    // The first line takes its full height and each further one adds a step: lineHeight 19, step
    // 22 and three lines give 63.
    const int height = out.lineHeight + step * (out.lines - 1);
    // If no line has width, the images stay null while lineHeight and lines are still filled in.
    if (width > 0 && height > 0) {
        auto compose = [&](bool emojiLayer) {
            std::vector<Color32> px(static_cast<size_t>(width) * height, Color32(255, 255, 255, 0));
            for (int i = 0; i < out.lines; ++i) {
                const Line& l = lines[static_cast<size_t>(i)];
                SDL_Surface* layer = emojiLayer ? l.emoji : l.glyphs;
                if (!layer) continue;
                const int x0 = alignment == TextAlignment::Left    ? 0
                               : alignment == TextAlignment::Right ? width - l.width
                                                                   : (width - l.width) / 2;
                for (int y = 0; y < layer->h; ++y) {
                    // Surfaces store the top row first, so rows are flipped here: with height 63,
                    // the top row of the first line goes to row 62. The check below drops rows
                    // that fall outside the image.
                    const int row = height - 1 - (i * step + y);  // bottom row first
                    if (row < 0 || row >= height) continue;
                    std::memcpy(
                        &px[static_cast<size_t>(row) * width + x0],
                        static_cast<const Uint8*>(layer->pixels) + static_cast<size_t>(y) * layer->pitch,
                        static_cast<size_t>(layer->w) * 4);
                }
            }
            auto image = std::make_shared<Texture2D>(width, height);
            image->SetPixels32(std::move(px));
            image->Apply();
            return image;
        };
        out.image = compose(false);
        if (anyEmoji) out.emoji = compose(true);
    }
    for (auto& l : lines) {
        if (l.glyphs) SDL_FreeSurface(l.glyphs);
        if (l.emoji) SDL_FreeSurface(l.emoji);
    }
    return out;
}

}  // namespace engine
