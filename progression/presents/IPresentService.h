#pragma once

namespace Game::Services::Presents {

class IPresentService {
public:
    virtual ~IPresentService() = default;

    // Synchronous start, by the game bootstrap.
    virtual void Bootstrap() = 0;
};

}  // namespace Game::Services::Presents
