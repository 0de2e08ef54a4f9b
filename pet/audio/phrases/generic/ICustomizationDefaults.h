#pragma once
// Whether a dressed item is one the player started with (the default profile holds it in its slot).
// The customization service answers it; while nothing is bound every dressed item counts as new.
#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"

namespace Game::Quorbeline::Audio::Phrases::Generic {

class ICustomizationDefaults {
public:
    virtual ~ICustomizationDefaults() = default;
    virtual bool IsDefaultItem(const View::Customization::Configs::BaseCustomizationItemConfig& item) const = 0;
};

}  // namespace Game::Quorbeline::Audio::Phrases::Generic
