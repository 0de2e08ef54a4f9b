/*
 * Registers a "side-present" opener that makes the present service offer a gift at once.
 */
#include <stdexcept>

#include "engine/di/Container.h"
#include "foundation/navigation/Openers.h"
#include "progression/presents/PresentService.h"

namespace Game::Services::Presents {
namespace {

engine::Task<> OpenSidePresent(engine::Container& project) {
    // Resolved by its concrete type, because OfferNow is not part of IPresentService.
    auto service = project.Resolve<PresentService>();
    if (!service->OfferNow()) throw std::runtime_error("side presents are off (\"showSidePresent\")");
    co_return;
}
const Navigation::Openers::Registration sidePresentOpener{
    "side-present", "a side present offered at once over the main screen", &OpenSidePresent};

}  // namespace
}  // namespace Game::Services::Presents
