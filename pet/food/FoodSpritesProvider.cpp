/*
 * Loads a configuration's pictures through one inner provider, built on the first request and used
 * again by later ones. The four getters only choose the reference, and Load does the work. Inject
 * must run before the first request.
 */
#include "pet/food/FoodSpritesProvider.h"

#include <stdexcept>

#include "engine/core/Cancellation.h"

namespace Game::Services::Food {

void FoodSpritesProvider::Inject(engine::Injector& in) { _state->container = in.GetContainer().weak_from_this(); }

engine::Task<std::shared_ptr<engine::Sprite>> FoodSpritesProvider::GetFoodSprite(const FoodConfig& config) {
    return Load(_state, config.FoodSprite());
}

engine::Task<std::shared_ptr<engine::Sprite>> FoodSpritesProvider::GetFoodShadowSprite(const FoodConfig& config) {
    return Load(_state, config.FoodShadowSprite());
}

engine::Task<std::shared_ptr<engine::Sprite>> FoodSpritesProvider::GetSubstanceSprite(const FoodConfig& config) {
    return Load(_state, config.SubstanceSprite());
}

engine::Task<std::shared_ptr<engine::Sprite>> FoodSpritesProvider::GetSubstanceShadowSprite(
    const FoodConfig& config) {
    return Load(_state, config.SubstanceShadowSprite());
}

engine::Task<std::shared_ptr<engine::Sprite>> FoodSpritesProvider::Load(
    std::shared_ptr<State> state, std::shared_ptr<FoodConfig::SpriteReference> reference) {
    if (!reference) throw std::invalid_argument("this food has no picture of that kind");
    if (state->disposed) throw engine::OperationCanceledException();
    if (!state->containersProvider) {
        // The container is held weakly, so a first request made after it is gone ends as cancelled
        // instead of keeping it alive.
        auto container = state->container.lock();
        if (!container) throw engine::OperationCanceledException();
        state->containersProvider = container->Instantiate<SpritesProvider>();
    }
    auto provider = state->containersProvider;
    auto loaded = co_await provider->GetContainer(std::move(reference));
    // LateDispose may run during the wait, and its release then comes too early for this load.
    // Releasing again lets go of the picture that has just arrived.
    if (state->disposed) {
        provider->ReleaseContainers();
        throw engine::OperationCanceledException();
    }
    co_return loaded->Asset();
}

void FoodSpritesProvider::LateDispose() {
    _state->disposed = true;
    if (_state->containersProvider) _state->containersProvider->ReleaseContainers();
}

}  // namespace Game::Services::Food
