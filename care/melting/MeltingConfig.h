#pragma once
// Everything one melting needs: the jelly and the food it turns into (paired vertex by vertex), their
// textures, the food kind and its melter settings.
#include <memory>

#include "care/melting/MelterSettingsConfig.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "contracts/sdk/config/data/FoodType.h"

namespace Game::Melting {

struct MeltingConfig {
    std::shared_ptr<engine::Mesh> jellyMesh;
    std::shared_ptr<engine::Mesh> foodMesh;
    std::shared_ptr<engine::Texture2D> jellyTexture;
    std::shared_ptr<engine::Texture2D> foodTexture;
    Configs::RemoteConfig::Data::Foods::FoodType foodType = Configs::RemoteConfig::Data::Foods::FoodType::Apple;
    std::shared_ptr<const MelterSettingsConfig> settings;
};

}  // namespace Game::Melting
