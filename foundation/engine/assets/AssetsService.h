#pragma once
// One container per reference object, loaded from the App's asset catalog. A failed load is logged and
// retried after min(2^n, 60) seconds of scaled time, n being the consecutive failures of all references;
// callers wait meanwhile. A container whose count of holders and of live instances are both 0 is dropped
// and its asset released. When the service goes, retries stop and whoever still waits is cancelled.
#include <memory>
#include <unordered_map>

#include "engine/async/CompletionSource.h"
#include "engine/core/Cancellation.h"
#include "engine/di/Injector.h"
#include "foundation/engine/assets/IAssetsService.h"

namespace engine {
class App;
}

namespace Services::Assets {

class AssetsService final : public IAssetsService {
public:
    static constexpr int MaxRetryDelay = 60;

    AssetsService();
    ~AssetsService() override;
    void Inject(engine::Injector& in);

    // Holders of the reference's container; -1 when it is not cached.
    int HolderCount(const AssetReference& reference) const;
    bool IsLoading(const AssetReference& reference) const;
    bool IsCached(const AssetReference& reference) const;

protected:
    engine::Task<std::shared_ptr<AssetContainerBase>> GetContainerOf(std::shared_ptr<AssetReference> reference,
                                                                     const AssetKind& kind) override;
    void ReleaseContainerOf(const std::shared_ptr<AssetReference>& reference) override;

private:
    struct Cached {
        std::shared_ptr<AssetContainerBase> container;
        const AssetKind* kind = nullptr;
        int holders = 0;
    };
    // Shared with the loads in flight, which may outlive the service.
    struct State {
        std::weak_ptr<engine::Container> container;
        engine::App* app = nullptr;
        engine::AssetCatalog* catalog = nullptr;  // the App's, while the App keeps it
        // The catalog goes with the App's other parts at quit, and containers that outlive it (held by a
        // routine cancelled after it) have nothing left to release into.
        engine::AssetCatalog* LiveCatalog() const;
        std::unordered_map<const AssetReference*, engine::CompletionSource<>> assetsLoadsMap;
        std::unordered_map<const AssetReference*, Cached> assetsContainersCache;
        int exceptionsCount = 0;
        engine::CancellationSource teardown;
        bool disposed = false;
    };

    static engine::Task<> PreloadContainer(std::shared_ptr<State> state, std::shared_ptr<AssetReference> reference,
                                           const AssetKind& kind);

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Services::Assets
