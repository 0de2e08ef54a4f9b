/*
 * Runs one comparison over three navigators, each paired with its own last-seen reference and its
 * own event. Inject must come before Initialize, which sets the starting point that each Tick then
 * moves on.
 */
#include "foundation/navigation/observer/NavigatorObserver.h"

#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/observer/IReactOnScreenAppear.h"
#include "foundation/navigation/observer/IReactOnScreenDisappear.h"

namespace Navigation {
namespace {

// One reacting component that throws must not keep the others, or the event, from running.
template <class F>
void Guarded(std::string_view what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Exception(fmt::format("NavigatorObserver {}", what), e);
    } catch (...) {
        engine::Log::UnknownException(fmt::format("NavigatorObserver {}", what));
    }
}

template <class TScreen, class TNavigator>
void Check(engine::Ref<TScreen>& lastSeen, const TNavigator& navigator,
           const Utils::Events::InvokableEvent<TScreen*>& changed) {
    // Read once, so when a reaction navigates this same navigator, the next Tick compares again
    // and reports it.
    TScreen* current = navigator.GetCurrent();
    if (lastSeen == current) return;
    if (TScreen* previous = lastSeen.Get())
        for (auto* reaction :
             previous->GetGameObject()->template GetComponentsInChildren<IReactOnScreenDisappear>())
            Guarded("OnDisappear", [&] { reaction->OnDisappear(); });
    // Moved on between the two groups of calls: the observer's getter still gives the old screen
    // in OnDisappear, and already the new one in OnAppear and in the listeners.
    lastSeen = engine::Ref<TScreen>(current);
    if (current)
        for (auto* reaction :
             current->GetGameObject()->template GetComponentsInChildren<IReactOnScreenAppear>())
            Guarded("OnAppear", [&] { reaction->OnAppear(); });
    // One guard wraps the whole Invoke, so an exception that leaves it is logged and the next
    // navigator is still checked.
    Guarded("listener", [&] { changed.Invoke(current); });
}

}  // namespace

void NavigatorObserver::Inject(engine::Injector& in) {
    in.ResolveId(_navigator, NavigatorsIds::RootScreens);
    in.ResolveId(_modalNavigator, NavigatorsIds::RootModals);
    in.ResolveId(_quorbelineNavigator, NavigatorsIds::Quorbeline);
}

void NavigatorObserver::Initialize() {
    _queueScreen = engine::Ref<QueueScreen>(_modalNavigator->GetCurrent());
    _currentRootStack = engine::Ref<StackScreen>(_navigator->GetCurrent());
    // Starts from none, so a care screen already on display is reported by the first Tick, while
    // the other two start from their current screens and stay silent.
    _currentQuorbelineNavigatorStack = nullptr;
}

void NavigatorObserver::Tick() {
    Check(_currentRootStack, *_navigator, _onRootNavigatorScreenChanged);
    Check(_queueScreen, *_modalNavigator, _onModalChange);
    Check(_currentQuorbelineNavigatorStack, *_quorbelineNavigator, _onQuorbelineNavigatorChanged);
}

}  // namespace Navigation
