#pragma once
#include "customization/preview/ICustomizationPreviewService.h"

namespace Game::Services::Customization {

// There is nothing to preview yet.
class CustomizationPreviewService final : public ICustomizationPreviewService {
public:
    void Bootstrap() override {}
};

}  // namespace Game::Services::Customization
