#pragma once
// One kind of food as the game shows it: its name key, its pictures as ready food and as raw substance
// (each with a shadow silhouette), the meshes and textures of the feeding and melting scenes and the
// melter settings. References that no scene has an asset for yet are null.
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Prefab.h"
#include "engine/render/Mesh.h"
#include "engine/platform/ILocalization.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "contracts/foundation/engine/assets/AssetReference.h"
#include "pet/food/FoodRecord.h"

namespace Game::Melting {
class MelterSettingsConfig;
}

namespace Game::Services::Food {

class FoodConfig {
public:
    using SpriteReference = ::Services::Assets::AssetReferenceT<engine::Sprite>;
    using PrefabReference = ::Services::Assets::AssetReferenceT<engine::Prefab>;
    using TextureReference = ::Services::Assets::AssetReferenceT<engine::Texture2D>;
    using MeshReference = ::Services::Assets::AssetReferenceT<engine::Mesh>;

    struct Fields {
        FoodType type = FoodType::Apple;
        std::string foodNameLocalizationKey;
        std::shared_ptr<SpriteReference> substanceSprite, foodSprite, substanceShadowSprite, foodShadowSprite;
        std::shared_ptr<const Game::Melting::MelterSettingsConfig> config;
        std::shared_ptr<PrefabReference> substancePrefab, foodPrefab;
        std::shared_ptr<TextureReference> substanceTexture, foodTexture;
        std::shared_ptr<MeshReference> substanceMesh, foodMesh;
    };

    explicit FoodConfig(FoodType type) { _f.type = type; }
    FoodConfig(Fields fields, std::weak_ptr<const engine::ILocalization> localization)
        : _f(std::move(fields)), _localization(std::move(localization)) {}

    FoodType Type() const { return _f.type; }
    const std::string& FoodNameLocalizationKey() const { return _f.foodNameLocalizationKey; }
    // Read on every call, so a change of language shows at once; the key itself without a localization.
    std::string FoodName() const;
    const std::shared_ptr<SpriteReference>& SubstanceSprite() const { return _f.substanceSprite; }
    const std::shared_ptr<SpriteReference>& FoodSprite() const { return _f.foodSprite; }
    const std::shared_ptr<SpriteReference>& SubstanceShadowSprite() const { return _f.substanceShadowSprite; }
    const std::shared_ptr<SpriteReference>& FoodShadowSprite() const { return _f.foodShadowSprite; }
    const std::shared_ptr<const Game::Melting::MelterSettingsConfig>& MelterSettingsConfig() const {
        return _f.config;
    }
    const std::shared_ptr<PrefabReference>& SubstancePrefab() const { return _f.substancePrefab; }
    const std::shared_ptr<PrefabReference>& FoodPrefab() const { return _f.foodPrefab; }
    const std::shared_ptr<TextureReference>& SubstanceTexture() const { return _f.substanceTexture; }
    const std::shared_ptr<TextureReference>& FoodTexture() const { return _f.foodTexture; }
    // The melting scene's jelly block and the food it turns into, paired vertex by vertex.
    const std::shared_ptr<MeshReference>& SubstanceMesh() const { return _f.substanceMesh; }
    const std::shared_ptr<MeshReference>& FoodMesh() const { return _f.foodMesh; }

private:
    Fields _f;
    std::weak_ptr<const engine::ILocalization> _localization;
};

}  // namespace Game::Services::Food
