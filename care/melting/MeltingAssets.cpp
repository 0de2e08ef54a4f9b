/*
 * Turns a JSON description of foods into meshes and textures by calculation alone. Load reads the
 * settings, the jelly size and a list of looks, and after that the object is only read. Both kinds
 * of mesh go through Build, which walks one grid and varies only where it places each point, so
 * jelly and food keep the same vertex and triangle order. Register builds nothing itself: it gives
 * the catalog functions that hold their own data and make the art when called.
 */
#include "care/melting/MeltingAssets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Mathf.h"

namespace Game::Melting {
namespace {

using Configs::RemoteConfig::Data::Foods::FoodType;

engine::Color Rgb(const nlohmann::json& j) { return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), 1}; }

// A repeatable value in [0, 1) for a lattice point.
float Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps 24 bits, which a float holds exactly; the largest result is 16777215/16777216, so 1 is
    // never reached.
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / static_cast<float>(0x1000000);
}

engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

engine::Color Scaled(engine::Color c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), 1};
}

}  // namespace

MeltingAssets MeltingAssets::Load(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("melting art: cannot open " + path.string());
    MeltingAssets assets;
    try {
        const auto json = nlohmann::json::parse(in);
        const auto& s = json.at("settings");
        std::vector<engine::Keyframe> keys;
        for (const auto& key : s.at("curve")) keys.emplace_back(key.at(0).get<float>(), key.at(1).get<float>());
        engine::AnimationCurve curve = keys.size() == 2 ? engine::AnimationCurve::Linear(keys[0].time, keys[0].value,
                                                                                          keys[1].time, keys[1].value)
                                                        : engine::AnimationCurve(keys);
        assets._settings = std::make_shared<MelterSettingsConfig>(
            s.at("viewDistance").get<float>(), s.at("fadeSpeed").get<float>(), curve, s.at("distanceCoef").get<float>());
        // The only optional entry: a missing key gives 0.8, while at() throws for the others.
        assets._jellySize = json.value("jellySize", 0.8f);
        for (const auto& entry : json.at("foods")) {
            Look look;
            look.type = static_cast<FoodType>(entry.at("type").get<int>());
            look.jelly = Rgb(entry.at("jelly"));
            look.food = Rgb(entry.at("food"));
            look.spots = Rgb(entry.at("spots"));
            const auto shape = entry.at("shape").get<std::string>();
            // Any text other than flat or long gives Round, without an error.
            look.shape = shape == "flat" ? Shape::Flat : shape == "long" ? Shape::Long : Shape::Round;
            assets._looks.push_back(look);
        }
    } catch (const std::exception& e) {
        throw std::runtime_error("melting art in " + path.string() + ": " + e.what());
    }
    return assets;
}

// The pointer leads into _looks, so it is valid only while this object lives. If a type is listed
// twice, the first entry wins.
const MeltingAssets::Look* MeltingAssets::Find(FoodType type) const {
    for (const Look& look : _looks)
        if (look.type == type) return &look;
    return nullptr;
}

std::shared_ptr<engine::Mesh> MeltingAssets::JellyMesh() const { return Build(nullptr); }

std::shared_ptr<engine::Mesh> MeltingAssets::FoodMesh(const Look& look) const { return Build(&look); }

