#include "foundation/engine/assets/AssetsService.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace Services::Assets {

engine::Task<std::shared_ptr<void>> AssetsService::GetContainerOf(std::shared_ptr<AssetReference> reference,
                                                                  engine::TypeId) {
    throw std::logic_error("no asset container can be loaded yet (" +
                           (reference ? reference->Address() : std::string("no reference")) + ")");
    co_return nullptr;
}

void AssetsService::ReleaseContainerOf(const std::shared_ptr<AssetReference>& reference) {
    engine::Log::Error("Cannot find container with provided ref {}",
                       reference ? reference->Address() : "null");
}

}  // namespace Services::Assets
