#pragma once
// Lets one owner hold the containers of several references and let go of them all at once. Each
// reference costs one holder count however often it is asked for. Owners call ReleaseContainers when
// they are disposed or destroyed; the provider is empty afterwards.
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/di/Injector.h"
#include "foundation/engine/assets/IAssetsService.h"

namespace Services::Assets {

template <class TRef, class TObject>
class PersistentAssetContainersProvider {
public:
    using ContainerPtr = std::shared_ptr<AssetContainer<TRef, TObject>>;

    PersistentAssetContainersProvider() = default;
    explicit PersistentAssetContainersProvider(std::shared_ptr<IAssetsService> assetsService) {
        _state->assetsService = std::move(assetsService);
    }
    void Inject(engine::Injector& in) { in.Resolve(_state->assetsService); }

    engine::Task<ContainerPtr> GetContainer(std::shared_ptr<TRef> reference) { return Get(_state, std::move(reference)); }

    void ReleaseContainers() {
        auto held = std::move(_state->containersMap);
        _state->containersMap.clear();
        _state->loadingTCSMap.clear();
        for (auto& [key, entry] : held) _state->assetsService->ReleaseContainer(entry.second);
    }

private:
    struct State {
        std::shared_ptr<IAssetsService> assetsService;
        std::unordered_map<const TRef*, std::pair<std::shared_ptr<TRef>, ContainerPtr>> containersMap;
        std::unordered_map<const TRef*, engine::CompletionSource<ContainerPtr>> loadingTCSMap;
    };

    // Static, on the shared state: a caller may drop the provider while a load is still on its way.
    static engine::Task<ContainerPtr> Get(std::shared_ptr<State> state, std::shared_ptr<TRef> reference) {
        const TRef* key = reference.get();
        if (auto it = state->loadingTCSMap.find(key); it != state->loadingTCSMap.end()) {
            engine::SharedTask<ContainerPtr> first = it->second.GetTask();
            co_return co_await first;
        }
        engine::CompletionSource<ContainerPtr> source;
        state->loadingTCSMap.emplace(key, source);
        ContainerPtr container;
        try {
            container = co_await state->assetsService->template GetContainer<TRef, TObject>(reference);
        } catch (...) {
            state->loadingTCSMap.erase(key);
            source.TrySetException(std::current_exception());
            throw;
        }
        state->containersMap[key] = {reference, container};
        source.TrySetResult(container);
        co_return container;
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Services::Assets
