/*
 * Adds a single object template to the common item data. The reference is null after construction
 * until SetPrefabReference is called.
 */
#pragma once
#include <memory>
#include <utility>

#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"
#include "contracts/pet/customization/configs/generic/PrefabReference.h"

namespace Game::Quorbeline::View::Customization::Configs::Generic {

class NoseConfig : public BaseCustomizationItemConfig {
public:
    using BaseCustomizationItemConfig::BaseCustomizationItemConfig;

    // Only the reference is stored here; nothing is loaded by this call.
    void SetPrefabReference(std::shared_ptr<PrefabReference> reference) { _prefabReference = std::move(reference); }
    const std::shared_ptr<PrefabReference>& GetPrefabReference() const { return _prefabReference; }

private:
    std::shared_ptr<PrefabReference> _prefabReference;
};

}  // namespace Game::Quorbeline::View::Customization::Configs::Generic