// A null look means the jelly block. Both loops include their last step, giving 21 rows of 33
// points, 693 in all; the last column repeats the first one's position so that u can end at 1.
std::shared_ptr<engine::Mesh> MeltingAssets::Build(const Look* look) const {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uvs;
    std::vector<int> triangles;
    constexpr float pi = std::numbers::pi_v<float>;
    for (int lat = 0; lat <= Latitudes; ++lat) {
        const float theta = pi * static_cast<float>(lat) / Latitudes;  // from the top
        for (int lon = 0; lon <= Longitudes; ++lon) {
            const float phi = 2 * pi * static_cast<float>(lon) / Longitudes;
            const engine::Vector3 d{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            engine::Vector3 p;
            if (!look) {
                // A soft-cornered block: halfway between the sphere and the cube it fits in.
                const float m = std::max({std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)});
                // m is at least about 0.58 for a unit vector, so the division cannot hit zero.
                // With size 0.8 a face centre lands at 0.8, but a corner only at about 0.68 on
                // each axis, which rounds it.
                p = (d * 0.35f + (d / m) * 0.65f) * _jellySize;
            } else {
                // Changes the size by at most 6 percent. Five whole waves fit round the circle, so
                // the seam closes, and sin(3 * theta) vanishes at both poles, where a whole row of
                // points must meet.
                const float lump = 1 + 0.06f * std::sin(5 * phi) * std::sin(3 * theta);
                switch (look->shape) {
                    // The downward shifts bring the bottom pole close to that of a jelly of size
                    // 0.8: Round ends at -0.82, Flat and Long at -0.78.
                    case Shape::Round: p = {d.x * 0.72f, d.y * 0.62f - 0.2f, d.z * 0.72f}; break;
                    case Shape::Flat: p = {d.x * 0.95f, d.y * 0.28f - 0.5f, d.z * 0.95f}; break;
                    case Shape::Long: p = {d.x * 1.08f, d.y * 0.36f - 0.42f, d.z * 0.4f}; break;
                }
                p = p * lump;
            }
            vertices.push_back(p);
            uvs.push_back({static_cast<float>(lon) / Longitudes, 1 - static_cast<float>(lat) / Latitudes});
        }
    }
    const int row = Longitudes + 1;
    for (int lat = 0; lat < Latitudes; ++lat)
        for (int lon = 0; lon < Longitudes; ++lon) {
            // a and b share a column in neighbouring rows: lat 1, lon 0 gives 33 and 66. The
            // corner order faces both triangles outwards, so keep it.
            const int a = lat * row + lon, b = a + row;
            triangles.insert(triangles.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    auto mesh = std::make_shared<engine::Mesh>(look ? "MeltingFood" : "MeltingJelly");
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Texture2D> MeltingAssets::JellyTexture(const Look& look) {
    auto texture = std::make_shared<engine::Texture2D>(TextureSize, TextureSize);
    for (int y = 0; y < TextureSize; ++y)
        for (int x = 0; x < TextureSize; ++x) {
            const float v = static_cast<float>(y) / TextureSize;
            // Lighter towards the top, with a glossy band and a few bubbles.
            engine::Color c = Scaled(look.jelly, 0.82f + 0.3f * v);
            // A bell curve centred near row 100; one twelfth of the height away, about 11 rows, it
            // has fallen to 37 percent.
            const float band = std::exp(-std::pow((v - 0.78f) * 12, 2.0f));
            c = Mix(c, {1, 1, 1, 1}, 0.45f * band);
            // Integer division gives each 6 by 6 block a single hash, so roughly 7 percent of the
            // blocks turn paler as a whole.
            if (Hash(x / 6, y / 6, 7) > 0.93f) c = Mix(c, {1, 1, 1, 1}, 0.35f);
            texture->SetPixel(x, y, c);
        }
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Texture2D> MeltingAssets::FoodTexture(const Look& look) {
    auto texture = std::make_shared<engine::Texture2D>(TextureSize, TextureSize);
    for (int y = 0; y < TextureSize; ++y)
        for (int x = 0; x < TextureSize; ++x) {
            const float grain = Hash(x / 2, y / 2, 3);
            engine::Color c = Scaled(look.food, 0.9f + 0.15f * grain);
            if (Hash(x / 9, y / 9, 11) > 0.82f) c = Mix(c, look.spots, 0.75f);
            texture->SetPixel(x, y, c);
        }
    texture->Apply();
    return texture;
}

void MeltingAssets::Register(engine::AssetCatalog& catalog) const {
    // The generators may run after this object is gone, so they share a copy of it; the texture
    // ones need only the look, captured by value.
    auto self = std::make_shared<const MeltingAssets>(*this);
    for (const Look& look : _looks) {
        const std::string kind(Configs::RemoteConfig::Data::Foods::ToString(look.type));
        // A type without a name would yield an address with no kind in it.
        if (kind.empty()) continue;
        catalog.RegisterGenerated<engine::Mesh>("melting/meshes/" + kind + "-substance", [self] { return self->JellyMesh(); });
        catalog.RegisterGenerated<engine::Mesh>("melting/meshes/" + kind + "-food",
                                                [self, look] { return self->FoodMesh(look); });
        catalog.RegisterGenerated<engine::Texture2D>("melting/textures/" + kind + "-substance",
                                                     [look] { return JellyTexture(look); });
        catalog.RegisterGenerated<engine::Texture2D>("melting/textures/" + kind + "-food",
                                                     [look] { return FoodTexture(look); });
    }
}

}  // namespace Game::Melting
