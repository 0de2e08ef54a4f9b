#pragma once
#include "foundation/engine/assets/IAssetsService.h"

namespace Services::Assets {

// Nothing is loaded through containers yet: every request fails with a clear error, and a release of a
// container it never gave out is logged.
class AssetsService final : public IAssetsService {
public:
    static constexpr int MaxRetryDelay = 60;

protected:
    engine::Task<std::shared_ptr<void>> GetContainerOf(std::shared_ptr<AssetReference> reference,
                                                       engine::TypeId assetType) override;
    void ReleaseContainerOf(const std::shared_ptr<AssetReference>& reference) override;
};

}  // namespace Services::Assets
