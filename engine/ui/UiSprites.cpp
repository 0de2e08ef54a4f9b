#include "engine/ui/UiSprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Coverage of a pixel by a disc, from the distance of its centre to the edge: an even one-pixel ramp.
float Coverage(float distanceOutside) {
    return Mathf::Clamp01(0.5f - distanceOutside);
}

std::string Utf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace

std::shared_ptr<Sprite> UiSprites::Emoji(char32_t codePoint, int pixelSize) {
    static std::map<std::pair<char32_t, int>, std::shared_ptr<Sprite>> cache;
    pixelSize = std::clamp(pixelSize, 8, 512);
    const auto key = std::make_pair(codePoint, pixelSize);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<Sprite>& slot = cache[key];
    auto font = Font::Default();
    Font::Raster raster;
    if (font) raster = font->Rasterize(Utf8(codePoint), pixelSize, TextAlignment::Center);
    if (!raster.emoji) {
        Log::Warning("UiSprites: no colour emoji for U+{:X}", static_cast<unsigned>(codePoint));
        return slot;
    }
    // The raster is one line high and as wide as the glyph advance; centre it in a square.
    const Texture2D& src = *raster.emoji;
    const int side = std::max(src.Width(), src.Height());
    auto tex = std::make_shared<Texture2D>(side, side);
    const int ox = (side - src.Width()) / 2, oy = (side - src.Height()) / 2;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int sx = x - ox, sy = y - oy;
            const bool inside = sx >= 0 && sy >= 0 && sx < src.Width() && sy < src.Height();
            tex->SetPixel(x, y, inside ? src.GetPixel(sx, sy) : Color(1, 1, 1, 0));
        }
    tex->Apply();
    slot = Sprite::Create(tex, 100.0f);
    slot->SetName("Emoji");
    return slot;
}

std::shared_ptr<Sprite> UiSprites::RoundedRect(int radius) {
    static std::map<int, std::shared_ptr<Sprite>> cache;
    radius = std::clamp(radius, 1, 256);
    auto& slot = cache[radius];
    if (slot) return slot;
    const int n = radius * 2 + 2;
    auto tex = std::make_shared<Texture2D>(n, n);
    const float r = static_cast<float>(radius);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Distance from the inner rect (the square minus the corner radius) less the radius.
            const float px = x + 0.5f, py = y + 0.5f;
            const float dx = std::max({r - px, 0.0f, px - (n - r)});
            const float dy = std::max({r - py, 0.0f, py - (n - r)});
            const float d = std::sqrt(dx * dx + dy * dy) - r;
            tex->SetPixel(x, y, Color(1, 1, 1, Coverage(d)));
        }
    tex->Apply();
    slot = Sprite::Create(tex, Rect(0, 0, static_cast<float>(n), static_cast<float>(n)), {0.5f, 0.5f}, 100.0f,
                          Vector4(r, r, r, r));
    slot->SetName("RoundedRect");
    return slot;
}

std::shared_ptr<Sprite> UiSprites::Circle(int diameter) {
    static std::map<int, std::shared_ptr<Sprite>> cache;
    diameter = std::clamp(diameter, 2, 1024);
    auto& slot = cache[diameter];
    if (slot) return slot;
    auto tex = std::make_shared<Texture2D>(diameter, diameter);
    const float r = diameter * 0.5f;
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            tex->SetPixel(x, y, Color(1, 1, 1, Coverage(std::sqrt(dx * dx + dy * dy) - r)));
        }
    tex->Apply();
    slot = Sprite::Create(tex, 100.0f);
    slot->SetName("Circle");
    return slot;
}

}  // namespace engine
