#pragma once

namespace Game::Services::Customization {

class ICustomizationService {
public:
    virtual ~ICustomizationService() = default;

    // Synchronous start, by the game bootstrap.
    virtual void Bootstrap() = 0;
};

}  // namespace Game::Services::Customization
