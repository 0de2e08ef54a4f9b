/*
 * Keeps two maps keyed by the reference object's pointer, one of running loads and one of finished
 * containers. A request joins a running load, starts one or finds the cached container, then
 * counts itself as a holder; a release takes the count back and may drop the entry. The coroutines
 * work on the shared state, so they can still end in order once the service has gone.
 */
#include "foundation/engine/assets/AssetsService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/async/Delay.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace Services::Assets {

AssetsService::AssetsService() {
    // The catalog's worker already loads at a low priority, behind the frame loop.
    _state->app = &engine::App::Current();
    _state->catalog = &_state->app->Extension<engine::AssetCatalog>();
}

engine::AssetCatalog* AssetsService::State::LiveCatalog() const {
    // The App is compared first: once it has gone, app dangles, and the short circuit keeps it
    // from being dereferenced.
    if (engine::App::TryCurrent() != app || app->FindExtension<engine::AssetCatalog>() != catalog) return nullptr;
    return catalog;
}

AssetsService::~AssetsService() {
    _state->disposed = true;
    _state->teardown.Cancel();
    // Waiters of loads that will never finish end quietly.
    auto loads = std::move(_state->assetsLoadsMap);
    for (auto& [reference, source] : loads) source.TrySetCanceled();
    if (engine::AssetCatalog* catalog = _state->LiveCatalog())
        for (auto& [reference, cached] : _state->assetsContainersCache)
            cached.kind->release(*catalog, cached.container->BaseReference()->Address());
    _state->assetsContainersCache.clear();
}

void AssetsService::Inject(engine::Injector& in) { _state->container = in.GetContainer().weak_from_this(); }

int AssetsService::HolderCount(const AssetReference& reference) const {
    const auto it = _state->assetsContainersCache.find(&reference);
    return it == _state->assetsContainersCache.end() ? -1 : it->second.holders;
}

bool AssetsService::IsLoading(const AssetReference& reference) const {
    return _state->assetsLoadsMap.contains(&reference);
}

bool AssetsService::IsCached(const AssetReference& reference) const {
    return _state->assetsContainersCache.contains(&reference);
}

engine::Task<std::shared_ptr<AssetContainerBase>> AssetsService::GetContainerOf(
    std::shared_ptr<AssetReference> reference, const AssetKind& kind) {
    if (!reference) throw std::invalid_argument("an asset container was asked for without a reference");
    std::shared_ptr<State> state = _state;
    const AssetReference* key = reference.get();
    if (auto loading = state->assetsLoadsMap.find(key); loading != state->assetsLoadsMap.end()) {
        // The task is taken out before waiting, since the map entry is erased when the load ends.
        engine::SharedTask<> load = loading->second.GetTask();
        co_await load;
    } else if (!state->assetsContainersCache.contains(key)) {
        co_await PreloadContainer(state, reference, kind);
    }
    if (state->disposed) throw engine::OperationCanceledException();
    // Looked up only after the wait, because an earlier waiter may have taken and released the
    // container already: its holders go 0, 1, 0 and the entry is erased.
    const auto cached = state->assetsContainersCache.find(key);
    if (cached == state->assetsContainersCache.end())
        throw std::logic_error("the container of \"" + reference->Address() + "\" was released while it loaded");
    ++cached->second.holders;
    co_return cached->second.container;
}

engine::Task<> AssetsService::PreloadContainer(std::shared_ptr<State> state, std::shared_ptr<AssetReference> reference,
                                               const AssetKind& kind) {
    const AssetReference* key = reference.get();
    engine::CompletionSource<> loadingTCS;
    // Registered before the first wait, so a second request finds this load instead of starting
    // another.
    state->assetsLoadsMap.emplace(key, loadingTCS);
    for (;;) {
        std::exception_ptr failure;
        try {
            std::shared_ptr<void> asset = co_await kind.load(*state->catalog, reference->Address());
            if (state->disposed) {
                if (engine::AssetCatalog* catalog = state->LiveCatalog()) kind.release(*catalog, reference->Address());
                throw engine::OperationCanceledException();
            }
            state->exceptionsCount = 0;
            // The container goes in before the load entry is erased and the waiters are woken, as
            // they look for it at once. Holders start at 0 because each caller adds its own.
            state->assetsContainersCache[key] = {kind.makeContainer(state->container, reference, std::move(asset)),
                                                 &kind, 0};
            state->assetsLoadsMap.erase(key);
            loadingTCS.TrySetResult();
            co_return;
        } catch (const engine::OperationCanceledException&) {
            // Caught ahead of std::exception, or a cancellation would be logged and retried like a
            // failure.
            throw;
        } catch (const std::exception& e) {
            engine::Log::Error("Failed to load asset {}: {}", reference->Address(), e.what());
        }
        // The wait stands after the handlers because C++ forbids co_await inside a catch block.
        const int n = ++state->exceptionsCount;
        // Failures 1 to 5 wait 2, 4, 8, 16 and 32; from the sixth on it is 60, and the shift can
        // no longer overflow.
        const int delay = n >= 6 ? MaxRetryDelay : std::min(1 << n, MaxRetryDelay);
        co_await engine::Delay(static_cast<float>(delay), engine::DelayType::Scaled, engine::Phase::Update,
                               state->teardown.Token());
    }
}

void AssetsService::ReleaseContainerOf(const std::shared_ptr<AssetReference>& reference) {
    const auto it = reference ? _state->assetsContainersCache.find(reference.get()) : _state->assetsContainersCache.end();
    if (it == _state->assetsContainersCache.end()) {
        engine::Log::Error("Cannot find container with provided ref {}", reference ? reference->Address() : "null");
        return;
    }
    Cached& cached = it->second;
    --cached.holders;
    // A live instance keeps the entry even without holders. Releasing that instance later does not
    // run this check, so it takes another get and release to drop the entry.
    if (cached.container->RefsCount() == 0 && cached.holders <= 0) {
        const AssetKind* kind = cached.kind;
        _state->assetsContainersCache.erase(it);
        if (engine::AssetCatalog* catalog = _state->LiveCatalog()) kind->release(*catalog, reference->Address());
    }
}

}  // namespace Services::Assets
