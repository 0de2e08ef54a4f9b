#pragma once
// Loads the meshes and textures of the food being melted, once per scene, and lets them go with it.
#include <memory>

#include "care/melting/MeltingConfig.h"
#include "engine/async/Task.h"
#include "engine/di/ILateDisposable.h"
#include "foundation/engine/assets/PersistentAssetContainersProvider.h"
#include "pet/food/FoodConfig.h"

namespace engine {
class Container;
class Injector;
}  // namespace engine

namespace Game::Melting {

class MeltingDataLoader final : public engine::ILateDisposable {
public:
    using MeshProvider = ::Services::Assets::PersistentAssetContainersProvider<::Game::Services::Food::FoodConfig::MeshReference,
                                                                                engine::Mesh>;
    using TextureProvider =
        ::Services::Assets::PersistentAssetContainersProvider<::Game::Services::Food::FoodConfig::TextureReference,
                                                              engine::Texture2D>;

    void Inject(engine::Injector& in);
    // Throws std::invalid_argument when the food has no melting art.
    engine::Task<MeltingConfig> LoadMeltingConfig();
    void LateDispose() override;

private:
    std::weak_ptr<engine::Container> _diContainer;
    ::Game::Services::Food::FoodConfig _config{Configs::RemoteConfig::Data::Foods::FoodType::Apple};
    std::shared_ptr<const MelterSettingsConfig> _defaultSettings;
    std::shared_ptr<MeshProvider> _meshContainersProvider;
    std::shared_ptr<TextureProvider> _texturesContainersProvider;
    std::shared_ptr<MeltingConfig> _instance;
};

}  // namespace Game::Melting
