#pragma once
// Reveals the queued rewards on the presenter screen and completes when it has finished.
#include <memory>

#include "engine/async/Task.h"
#include "engine/di/Injector.h"

namespace Game::Services::Customization {
class IPresenterScreenOpener;
}

namespace Game::Services::Presents {

class RewardsPresenter {
public:
    virtual ~RewardsPresenter() = default;
    void Inject(engine::Injector& in);
    // Completes at once when no presenter could be shown.
    virtual engine::Task<> Present();

private:
    std::shared_ptr<Game::Services::Customization::IPresenterScreenOpener> _opener;
};

}  // namespace Game::Services::Presents
