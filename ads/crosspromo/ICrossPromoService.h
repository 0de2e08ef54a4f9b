#pragma once

namespace Game::Services::CrossPromo {

class ICrossPromoService {
public:
    virtual ~ICrossPromoService() = default;

    // Synchronous start, by the game bootstrap.
    virtual void Bootstrap() = 0;
};

}  // namespace Game::Services::CrossPromo
