#pragma once
// The melting scene's generated art, read from assets/melting/Melting.json: for every food kind a jelly
// block and the food it melts into, both built on one sphere-like grid so that vertex i of the jelly
// pairs with vertex i of the food, and a texture for each. Generated in code rather than shipped, so a
// change of shape or colour needs no generator run; the same input always gives the same art.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "care/melting/MelterSettingsConfig.h"
#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "contracts/sdk/config/data/FoodType.h"

namespace engine {
class AssetCatalog;
}

namespace Game::Melting {

class MeltingAssets {
public:
    static constexpr std::string_view kAssetPath = "melting/Melting.json";
    static constexpr int Longitudes = 32;
    static constexpr int Latitudes = 20;
    static constexpr int TextureSize = 128;

    enum class Shape { Round, Flat, Long };
    struct Look {
        Configs::RemoteConfig::Data::Foods::FoodType type{};
        engine::Color jelly, food, spots;
        Shape shape = Shape::Round;
    };

    // Throws std::runtime_error naming the file for a missing or bad file.
    static MeltingAssets Load(const std::filesystem::path& path);

    std::shared_ptr<engine::Mesh> JellyMesh() const;
    std::shared_ptr<engine::Mesh> FoodMesh(const Look& look) const;
    static std::shared_ptr<engine::Texture2D> JellyTexture(const Look& look);
    static std::shared_ptr<engine::Texture2D> FoodTexture(const Look& look);
    // Null for a kind the file does not describe.
    const Look* Find(Configs::RemoteConfig::Data::Foods::FoodType type) const;
    const std::shared_ptr<const MelterSettingsConfig>& Settings() const { return _settings; }

    // Registers the meshes and textures under the food configurations' addresses; harmless to repeat.
    void Register(engine::AssetCatalog& catalog) const;

private:
    std::shared_ptr<engine::Mesh> Build(const Look* look) const;

    std::vector<Look> _looks;
    float _jellySize = 0.8f;
    std::shared_ptr<const MelterSettingsConfig> _settings = std::make_shared<MelterSettingsConfig>();
};

}  // namespace Game::Melting
