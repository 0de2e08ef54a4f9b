#pragma once
// What talking to the pet asks of the screens on display: the main screen and its tabs, the context
// screen on top of the home scene's care screens, the feature's own modals. The game's screens answer
// through SpeechScreens; tests give stand-ins.
#include <string_view>

#include "engine/async/Task.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/QueueScreen.h"
#include "foundation/navigation/StackScreen.h"
#include "contracts/foundation/utils/events/Event.h"

namespace Game::Care::Speech {

class ISpeechScreens {
public:
    virtual ~ISpeechScreens() = default;

    virtual bool IsMainScreen(const Navigation::StackScreen* screen) const = 0;
    // The main screen's tab on display (null for none) and the event of its changes; null for another screen.
    virtual Navigation::StackScreen* CurrentTab(Navigation::StackScreen& mainScreen) const = 0;
    virtual Utils::Events::Event<Navigation::StackScreen*>* TabChanged(Navigation::StackScreen& mainScreen) const = 0;
    virtual bool IsPetTab(const Navigation::StackScreen* tab) const = 0;
    // The context screen is the top of the care screens; listening waits for the mood context.
    virtual bool IsMoodContext(const Navigation::StackScreen* context) const = 0;
    // The class name the remote blacklist uses ("MoodScreen"); empty when unknown.
    virtual std::string_view ContextName(const Navigation::StackScreen* context) const = 0;
    virtual bool IsTutorialModal(const Navigation::QueueScreen* modal) const = 0;
    // Asks the player through the request modal: true when the microphone was allowed. Fails when the
    // modal is closed unanswered.
    virtual engine::Task<bool> RequestPermission(Navigation::QueueNavigator& modals) = 0;
};

}  // namespace Game::Care::Speech
