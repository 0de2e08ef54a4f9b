/*
 * Fetches the two meshes and two textures that a food configuration refers to and bundles them
 * with its type and settings. Inject must run first, as it supplies the configuration and the
 * container that creates the providers. The finished bundle is cached for later calls, and
 * LateDispose releases what the providers hold.
 */
#include "care/melting/MeltingDataLoader.h"

#include <stdexcept>

#include "engine/di/Container.h"
#include "engine/di/Injector.h"

namespace Game::Melting {

void MeltingDataLoader::Inject(engine::Injector& in) {
    // Held weakly because the container keeps this loader as a single instance; a strong pointer
    // back would keep both alive.
    _diContainer = in.GetContainer().weak_from_this();
    in.Resolve(_config);
    in.TryResolve(_defaultSettings);
}

engine::Task<MeltingConfig> MeltingDataLoader::LoadMeltingConfig() {
    if (_instance) co_return *_instance;
    const auto& config = _config;
    if (!config.SubstanceMesh() || !config.FoodMesh() || !config.SubstanceTexture() || !config.FoodTexture())
        throw std::invalid_argument("this food has no melting art");
    auto container = _diContainer.lock();
    if (!container) throw std::logic_error("the melting scene is gone");
    _meshContainersProvider = container->Instantiate<MeshProvider>();
    _texturesContainersProvider = container->Instantiate<TextureProvider>();
    // Local owners keep the providers alive while the coroutine is suspended.
    auto meshes = _meshContainersProvider;
    auto textures = _texturesContainersProvider;
    MeltingConfig result;
    result.jellyMesh = (co_await meshes->GetContainer(config.SubstanceMesh()))->Asset();
    result.foodMesh = (co_await meshes->GetContainer(config.FoodMesh()))->Asset();
    result.jellyTexture = (co_await textures->GetContainer(config.SubstanceTexture()))->Asset();
    result.foodTexture = (co_await textures->GetContainer(config.FoodTexture()))->Asset();
    result.foodType = config.Type();
    result.settings = config.MelterSettingsConfig() ? config.MelterSettingsConfig() : _defaultSettings;
    // Stored last, so a load that throws midway caches nothing.
    _instance = std::make_shared<MeltingConfig>(result);
    co_return result;
}

void MeltingDataLoader::LateDispose() {
    if (_meshContainersProvider) _meshContainersProvider->ReleaseContainers();
    if (_texturesContainersProvider) _texturesContainersProvider->ReleaseContainers();
}

}  // namespace Game::Melting
