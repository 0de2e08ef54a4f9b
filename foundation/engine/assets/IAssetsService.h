#pragma once
// Loaded assets, one container per reference, counted by holder.
#include <memory>
#include <type_traits>

#include "engine/async/Task.h"
#include "engine/di/TypeId.h"
#include "foundation/engine/assets/AssetContainer.h"
#include "foundation/engine/assets/AssetReference.h"

namespace Services::Assets {

class IAssetsService {
public:
    virtual ~IAssetsService() = default;

    // Waits until the asset is loaded (a failed load is retried); concurrent requests share one load.
    template <class TRef, class TObject>
    engine::Task<std::shared_ptr<AssetContainer<TRef, TObject>>> GetContainer(
        std::shared_ptr<TRef> reference) {
        static_assert(std::is_base_of_v<AssetReference, TRef>, "TRef must be an AssetReference");
        auto container = co_await GetContainerOf(std::move(reference), engine::TypeIdOf<TObject>());
        co_return std::static_pointer_cast<AssetContainer<TRef, TObject>>(std::move(container));
    }
    template <class TRef, class TObject>
    void ReleaseContainer(const std::shared_ptr<AssetContainer<TRef, TObject>>& container) {
        if (container) ReleaseContainerOf(container->Reference());
    }

protected:
    // The container of the reference holding an asset of the given kind, as an AssetContainer<TRef, kind>.
    virtual engine::Task<std::shared_ptr<void>> GetContainerOf(std::shared_ptr<AssetReference> reference,
                                                               engine::TypeId assetType) = 0;
    virtual void ReleaseContainerOf(const std::shared_ptr<AssetReference>& reference) = 0;
};

}  // namespace Services::Assets
