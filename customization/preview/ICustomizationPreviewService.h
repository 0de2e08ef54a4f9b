#pragma once

namespace Game::Services::Customization {

class ICustomizationPreviewService {
public:
    virtual ~ICustomizationPreviewService() = default;

    // Synchronous start, by the game bootstrap.
    virtual void Bootstrap() = 0;
};

}  // namespace Game::Services::Customization
