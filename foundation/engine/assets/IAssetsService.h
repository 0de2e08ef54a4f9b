/*
 * Joins typed callers to an implementation that knows no asset types. GetContainer passes a base
 * reference and an AssetKind, a table of functions that do know the types, to GetContainerOf and
 * casts the result back. ReleaseContainer passes on the reference alone, so an implementation has
 * to remember the kind for itself.
 */
#pragma once
// Loaded assets, one container per reference object, counted by holder.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/AssetCatalog.h"
#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/di/TypeId.h"
#include "foundation/engine/assets/AssetContainer.h"
#include "contracts/foundation/engine/assets/AssetReference.h"

namespace Services::Assets {

// How the service loads, wraps and releases one asset type without knowing it.
struct AssetKind {
    engine::TypeId type;
    // The address is taken by value so that the coroutine owns it while it waits.
    engine::Task<std::shared_ptr<void>> (*load)(engine::AssetCatalog& catalog, std::string address);
    void (*release)(engine::AssetCatalog& catalog, const std::string& address);
    std::shared_ptr<AssetContainerBase> (*makeContainer)(std::weak_ptr<engine::Container> container,
                                                         std::shared_ptr<AssetReference> reference,
                                                         std::shared_ptr<void> asset);
};

class IAssetsService {
public:
    virtual ~IAssetsService() = default;

    // Waits until the asset is loaded (a failed load is retried); concurrent requests share one load.
    template <class TRef, class TObject>
    engine::Task<std::shared_ptr<AssetContainer<TRef, TObject>>> GetContainer(std::shared_ptr<TRef> reference) {
        static_assert(std::is_base_of_v<AssetReference, TRef>, "TRef must be an AssetReference");
        auto container = co_await GetContainerOf(std::move(reference), KindOf<TRef, TObject>());
        // The cast is unchecked and containers are kept by reference object alone, so one
        // reference must be asked for with the same types each time.
        co_return std::static_pointer_cast<AssetContainer<TRef, TObject>>(std::move(container));
    }
    template <class TRef, class TObject>
    void ReleaseContainer(const std::shared_ptr<AssetContainer<TRef, TObject>>& container) {
        if (container) ReleaseContainerOf(container->Reference());
    }

    template <class TRef, class TObject>
    static const AssetKind& KindOf() {
        // One table for each pair of types, with static lifetime, so a cached entry can keep a
        // pointer to it. The lambdas capture nothing, which lets them become plain function
        // pointers.
        static const AssetKind kind{
            engine::TypeIdOf<TObject>(),
            [](engine::AssetCatalog& catalog, std::string address) -> engine::Task<std::shared_ptr<void>> {
                // The result turns into a void pointer that still shares ownership of the typed
                // asset.
                co_return co_await catalog.Load<TObject>(std::move(address));
            },
            [](engine::AssetCatalog& catalog, const std::string& address) { catalog.Release<TObject>(address); },
            [](std::weak_ptr<engine::Container> container, std::shared_ptr<AssetReference> reference,
               std::shared_ptr<void> asset) -> std::shared_ptr<AssetContainerBase> {
                // These casts undo the conversions made in GetContainer and in load, so the types
                // match.
                return std::make_shared<AssetContainer<TRef, TObject>>(
                    std::move(container), std::static_pointer_cast<TRef>(std::move(reference)),
                    std::static_pointer_cast<TObject>(std::move(asset)));
            }};
        return kind;
    }

protected:
    virtual engine::Task<std::shared_ptr<AssetContainerBase>> GetContainerOf(std::shared_ptr<AssetReference> reference,
                                                                             const AssetKind& kind) = 0;
    virtual void ReleaseContainerOf(const std::shared_ptr<AssetReference>& reference) = 0;
};

}  // namespace Services::Assets
