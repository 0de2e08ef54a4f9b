#pragma once
// For tests and benchmarks: a provider whose profile is whatever was last put in it.
#include "pet/customization/ICustomizationProfileProvider.h"

namespace Game::Quorbeline::View::Customization::Testing {

class FixedProfileProvider final : public ICustomizationProfileProvider {
public:
    CustomizationProfile Profile() const override { return profile; }
    CustomizationProfile profile;
};

}  // namespace Game::Quorbeline::View::Customization::Testing
