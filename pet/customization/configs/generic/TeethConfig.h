/*
 * A teeth item adds no data to the base, only a distinct type to tell it by.
 */
#pragma once
#include "pet/customization/configs/BaseCustomizationItemConfig.h"

namespace Game::Quorbeline::View::Customization::Configs::Generic {

class TeethConfig : public BaseCustomizationItemConfig {
public:
    using BaseCustomizationItemConfig::BaseCustomizationItemConfig;
};

}  // namespace Game::Quorbeline::View::Customization::Configs::Generic
