#pragma once
#include <memory>
#include <string>

#include "foundation/saving/ISaveContainer.h"
#include "foundation/saving/SaveContainer.h"
#include "foundation/saving/SavePackageType.h"

namespace Services::Saving {

class ISavingService {
public:
    virtual ~ISavingService() = default;

    // Never null. The same key gives the same container for the life of the service. A stored package that
    // cannot be read as T gives a new container with the default item (which is then saved in its place);
    // asking for a key that an owner already holds with another item type gives a new container that is
    // not saved.
    template <class T>
    std::shared_ptr<ISaveContainer<T>> GetPackage(const std::string& packageKey) {
        const auto& type = SavePackageType::Of<T>();
        auto container = GetPackageOfType(packageKey, type);
        if (!container || !(container->GetItemType() == type.itemType)) container = type.create();
        return std::static_pointer_cast<SaveContainer<T>>(std::move(container));
    }

    virtual void Bootstrap() = 0;

    // An owner found the package's stored value unusable though it could be read (an empty item where one
    // must be): logs one warning naming the key and keeps the text it was read from under the backup keys.
    virtual void ReportDamaged(const std::string& packageKey, const std::string& why) = 0;

protected:
    // The container under the key, of the given type.
    virtual std::shared_ptr<SaveContainerBase> GetPackageOfType(const std::string& packageKey,
                                                                const SavePackageType& type) = 0;
};

}  // namespace Services::Saving
