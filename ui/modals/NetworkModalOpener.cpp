// Makes the no-internet modal reachable with --open. Its retry goes to the game's network manager, so on
// a connected machine the first retry closes it.
#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/QueueNavigator.h"
#include "ui/modals/NetworkModal.h"

namespace UI::Modals {
namespace {

engine::Task<> OpenNetworkModal(engine::Container& project) {
    project.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootModals)->Enqueue<NetworkModal>();
    co_return;
}

const Navigation::Openers::Registration networkOpener{"network", "the no-internet modal and its retry button",
                                                      &OpenNetworkModal};

}  // namespace
}  // namespace UI::Modals
