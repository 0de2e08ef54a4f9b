/*
 * Draws simple shapes and emoji into textures and keeps the resulting sprites in a static map per
 * kind. Sizes are clamped before the lookup, so out-of-range requests share the sprite of the
 * nearest allowed size. The shapes are white, with the edge smoothing held in alpha alone.
 */
#include "engine/ui/UiSprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EmojiSprite.h"

namespace engine {
namespace {

// Coverage of a pixel by a disc, from the distance of its centre to the edge: an even one-pixel ramp.
float Coverage(float distanceOutside) {
    // Half a pixel inside the edge gives 1, on the edge 0.5, half a pixel outside 0.
    return Mathf::Clamp01(0.5f - distanceOutside);
}

}  // namespace

std::shared_ptr<Sprite> UiSprites::Emoji(char32_t codePoint, int pixelSize) {
    static std::map<std::pair<char32_t, int>, std::shared_ptr<Sprite>> cache;
    pixelSize = std::clamp(pixelSize, 8, 512);
    const auto key = std::make_pair(codePoint, pixelSize);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // Creates the entry before rendering. If rendering gives nothing it stays null, and later
    // calls find that null above instead of trying again.
    std::shared_ptr<Sprite>& slot = cache[key];
    if (auto texture = EmojiSprite::RenderTexture(codePoint, std::nullopt, pixelSize)) {
        slot = Sprite::Create(std::move(texture), 100.0f);
        slot->SetName("Emoji");
    }
    return slot;
}

std::shared_ptr<Sprite> UiSprites::RoundedRect(int radius) {
    static std::map<int, std::shared_ptr<Sprite>> cache;
    radius = std::clamp(radius, 1, 256);
    auto& slot = cache[radius];
    if (slot) return slot;
    // Two corners plus a two-pixel middle for slicing to stretch: radius 24 gives 50 pixels.
    const int n = radius * 2 + 2;
    auto tex = std::make_shared<Texture2D>(n, n);
    const float r = static_cast<float>(radius);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Distance from the inner rect (the square minus the corner radius) less the radius.
            const float px = x + 0.5f, py = y + 0.5f;
            // Zero between the corners, growing towards the sides. With radius 24, px = 0.5 gives
            // 23.5; at mid-height d is then -0.5, so straight sides are fully opaque. In the
            // corner pixel both are 23.5, d is about 9.2 and the pixel is clear.
            const float dx = std::max({r - px, 0.0f, px - (n - r)});
            const float dy = std::max({r - py, 0.0f, py - (n - r)});
            const float d = std::sqrt(dx * dx + dy * dy) - r;
            tex->SetPixel(x, y, Color(1, 1, 1, Coverage(d)));
        }
    tex->Apply();
    // The border equals the radius on all four sides, so each curve lies wholly in an unstretched
    // corner.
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
            // Measured from pixel centres, which keeps the disc symmetric for odd and even
            // diameters.
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            tex->SetPixel(x, y, Color(1, 1, 1, Coverage(std::sqrt(dx * dx + dy * dy) - r)));
        }
    tex->Apply();
    slot = Sprite::Create(tex, 100.0f);
    slot->SetName("Circle");
    return slot;
}

}  // namespace engine
