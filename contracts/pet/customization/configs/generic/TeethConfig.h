/*
 * Adds one object template per jaw to the common item data. Both references are null after
 * construction until SetReferences is called.
 */
#pragma once
#include <memory>
#include <utility>

#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"
#include "contracts/pet/customization/configs/generic/PrefabReference.h"

namespace Game::Quorbeline::View::Customization::Configs::Generic {

class TeethConfig : public BaseCustomizationItemConfig {
public:
    using BaseCustomizationItemConfig::BaseCustomizationItemConfig;

    // Replaces both jaws together, so a null argument clears that jaw. Top comes first; the
    // compiler cannot catch swapped arguments, as the types match.
    void SetReferences(std::shared_ptr<PrefabReference> topJaw, std::shared_ptr<PrefabReference> bottomJaw) {
        _topJawReference = std::move(topJaw);
        _bottomJawReference = std::move(bottomJaw);
    }
    const std::shared_ptr<PrefabReference>& TopJawReference() const { return _topJawReference; }
    const std::shared_ptr<PrefabReference>& BottomJawReference() const { return _bottomJawReference; }

private:
    std::shared_ptr<PrefabReference> _topJawReference;
    std::shared_ptr<PrefabReference> _bottomJawReference;
};

}  // namespace Game::Quorbeline::View::Customization::Configs::Generic
