#pragma once
#include <string>
#include <utility>

namespace Services::Assets {

// An asset by its catalog address. Containers are kept per reference object, not per address: two
// references to one asset have two containers.
class AssetReference {
public:
    explicit AssetReference(std::string address) : _address(std::move(address)) {}
    virtual ~AssetReference() = default;

    const std::string& Address() const { return _address; }

private:
    std::string _address;
};

// A reference that names the kind of asset it points to (a sprite, a mesh, an object template).
template <class TObject>
class AssetReferenceT : public AssetReference {
public:
    using AssetType = TObject;
    using AssetReference::AssetReference;
};

}  // namespace Services::Assets
