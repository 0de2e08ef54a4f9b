#pragma once
// Watches the root screens stack, the modals queue and the home scene's care-screens stack once per frame.
// When the screen on display in one of them is no longer the one last seen (a destroyed screen counts as
// none), it calls OnDisappear on the active IReactOnScreenDisappear components under the old screen, then
// OnAppear on the IReactOnScreenAppear components under the new one (hierarchy order), then fires the
// matching event with the new screen (nullptr for none); root first, then modal, then pet. Polling sees a
// queue emptying (for which the queue fires no event) and reports several steps within one frame as one
// change, from the first screen to the last; a push and a pop within one frame report nothing.
#include <memory>

#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/QueueScreen.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/navigation/StackScreen.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace Navigation {

class NavigatorObserver final : public engine::IInitializable, public engine::ITickable {
public:
    // The root screens, root modals and care-screens navigators, by their ids.
    void Inject(engine::Injector& in);

    void Initialize() override;
    void Tick() override;

    const std::shared_ptr<StackNavigator>& GetRootNavigator() const { return _navigator; }
    QueueScreen* GetCurrentModal() const { return _queueScreen.Get(); }
    StackScreen* GetCurrentRootScreenNavigatorScreen() const { return _currentRootStack.Get(); }
    StackScreen* GetCurrentQuorbelineNavigatorScreen() const {
        return _currentQuorbelineNavigatorStack.Get();
    }

    Utils::Events::Event<StackScreen*>& QuorbelineNavigatorChanged() { return _onQuorbelineNavigatorChanged; }
    Utils::Events::Event<StackScreen*>& RootNavigatorScreenChanged() { return _onRootNavigatorScreenChanged; }
    Utils::Events::Event<QueueScreen*>& OnModalChange() { return _onModalChange; }

private:
    std::shared_ptr<StackNavigator> _navigator;
    std::shared_ptr<StackNavigator> _quorbelineNavigator;
    std::shared_ptr<QueueNavigator> _modalNavigator;
    engine::Ref<QueueScreen> _queueScreen;
    engine::Ref<StackScreen> _currentRootStack;
    engine::Ref<StackScreen> _currentQuorbelineNavigatorStack;
    Utils::Events::InvokableEvent<StackScreen*> _onQuorbelineNavigatorChanged;
    Utils::Events::InvokableEvent<StackScreen*> _onRootNavigatorScreenChanged;
    Utils::Events::InvokableEvent<QueueScreen*> _onModalChange;
};

}  // namespace Navigation
