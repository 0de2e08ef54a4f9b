#pragma once
// The soap pictures and the soap bars of one scene. Each asset is loaded once however often it is asked
// for. When the scene's container is disposed every bar made here is destroyed (one its scene already
// destroyed is skipped) and every asset let go; a load still on its way then is let go as soon as it
// arrives, and its caller ends quietly as cancelled.
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Container.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "engine/render/Sprite.h"
#include "foundation/engine/assets/PersistentAssetContainersProvider.h"
#include "pet/washing/SoapConfig.h"

namespace Game::Services::Washing {

class SoapProvider final : public engine::ILateDisposable {
public:
    using SpritesProvider =
        ::Services::Assets::PersistentAssetContainersProvider<SoapConfig::SpriteReference, engine::Sprite>;
    using ObjectsProvider =
        ::Services::Assets::PersistentAssetContainersProvider<SoapConfig::PrefabReference, engine::Prefab>;

    void Inject(engine::Injector& in);

    engine::Task<std::shared_ptr<engine::Sprite>> GetSoapSprite(const SoapConfig& config);
    // A new bar under parent, injected from the given container.
    engine::Task<engine::GameObject*> GetSoapObject(const SoapConfig& config,
                                                    std::shared_ptr<engine::Container> container,
                                                    engine::Transform* parent = nullptr);
    void LateDispose() override;

    // Bars made and not released yet, destroyed ones included.
    std::size_t InstancesCount() const { return _state->instancesPerRef.size(); }

private:
    struct State {
        std::weak_ptr<engine::Container> container;
        std::shared_ptr<SpritesProvider> spritesContainersProvider;
        std::shared_ptr<ObjectsProvider> gameObjectContainersProvider;
        std::vector<std::pair<std::shared_ptr<SoapConfig::PrefabReference>, engine::Ref<engine::GameObject>>>
            instancesPerRef;
        bool disposed = false;
    };

    template <class P>
    static std::shared_ptr<P> ProviderOf(State& state, std::shared_ptr<P>& slot);
    static engine::Task<std::shared_ptr<engine::Sprite>> LoadSprite(std::shared_ptr<State> state,
                                                                    std::shared_ptr<SoapConfig::SpriteReference> reference);
    static engine::Task<engine::GameObject*> CreateObject(std::shared_ptr<State> state,
                                                          std::shared_ptr<SoapConfig::PrefabReference> reference,
                                                          std::shared_ptr<engine::Container> container,
                                                          engine::Transform* parent);
    static engine::Task<> Release(std::shared_ptr<State> state);

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Game::Services::Washing
