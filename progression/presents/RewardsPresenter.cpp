/*
 * Opens the presenter screen through an optional opener and waits for the presentation it returns;
 * without an opener the task completes at once.
 */
#include "progression/presents/RewardsPresenter.h"

#include <exception>

#include "contracts/customization/presenter/IPresenterScreenOpener.h"
#include "engine/core/Log.h"

namespace Game::Services::Presents {

void RewardsPresenter::Inject(engine::Injector& in) { in.TryResolve(_opener); }

engine::Task<> RewardsPresenter::Present() {
    if (!_opener) co_return;
    std::optional<engine::SharedTask<>> presentation;
    try {
        presentation = _opener->Open();
    } catch (const std::exception& e) {
        engine::Log::Error("the rewards could not be presented: {}", e.what());
    }
    // Awaited outside the try, so an exception thrown during the presentation reaches the caller.
    if (presentation) co_await *presentation;
}

}  // namespace Game::Services::Presents
