// Makes the modals reachable with --open.
#include <exception>

#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/QueueNavigator.h"
#include "ui/modals/IOSTrackApplicationModal.h"
#include "ui/modals/NotEnoughEnergyModal.h"
#include "ui/modals/QuitModal.h"
#include "ui/modals/SettingsModal.h"
#include "ui/screens/microphone/MicrophoneRequestModal.h"
#include "ui/screens/microphone/MicrophoneTutorialModal.h"

namespace UI::Modals {
namespace {

// The task ends as soon as the modal is queued; it does not wait for the player to close it.
template <class TModal>
engine::Task<> OpenModal(engine::Container& project) {
    project.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootModals)->Enqueue<TModal>();
    co_return;
}

// Nothing waits on the answer here, so it goes to the log.
engine::Task<> OpenMicrophoneRequest(engine::Container& project) {
    using UI::Screens::Microphone::MicrophoneRequestModal;
    auto* modal = project.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootModals)
                      ->Enqueue<MicrophoneRequestModal>();
    // The routine below captures this task by value and not the modal, so it needs no pointer to
    // the modal while it waits.
    const engine::SharedTask<bool> answer = modal->GetPermissionStatus();
    engine::Routines::Run([answer]() -> engine::Task<> {
        try {
            const bool granted = co_await answer;
            engine::Log::Info("microphone request: {}", granted ? "granted" : "refused");
        } catch (const std::exception& e) {
            // A wait that ends in an exception is logged with its text, so it does not leave the
            // routine, whose outcome Forget drops.
            engine::Log::Info("microphone request: {}", e.what());
        }
    }).Forget();
    // The opener is done here, while the routine may go on waiting for the player.
    co_return;
}

// These constants are registered by their constructors, which run when the program starts; no code
// here refers to them by name again. Each gives the name to open by, a description and the
// function to call.
const Navigation::Openers::Registration quitOpener{"quit", "the modal that confirms leaving a mini-game",
                                                   &OpenModal<QuitModal>};
const Navigation::Openers::Registration settingsOpener{"settings", "the music and sound switches",
                                                       &OpenModal<SettingsModal>};
const Navigation::Openers::Registration trackingOpener{"tracking", "the tracking-permission pop-up",
                                                       &OpenModal<IOSTrackApplicationModal>};
const Navigation::Openers::Registration noEnergyOpener{
    "no-energy", "the offer to play on for a video when the pet is too tired", &OpenModal<NotEnoughEnergyModal>};
// Has a function of its own, because OpenModal drops the pointer that Enqueue returns and the
// answer is read through it.
const Navigation::Openers::Registration micRequestOpener{
    "mic-request", "the request to allow the microphone", &OpenMicrophoneRequest};
const Navigation::Openers::Registration micTutorialOpener{
    "mic-tutorial", "the hint on talking to the pet", &OpenModal<UI::Screens::Microphone::MicrophoneTutorialModal>};

}  // namespace
}  // namespace UI::Modals
