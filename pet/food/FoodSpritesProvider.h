#pragma once
// The pictures of foods and substances for one scene. Each picture is loaded once however often it is
// asked for, and all of them are let go together when the scene's container is disposed. A load still on
// its way then is let go as soon as it arrives, and its caller ends quietly as cancelled.
#include <memory>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "engine/render/Sprite.h"
#include "foundation/engine/assets/PersistentAssetContainersProvider.h"
#include "pet/food/FoodConfig.h"

namespace Game::Services::Food {

class FoodSpritesProvider final : public engine::ILateDisposable {
public:
    using SpritesProvider =
        ::Services::Assets::PersistentAssetContainersProvider<FoodConfig::SpriteReference, engine::Sprite>;

    void Inject(engine::Injector& in);

    engine::Task<std::shared_ptr<engine::Sprite>> GetFoodSprite(const FoodConfig& config);
    engine::Task<std::shared_ptr<engine::Sprite>> GetFoodShadowSprite(const FoodConfig& config);
    engine::Task<std::shared_ptr<engine::Sprite>> GetSubstanceSprite(const FoodConfig& config);
    engine::Task<std::shared_ptr<engine::Sprite>> GetSubstanceShadowSprite(const FoodConfig& config);
    void LateDispose() override;

private:
    // Shared with the loads in flight, which may outlive the provider.
    struct State {
        std::weak_ptr<engine::Container> container;
        std::shared_ptr<SpritesProvider> containersProvider;
        bool disposed = false;
    };

    static engine::Task<std::shared_ptr<engine::Sprite>> Load(std::shared_ptr<State> state,
                                                              std::shared_ptr<FoodConfig::SpriteReference> reference);

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Game::Services::Food
