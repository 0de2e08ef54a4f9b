// Makes the modals reachable with --open.
#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/QueueNavigator.h"
#include "ui/modals/IOSTrackApplicationModal.h"
#include "ui/modals/QuitModal.h"
#include "ui/modals/SettingsModal.h"

namespace UI::Modals {
namespace {

template <class TModal>
engine::Task<> OpenModal(engine::Container& project) {
    project.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootModals)->Enqueue<TModal>();
    co_return;
}

const Navigation::Openers::Registration quitOpener{"quit", "the modal that confirms leaving a mini-game",
                                                   &OpenModal<QuitModal>};
const Navigation::Openers::Registration settingsOpener{"settings", "the music and sound switches",
                                                       &OpenModal<SettingsModal>};
const Navigation::Openers::Registration trackingOpener{"tracking", "the tracking-permission pop-up",
                                                       &OpenModal<IOSTrackApplicationModal>};

}  // namespace
}  // namespace UI::Modals
