/*
 * Paints white textures whose alpha comes from a formula evaluated at each pixel, and wraps the
 * sized shapes in sprites. A sized builder clamps its arguments first and then looks the clamped
 * values up in its own static map, painting only on a miss, so requests that clamp alike share one
 * sprite. The two tiling textures have no size and keep a single static pointer each. Entries are
 * never dropped, and callers share the object they get, so changing it changes it for every user.
 */
#include "ui/kit/style/KitArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace UI::Kit::Style {
namespace {

using engine::Color;
namespace Mathf = engine::Mathf;

// An even one-pixel ramp at the edge.
float Coverage(float distanceOutside) {
    // On the outline the result is 0.5; half a pixel inside it reaches 1 and half a pixel outside
    // it reaches 0.
    return Mathf::Clamp01(0.5f - distanceOutside);
}

// alphaAt is given pixel centres, hence the added halves; with corner coordinates symmetric shapes
// would sit half a pixel off. Only alpha varies.
template <class F>
std::shared_ptr<engine::Texture2D> Paint(int width, int height, F alphaAt) {
    auto tex = std::make_shared<engine::Texture2D>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) tex->SetPixel(x, y, Color(1, 1, 1, alphaAt(x + 0.5f, y + 0.5f)));
    tex->Apply();
    return tex;
}

}  // namespace

std::shared_ptr<engine::Sprite> KitArt::Pill(int width, int height) {
    static std::map<std::pair<int, int>, std::shared_ptr<engine::Sprite>> cache;
    // Width goes first because it is the upper bound for height. A request for 40x100 becomes
    // 40x40, a plain circle.
    width = std::clamp(width, 2, 2048);
    height = std::clamp(height, 2, width);
    // On a miss this inserts an empty pointer, and the reference stays valid until the sprite is
    // stored through it below.
    auto& slot = cache[{width, height}];
    if (slot) return slot;
    const float r = height * 0.5f;
    auto tex = Paint(width, height, [&](float px, float py) {
        // The nearest point on the pill's middle line. At 180x96 that line runs from 48 to 132, so
        // a pixel at 20 is measured from 48 and makes a round end, while one at 90 counts its
        // vertical distance only.
        const float cx = Mathf::Clamp(px, r, width - r);
        return Coverage(std::sqrt((px - cx) * (px - cx) + (py - r) * (py - r)) - r);
    });
    slot = engine::Sprite::Create(tex, 100.0f);
    slot->SetName("Pill");
    return slot;
}

std::shared_ptr<engine::Sprite> KitArt::Ring(int diameter, int thickness) {
    static std::map<std::pair<int, int>, std::shared_ptr<engine::Sprite>> cache;
    diameter = std::clamp(diameter, 4, 1024);
    // Capping at half the diameter keeps the inner radius from going negative.
    thickness = std::clamp(thickness, 1, diameter / 2);
    auto& slot = cache[{diameter, thickness}];
    if (slot) return slot;
    const float outer = diameter * 0.5f, inner = outer - static_cast<float>(thickness);
    auto tex = Paint(diameter, diameter, [&](float px, float py) {
        const float d = std::sqrt((px - outer) * (px - outer) + (py - outer) * (py - outer));
        // A pixel must be inside the outer circle and outside the inner one. With diameter 100 and
        // thickness 10, distance 45 gives 1, and 40 or 50 gives 0.5.
        return std::min(Coverage(d - outer), Coverage(inner - d));
    });
    slot = engine::Sprite::Create(tex, 100.0f);
    slot->SetName("Ring");
    return slot;
}

std::shared_ptr<engine::Sprite> KitArt::SoftShadow(int radius, int blur) {
    static std::map<std::pair<int, int>, std::shared_ptr<engine::Sprite>> cache;
    radius = std::clamp(radius, 1, 256);
    blur = std::clamp(blur, 1, 128);
    auto& slot = cache[{radius, blur}];
    if (slot) return slot;
    const float border = static_cast<float>(radius + blur);
    // The two extra pixels are the middle that slicing stretches; the borders hold the corners and
    // the whole fade.
    const int n = (radius + blur) * 2 + 2;
    const float r = static_cast<float>(radius);
    auto tex = Paint(n, n, [&](float px, float py) {
        const float dx = std::max({border - px, 0.0f, px - (n - border)});
        const float dy = std::max({border - py, 0.0f, py - (n - border)});
        const float d = std::sqrt(dx * dx + dy * dy) - r;  // < 0 inside the card's outline
        // The fade is centred on the outline, which lies `blur` pixels in from the texture's edge.
        // With blur 28 it is full 14 pixels inside, half on the outline and gone 14 pixels
        // outside; the next line eases both ends.
        const float t = Mathf::Clamp01(0.5f - d / static_cast<float>(blur));
        return t * t * (3 - 2 * t);
    });
    slot = engine::Sprite::Create(tex, engine::Rect(0, 0, static_cast<float>(n), static_cast<float>(n)),
                                  {0.5f, 0.5f}, 100.0f, engine::Vector4(border, border, border, border));
    slot->SetName("SoftShadow");
    return slot;
}

