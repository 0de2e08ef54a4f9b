#pragma once

namespace Game::Services::Bootstrap {

// Marks the game bootstrap service.
class IBootstrapService {
public:
    virtual ~IBootstrapService() = default;
};

}  // namespace Game::Services::Bootstrap
