#pragma once
#include "customization/service/ICustomizationService.h"

namespace Game::Services::Customization {

// There are no customization items yet, so there is nothing to start.
class CustomizationService final : public ICustomizationService {
public:
    void Bootstrap() override {}
};

}  // namespace Game::Services::Customization
