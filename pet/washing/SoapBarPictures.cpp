/*
 * Paints soap bars pixel by pixel from a Look and builds the 3D bar that wears the same surface.
 * SurfaceAt gives the colour at a point, mixing bar and pattern colour or taking a rainbow band.
 * BarTexture cuts that surface to a rounded shape and adds shading, while SurfaceTexture uses it
 * edge to edge for BarTemplate. Nothing is cached, so each call paints or builds anew.
 */
#include "pet/washing/SoapBarPictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"

namespace Game::Services::Washing {
namespace {

using engine::Color;

// The bar within the square, in pixels from the bottom-left.
constexpr float kLeft = 10, kRight = 118, kBottom = 30, kTop = 98, kRadius = 22;

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// 0..1 coverage of a rounded rectangle at a pixel centre, with a one-pixel soft edge.
float Coverage(float x, float y) {
    // Clamping finds the nearest point of an inner rectangle set in by the radius, so straight
    // edges and corners share one distance test. At mid-height a pixel centre at x 10.5 is 21.5
    // from x 32 and fully covered; at 9.5 the distance is 22.5 and coverage is 0.
    const float cx = std::clamp(x, kLeft + kRadius, kRight - kRadius);
    const float cy = std::clamp(y, kBottom + kRadius, kTop - kRadius);
    const float d = std::hypot(x - cx, y - cy);
    return std::clamp(kRadius + 0.5f - d, 0.0f, 1.0f);
}

// The pattern's strength at a point of the surface (u, v in 0..1 from the bottom-left); only the upper
// half is patterned.
float PatternAt(const std::string& pattern, float u, float v) {
    if (v < 0.5f) return 0;
    const float pi = 3.14159265f;
    // u repeats the stripe six times across, v slants it, and the first 35% of each period is
    // coloured.
    if (pattern == "stripes") return std::fmod(u * 6 + v * 2, 1.0f) < 0.35f ? 1.0f : 0.0f;
    if (pattern == "stars" || pattern == "dots" || pattern == "spots") {
        const float cells = pattern == "spots" ? 4 : 7;
        // Odd rows shift by half a cell, so the marks are staggered. With 4 cells, v = 0.8 falls
        // in row 3 and is shifted. Taking off 0.5 puts the cell's centre at 0.
        const float fx = std::fmod(u * cells + (std::fmod(std::floor(v * cells), 2.0f) * 0.5f), 1.0f) - 0.5f;
        const float fy = std::fmod(v * cells, 1.0f) - 0.5f;
        const float r = pattern == "spots" ? 0.36f : pattern == "stars" ? 0.18f : 0.26f;
        // Adding the two distances gives a diamond; the squared form below gives a disc.
        if (pattern == "stars") return std::abs(fx) + std::abs(fy) < r ? 1.0f : 0.0f;
        return fx * fx + fy * fy < r * r ? 1.0f : 0.0f;
    }
    if (pattern == "rainbow") return 0.5f + 0.5f * std::sin(v * pi * 8);
    return 0;
}

Color RainbowAt(float v) {
    static const Color bands[] = {{0.95f, 0.30f, 0.35f, 1}, {1.0f, 0.65f, 0.20f, 1}, {1.0f, 0.90f, 0.30f, 1},
                                  {0.35f, 0.80f, 0.40f, 1}, {0.30f, 0.60f, 0.95f, 1}, {0.60f, 0.40f, 0.90f, 1}};
    // The upper half is cut into six bands: v = 0.75 gives 0.25 * 12 = 3. At v = 1 the result is
    // 6, which the clamp brings back to the last band.
    const int i = std::clamp(static_cast<int>((v - 0.5f) * 2 * 6), 0, 5);
    return bands[i];
}

Color SurfaceAt(const SoapBarPictures::Look& look, float u, float v) {
    if (look.pattern == "rainbow" && v >= 0.5f) return RainbowAt(v);
    Color c = Lerp(look.barColor, look.patternColor, PatternAt(look.pattern, u, v));
    // The surface is opaque whatever alpha the Look's colours carry.
    c.a = 1;
    return c;
}

}  // namespace

std::shared_ptr<engine::Texture2D> SoapBarPictures::BarTexture(const Look& look) {
    auto texture = std::make_shared<engine::Texture2D>(kSide, kSide);
    // The square starts fully transparent, so pixels skipped for lack of coverage stay clear.
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(kSide) * kSide, engine::Color32(0, 0, 0, 0));
    const Color white{1, 1, 1, 1};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float coverage = Coverage(px, py);
            if (coverage <= 0) continue;
            const float u = (px - kLeft) / (kRight - kLeft), v = (py - kBottom) / (kTop - kBottom);
            Color c = SurfaceAt(look, u, v);
            // A glossy streak near the top and a darker rim at the bottom give the bar its volume.
            if (v > 0.78f && u > 0.12f && u < 0.6f) c = Lerp(c, white, 0.45f);
            if (v < 0.12f) c = Lerp(c, Color{c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, 1}, 0.8f);
            // Alpha is set last, because the shading steps above mix alpha along with the colour
            // and would spoil the soft edge.
            c.a = coverage;
            pixels[static_cast<std::size_t>(y) * kSide + static_cast<std::size_t>(x)] = engine::Color32(c);
        }
    }
    texture->SetPixels32(std::move(pixels));
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Sprite> SoapBarPictures::BarSprite(const Look& look) {
    return engine::Sprite::Create(BarTexture(look));
}

std::shared_ptr<engine::Texture2D> SoapBarPictures::SurfaceTexture(const Look& look) {
    constexpr int side = 64;
    auto texture = std::make_shared<engine::Texture2D>(side, side);
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            pixels[static_cast<std::size_t>(y) * side + static_cast<std::size_t>(x)] =
                engine::Color32(SurfaceAt(look, (x + 0.5f) / side, (y + 0.5f) / side));
    texture->SetPixels32(std::move(pixels));
    texture->Apply();
    return texture;
}

engine::Prefab SoapBarPictures::BarTemplate(const Look& look, std::string name) {
    auto material = std::make_shared<engine::Material>("Toon/Lit");
    if (look.pattern.empty()) {
        material->SetColor(look.barColor);
    } else {
        // The texture already holds the bar colour, so the material stays white.
        material->SetColor(Color{1, 1, 1, 1});
        material->SetTexture("_MainTex", SurfaceTexture(look));
    }
    // The bar colour taken 35% of the way to black: a channel of 1 becomes 0.65.
    material->SetColor("_SColor", Lerp(look.barColor, Color{0, 0, 0, 1}, 0.35f));
    material->SetFloat("_RampThreshold", 0.5f);
    material->SetFloat("_RampSmoothing", 0.4f);
    auto mesh = engine::MeshGenerator::Box({0.22f, 0.09f, 0.13f});
    // The function captures the material and mesh by shared pointer, so they live as long as the
    // prefab and all bars made from it share them. Changing the shared material changes each of
    // those bars.
    return engine::Prefab{name, [name, material, mesh](engine::Transform* parent) {
                              auto* bar = engine::GameObject::Create(name, parent);
                              bar->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
                              bar->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
                              return bar;
                          }};
}

}  // namespace Game::Services::Washing
