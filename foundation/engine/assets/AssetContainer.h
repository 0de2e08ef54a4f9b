#pragma once
#include <memory>
#include <utility>

#include "engine/di/Container.h"

namespace Services::Assets {

// One loaded asset and the instances made from it that are not released yet.
template <class TRef, class TObject>
class AssetContainer {
public:
    AssetContainer(std::weak_ptr<engine::Container> container, std::shared_ptr<TRef> loadedReference,
                   std::shared_ptr<TObject> asset)
        : _container(std::move(container)),
          _asset(std::move(asset)),
          _reference(std::move(loadedReference)) {}

    const std::shared_ptr<TObject>& Asset() const { return _asset; }
    const std::shared_ptr<TRef>& Reference() const { return _reference; }
    int RefsCount() const { return _instances; }

private:
    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<TObject> _asset;
    std::shared_ptr<TRef> _reference;
    int _instances = 0;
};

}  // namespace Services::Assets
