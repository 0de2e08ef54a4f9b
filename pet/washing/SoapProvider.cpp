/*
 * Hands out soap sprites and makes soap bars for one scene, through two asset providers created on
 * first use. The work is done in static coroutines that hold the shared state instead of the
 * SoapProvider, so a load can still end properly after that object is gone. LateDispose and the
 * loads meet in the disposed flag, which is tested before a load starts and again when its asset
 * arrives. Inject has to come first, as a request without a container ends as cancelled.
 */
#include "pet/washing/SoapProvider.h"

#include <stdexcept>

#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"

namespace Game::Services::Washing {

// Held weakly, so a load still running does not keep the scene's container alive through the
// state.
void SoapProvider::Inject(engine::Injector& in) { _state->container = in.GetContainer().weak_from_this(); }

template <class P>
std::shared_ptr<P> SoapProvider::ProviderOf(State& state, std::shared_ptr<P>& slot) {
    if (state.disposed) throw engine::OperationCanceledException();
    // The slot is filled once and then reused; sharing one provider is what lets repeated requests
    // share one load.
    if (!slot) {
        auto container = state.container.lock();
        if (!container) throw engine::OperationCanceledException();
        slot = container->Instantiate<P>();
    }
    return slot;
}

engine::Task<std::shared_ptr<engine::Sprite>> SoapProvider::GetSoapSprite(const SoapConfig& config) {
    // Not a coroutine itself: the state and the reference are copied before the first wait, so
    // config need not outlive the call.
    return LoadSprite(_state, config.SoapSprite());
}

engine::Task<engine::GameObject*> SoapProvider::GetSoapObject(const SoapConfig& config,
                                                              std::shared_ptr<engine::Container> container,
                                                              engine::Transform* parent) {
    return CreateObject(_state, config.SoapPrefab(), std::move(container), parent);
}

engine::Task<std::shared_ptr<engine::Sprite>> SoapProvider::LoadSprite(
    std::shared_ptr<State> state, std::shared_ptr<SoapConfig::SpriteReference> reference) {
    if (!reference) throw std::invalid_argument("this soap has no picture");
    auto provider = ProviderOf(*state, state->spritesContainersProvider);
    auto loaded = co_await provider->GetContainer(std::move(reference));
    // Disposal may have run during the wait, and its release came too early for this asset, so it
    // is released here.
    if (state->disposed) {
        provider->ReleaseContainers();
        throw engine::OperationCanceledException();
    }
    co_return loaded->Asset();
}

engine::Task<engine::GameObject*> SoapProvider::CreateObject(std::shared_ptr<State> state,
                                                             std::shared_ptr<SoapConfig::PrefabReference> reference,
                                                             std::shared_ptr<engine::Container> container,
                                                             engine::Transform* parent) {
    if (!reference) throw std::invalid_argument("this soap has no bar");
    auto provider = ProviderOf(*state, state->gameObjectContainersProvider);
    // Copied, not moved, because the reference is stored with the instance below.
    auto loaded = co_await provider->GetContainer(reference);
    if (state->disposed) {
        provider->ReleaseContainers();
        throw engine::OperationCanceledException();
    }
    engine::GameObject* instance = co_await loaded->CreateInstance(parent, std::move(container));
    // The reference is kept beside the bar so that Release can find the container that has to take
    // it back.
    state->instancesPerRef.emplace_back(std::move(reference), engine::Ref<engine::GameObject>(instance));
    co_return instance;
}

engine::Task<> SoapProvider::Release(std::shared_ptr<State> state) {
    // Taken out of the state before the first wait, so the loop runs over a list nothing else can
    // change, and InstancesCount drops to 0 at once.
    auto pairs = std::move(state->instancesPerRef);
    state->instancesPerRef.clear();
    if (auto objects = state->gameObjectContainersProvider) {
        for (auto& [reference, instance] : pairs) {
            auto loaded = co_await objects->GetContainer(reference);
            // A bar its scene already destroyed is gone; releasing it would touch a dead object.
            if (engine::GameObject* object = instance.Get()) loaded->ReleaseInstance(object);
        }
        // Only after every bar has been handed back to its container.
        objects->ReleaseContainers();
    }
    if (auto sprites = state->spritesContainersProvider) sprites->ReleaseContainers();
}

void SoapProvider::LateDispose() {
    // Set before the release, so that loads resuming later see it and let go of what they got.
    _state->disposed = true;
    // Every container is loaded already, so this ends within the call.
    Release(_state);
}

}  // namespace Game::Services::Washing
