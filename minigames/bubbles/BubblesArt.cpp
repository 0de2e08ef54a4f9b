/*
 * Reads the bubble game's tuning and paints its sprites and droplet texture in code. Load parses
 * the JSON over built-in defaults, and Shared keeps the last loaded result. The sprite methods
 * compute each pixel from its position around the centre and cache the outcome in function
 * statics, so all BubblesArt objects share the same sprites and a picture is painted once. The
 * cached pictures do not depend on the tuning; ring and plate colours are applied by the
 * renderers.
 */
#include "minigames/bubbles/BubblesArt.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Mathf.h"
#include "engine/render/Texture2D.h"

namespace Game::MiniGames::ZuzazuZoziz {

using engine::Color;

namespace {

// Only a missing key gives the fallback. A value that is present but not a string, or not a
// readable colour, throws, and Load adds the path to the message.
Color ReadColor(const nlohmann::json& json, const char* key, Color fallback) {
    if (!json.contains(key)) return fallback;
    const auto color = Color::FromHex(json.at(key).get<std::string>());
    if (!color) throw std::runtime_error(std::string("\"") + key + "\" is not a colour of the form #RRGGBB");
    return *color;
}

Color Mix(Color a, Color b, float t) {
    // Clamping lets callers pass unbounded weights: 0 or less gives a, 1 or more gives b. Alpha is
    // blended as well.
    t = engine::Mathf::Clamp01(t);
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

// Paints every pixel of a square texture from its position around the centre: (dx, dy) in -1..1, y up.
template <class F>
std::shared_ptr<engine::Texture2D> Paint(int side, F&& pixel) {
    auto texture = std::make_shared<engine::Texture2D>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Samples at pixel centres, which keeps the picture symmetric: for a side of 128, x =
            // 0 gives about -0.992 and x = 127 about 0.992.
            const float dx = (x + 0.5f) / (side / 2.0f) - 1;
            const float dy = (y + 0.5f) / (side / 2.0f) - 1;
            texture->SetPixel(x, y, pixel(dx, dy));
        }
    texture->Apply();
    return texture;
}

// Opacity that falls to 0 over the last pixel before radius 1. For a side of 128, d = 1 - 1/64 is
// still solid and d = 1 - 1/128 gives 0.5.
float Edge(float d, int side) { return engine::Mathf::Clamp01((1 - d) * side / 2.0f); }

}  // namespace

BubblesArt BubblesArt::Load(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("bubble art: cannot open " + path.string());
    try {
        const auto json = nlohmann::json::parse(in);
        BubblesArt art;
        Tuning& t = art._tuning;
        // A missing key keeps the default from Tuning; a value of the wrong type throws.
        t.cameraSize = json.value("cameraSize", t.cameraSize);
        if (!(t.cameraSize > 0)) throw std::runtime_error("\"cameraSize\" must be above 0");
        t.cameraY = json.value("cameraY", t.cameraY);
        t.background = ReadColor(json, "background", t.background);
        t.plate = ReadColor(json, "plate", t.plate);
        t.plateCell = ReadColor(json, "plateCell", t.plateCell);
        t.candidateRing = ReadColor(json, "candidateRing", t.candidateRing);
        t.chosenRing = ReadColor(json, "chosenRing", t.chosenRing);
        return art;
    } catch (const std::exception& e) {
        throw std::runtime_error("bubble art: " + path.string() + ": " + e.what());
    }
}

// Reloads only when the path differs, so an edit to the same file is not picked up. If Load
// throws, the earlier art stays cached, and holders of an older result keep it alive through their
// own pointer.
std::shared_ptr<const BubblesArt> BubblesArt::Shared(const std::filesystem::path& assetsRoot) {
    static std::shared_ptr<const BubblesArt> art;
    static std::filesystem::path from;
    const auto path = assetsRoot / std::string(kAssetPath);
    if (!art || from != path) {
        art = std::make_shared<const BubblesArt>(Load(path));
        from = path;
    }
    return art;
}

std::shared_ptr<engine::Sprite> BubblesArt::Bubble(Color color) const {
    static std::map<std::uint32_t, std::shared_ptr<engine::Sprite>> cache;
    const engine::Color32 key32(color);
    // Packs the four 8-bit channels into one key: opaque red becomes 0xFF0000FF. Colours that
    // round to the same bytes share a sprite.
    const std::uint32_t key = (std::uint32_t{key32.r} << 24) | (std::uint32_t{key32.g} << 16) |
                              (std::uint32_t{key32.b} << 8) | key32.a;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    constexpr int side = kBubblePixels;
    // Pure red gives a dark tone of (0.6, 0, 0) and a light tone of (1, 0.3, 0.3).
    const Color dark = Mix(color, Color(0, 0, 0, 1), 0.4f);
    const Color light = Mix(color, Color(1, 1, 1, 1), 0.3f);
    auto texture = Paint(side, [&](float dx, float dy) {
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > 1) return Color(0, 0, 0, 0);
        // Lit from the upper left, darker towards the rim, with a soft glossy spot.
        const float lit = engine::Mathf::Clamp01(0.72f + 0.4f * (-dx * 0.5f + dy * 0.7f) - 0.3f * d * d);
        Color c = Mix(dark, light, lit);
        // The rim starts to darken at d = 0.82 and is 90% dark at d = 1.
        c = Mix(c, dark, engine::Mathf::Clamp01((d - 0.82f) * 5));
        const float sx = (dx + 0.32f) / 0.36f, sy = (dy - 0.42f) / 0.24f;
        // The spot is an ellipse around (-0.32, 0.42). Its weight peaks at 0.85 * 1.6 = 1.36 and
        // Mix clamps it, so the middle is a flat white patch instead of a single bright point.
        c = Mix(c, Color(1, 1, 1, 1), 0.85f * engine::Mathf::Clamp01(1 - std::sqrt(sx * sx + sy * sy)) * 1.6f);
        // Set last, because each Mix above also blends alpha.
        c.a = Edge(d, side);
        return c;
    });
    // Passing the side as pixels per unit makes the sprite one world unit wide.
    auto sprite = engine::Sprite::Create(texture, static_cast<float>(side));
    cache[key] = sprite;
    return sprite;
}

