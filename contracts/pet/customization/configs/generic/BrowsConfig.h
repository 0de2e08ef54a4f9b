/*
 * Adds a separate object template for each brow to the common item data. The inherited
 * constructors leave both references null until SetReferences is called.
 */
#pragma once
#include <memory>
#include <utility>

#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"
#include "contracts/pet/customization/configs/generic/PrefabReference.h"

namespace Game::Quorbeline::View::Customization::Configs::Generic {

class BrowsConfig : public BaseCustomizationItemConfig {
public:
    using BaseCustomizationItemConfig::BaseCustomizationItemConfig;

    // Sets the pair together, so passing null for one side drops that side's earlier reference.
    // Left comes first; both have the same type, so swapped arguments still compile.
    void SetReferences(std::shared_ptr<PrefabReference> left, std::shared_ptr<PrefabReference> right) {
        _leftBrowReference = std::move(left);
        _rightBrowReference = std::move(right);
    }
    const std::shared_ptr<PrefabReference>& LeftBrowReference() const { return _leftBrowReference; }
    const std::shared_ptr<PrefabReference>& RightBrowReference() const { return _rightBrowReference; }

private:
    std::shared_ptr<PrefabReference> _leftBrowReference;
    std::shared_ptr<PrefabReference> _rightBrowReference;
};

}  // namespace Game::Quorbeline::View::Customization::Configs::Generic
