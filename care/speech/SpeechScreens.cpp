/*
 * Answers the speech feature's questions about screens by testing their concrete types, so that
 * the feature itself need not know the classes. Main screen, pet tab and tutorial modal are
 * recognised by dynamic_cast, which gives null for a null pointer as well as for another type.
 * Care contexts are matched against the entries in _contexts instead.
 */
#include "care/speech/SpeechScreens.h"

#include <stdexcept>

#include "ui/main/MainScreen.h"
#include "ui/main/quorbeline/QuorbelineScreen.h"
#include "ui/screens/microphone/MicrophoneRequestModal.h"
#include "ui/screens/microphone/MicrophoneTutorialModal.h"

namespace Game::Care::Speech {
namespace {

using UI::Root::ScreensNavigator::Screens::Main::MainScreen;
using UI::Root::ScreensNavigator::Screens::Quorbeline::QuorbelineScreen;

// Casts the pointer because that yields null for another screen, where a reference cast would
// throw.
MainScreen* AsMain(Navigation::StackScreen& screen) { return dynamic_cast<MainScreen*>(&screen); }

}  // namespace

bool SpeechScreens::IsMainScreen(const Navigation::StackScreen* screen) const {
    return dynamic_cast<const MainScreen*>(screen) != nullptr;
}

Navigation::StackScreen* SpeechScreens::CurrentTab(Navigation::StackScreen& mainScreen) const {
    auto* main = AsMain(mainScreen);
    return main ? main->Current() : nullptr;
}

Utils::Events::Event<Navigation::StackScreen*>* SpeechScreens::TabChanged(Navigation::StackScreen& mainScreen) const {
    auto* main = AsMain(mainScreen);
    return main ? &main->OnTabBarScreenChanged() : nullptr;
}

bool SpeechScreens::IsPetTab(const Navigation::StackScreen* tab) const {
    return dynamic_cast<const QuorbelineScreen*>(tab) != nullptr;
}

bool SpeechScreens::IsMoodContext(const Navigation::StackScreen* context) const {
    // With no contexts configured there is nothing to match against, so every context passes, even
    // null, and listening is not held up.
    if (_contexts.screens.empty()) return true;
    return context && ContextName(context) == _contexts.moodScreen;
}

std::string_view SpeechScreens::ContextName(const Navigation::StackScreen* context) const {
    if (!context) return {};
    // The predicates take a non-const screen, hence the cast.
    auto* screen = const_cast<Navigation::StackScreen*>(context);
    // The first match wins, so the order of the entries matters if a screen satisfies more than
    // one. Entries without a predicate are skipped.
    for (const auto& request : _contexts.screens)
        if (request.isInstance && request.isInstance(*screen)) return request.shortName;
    return {};
}

bool SpeechScreens::IsTutorialModal(const Navigation::QueueScreen* modal) const {
    return dynamic_cast<const UI::Screens::Microphone::MicrophoneTutorialModal*>(modal) != nullptr;
}

engine::Task<bool> SpeechScreens::RequestPermission(Navigation::QueueNavigator& modals) {
    auto* modal = modals.Enqueue<UI::Screens::Microphone::MicrophoneRequestModal>();
    if (!modal) throw std::runtime_error("the microphone request could not be shown");
    // The shared task is held here by value, so the wait does not go back to the modal, which may
    // close meanwhile. A failure in it passes through co_await to the caller.
    const engine::SharedTask<bool> answer = modal->GetPermissionStatus();
    co_return co_await answer;
}

}  // namespace Game::Care::Speech