std::shared_ptr<engine::Sprite> BubblesArt::RingSprite() const {
    static std::shared_ptr<engine::Sprite> sprite;
    if (sprite) return sprite;
    constexpr int side = kBubblePixels;
    auto texture = Paint(side, [](float dx, float dy) {
        const float d = std::sqrt(dx * dx + dy * dy);
        // Peaks at d = 0.9 and reaches 0 at 0.81 and 0.99. The factor 2.5 below makes the band
        // solid from about 0.846 to 0.954 and leaves soft borders.
        const float band = engine::Mathf::Clamp01(1 - std::abs(d - 0.9f) / 0.09f);
        return Color(1, 1, 1, engine::Mathf::Clamp01(band * 2.5f) * Edge(d, side));
    });
    sprite = engine::Sprite::Create(texture, static_cast<float>(side));
    return sprite;
}

std::shared_ptr<engine::Sprite> BubblesArt::Shine() const {
    static std::shared_ptr<engine::Sprite> sprite;
    if (sprite) return sprite;
    constexpr int side = 64;
    auto texture = Paint(side, [](float dx, float dy) {
        // A four-pointed sparkle.
        const float arms = std::max(engine::Mathf::Clamp01(1 - std::abs(dx) * 8 - std::abs(dy) * 1.2f),
                                    engine::Mathf::Clamp01(1 - std::abs(dy) * 8 - std::abs(dx) * 1.2f));
        // A round glow of radius 1/3 that fills the corners between the arms, which reach out to
        // about 0.83.
        const float core = engine::Mathf::Clamp01(1 - std::sqrt(dx * dx + dy * dy) * 3);
        return Color(1, 1, 1, std::max(arms, core));
    });
    sprite = engine::Sprite::Create(texture, static_cast<float>(side));
    return sprite;
}

std::shared_ptr<engine::Sprite> BubblesArt::HexCell() const {
    static std::shared_ptr<engine::Sprite> sprite;
    if (sprite) return sprite;
    constexpr int side = kBubblePixels;
    auto texture = Paint(side, [](float dx, float dy) {
        // A pointy-top hexagon touching the top and bottom, its sides at x = +-0.866.
        const float ax = std::abs(dx), ay = std::abs(dy);
        // The smaller of the gap to the vertical side and the gap to the slanted one. At ax =
        // 0.866 the slanted edge lies at ay = 0.5, which is the hexagon's corner.
        const float inside = std::min(0.866f - ax, (1 - ay) - ax * 0.57735f);
        return Color(1, 1, 1, engine::Mathf::Clamp01(inside * side / 2.0f));
    });
    sprite = engine::Sprite::Create(texture, static_cast<float>(side));
    return sprite;
}

// All droplet renderers get this same material, so a change to it shows on all of them. It stays
// white so that the particles' own colour comes through.
std::shared_ptr<engine::Material> BubblesArt::DropletMaterial() const {
    static std::shared_ptr<engine::Material> material;
    if (material) return material;
    auto texture = Paint(32, [](float dx, float dy) {
        return Color(1, 1, 1, engine::Mathf::Clamp01((1 - std::sqrt(dx * dx + dy * dy)) * 3));
    });
    material = std::make_shared<engine::Material>("Particles");
    material->SetMainTexture(texture);
    material->SetColor(Color::White());
    return material;
}

}  // namespace Game::MiniGames::ZuzazuZoziz