std::shared_ptr<engine::Sprite> KitArt::RoundedOutline(int radius, int thickness) {
    static std::map<std::pair<int, int>, std::shared_ptr<engine::Sprite>> cache;
    radius = std::clamp(radius, 2, 256);
    thickness = std::clamp(thickness, 1, radius);
    auto& slot = cache[{radius, thickness}];
    if (slot) return slot;
    const int n = radius * 2 + 2;
    const float r = static_cast<float>(radius);
    auto tex = Paint(n, n, [&](float px, float py) {
        const float dx = std::max({r - px, 0.0f, px - (n - r)});
        const float dy = std::max({r - py, 0.0f, py - (n - r)});
        const float d = std::sqrt(dx * dx + dy * dy) - r;  // 0 on the outline, < 0 inside
        // Opaque from the outline inwards for `thickness` pixels: with 3, it is full between 0.5
        // and 2.5 pixels deep and half at 0 and 3.
        return std::min(Coverage(d), Coverage(-d - static_cast<float>(thickness)));
    });
    slot = engine::Sprite::Create(tex, engine::Rect(0, 0, static_cast<float>(n), static_cast<float>(n)),
                                  {0.5f, 0.5f}, 100.0f, engine::Vector4(r, r, r, r));
    slot->SetName("RoundedOutline");
    return slot;
}

std::shared_ptr<engine::Sprite> KitArt::Sparkle(int size) {
    static std::map<int, std::shared_ptr<engine::Sprite>> cache;
    size = std::clamp(size, 4, 256);
    auto& slot = cache[size];
    if (slot) return slot;
    const float c = size * 0.5f;
    auto tex = Paint(size, size, [&](float px, float py) {
        // Both run from 0 at the centre towards 1 at the edge, the same in all four quarters. The
        // square roots below pinch the star: it reaches 0.83 along an axis, but on the diagonal
        // only 0.21 in each direction.
        const float x = std::abs(px - c) / c, y = std::abs(py - c) / c;
        // Two thin diamonds crossed, with a soft glow at the middle.
        const float star = Mathf::Clamp01(1 - (std::sqrt(x) + std::sqrt(y)) * 1.1f);
        const float glow = Mathf::Clamp01(1 - std::sqrt(x * x + y * y) * 2.2f);
        // The gain makes the star fully opaque wherever its own value is 0.4 or more, so only its
        // rim fades.
        return Mathf::Clamp01(star * 2.5f + glow * 0.6f);
    });
    slot = engine::Sprite::Create(tex, 100.0f);
    slot->SetName("Sparkle");
    return slot;
}

std::shared_ptr<engine::Texture2D> KitArt::GlintTexture() {
    static std::shared_ptr<engine::Texture2D> tex;
    if (tex) return tex;
    constexpr int kW = 128, kH = 32;
    tex = Paint(kW, kH, [](float px, float py) {
        // A slanted band a fifth of the width, brightest in its middle.
        const float u = (px + (py - kH * 0.5f) * 0.6f) / kW;
        // The band covers u from 0.4 to 0.6. Even with the slant it stays between about 41 and 87
        // of the 128 pixels, so the side edges are transparent and repeats join without a seam.
        const float d = std::abs(u - 0.5f) / 0.1f;
        return Mathf::Clamp01(1 - d * d);
    });
    tex->SetWrapMode(engine::TextureWrapMode::Repeat);
    return tex;
}

std::shared_ptr<engine::Texture2D> KitArt::DotPattern() {
    static std::shared_ptr<engine::Texture2D> tex;
    if (tex) return tex;
    constexpr int kN = 64;
    tex = Paint(kN, kN, [](float px, float py) {
        const float dx = px - kN * 0.5f, dy = py - kN * 0.5f;
        // A radius of about 9 pixels in a tile of 64, well clear of the edges, so dots don't touch
        // when the tile repeats.
        return Coverage(std::sqrt(dx * dx + dy * dy) - kN * 0.14f);
    });
    tex->SetWrapMode(engine::TextureWrapMode::Repeat);
    return tex;
}

}  // namespace UI::Kit::Style
