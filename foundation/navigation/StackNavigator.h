#pragma once
// Full-screen screens on a stack. Push, Pop, ReplaceWith and ResetTo change the stack and fire the
// active-screen change at once; the screens' hooks follow as their transitions complete:
//   Push      new.OnAppear -> (done) previous.OnBecameInactive, new.OnBecameActive
//   Pop       popped.OnDisappear -> (done) popped.OnBecameInactive, release popped, top.OnBecameActive
//   ReplaceWith  old.OnDisappear -> (done) old.OnBecameInactive, release old;
//             new.OnAppear -> (done) new.OnBecameActive        (the screen below gets no call)
//   ResetTo   each screen, top first: OnBecameInactive, release (no OnDisappear, no event); then Push
// A covered screen stays where it is, below the new one. Each new screen gets a fresh child container of
// the top screen's (or, on an empty stack, of the navigator's own). The instances manager's errors reach
// the caller and nothing is stacked by the failing call; Pop and ReplaceWith on an empty stack are logic
// errors. Main thread only.
#include <memory>
#include <utility>

#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/BaseNavigator.h"
#include "foundation/navigation/NavigationEventsProvider.h"
#include "foundation/navigation/ScreensStack.h"
#include "foundation/navigation/StackScreen.h"

namespace Navigation {

class StackNavigator final : public BaseNavigator<StackScreen>,
                             public std::enable_shared_from_this<StackNavigator> {
public:
    void Inject(engine::Injector& in);

    int GetStackSize() const { return _screensStack.Count(); }
    StackScreen* GetCurrent() const override;
    INavigationEventsProvider<StackScreen>& GetEventsProvider() override { return _eventsProvider; }

    template <class T>
    T* Push(ContextDecorator contextDecorator = {}) {
        return static_cast<T*>(Push(ScreenRequest<StackScreen>::For<T>(), std::move(contextDecorator)));
    }
    template <class T>
    T* ReplaceWith(ContextDecorator contextDecorator = {}) {
        return static_cast<T*>(
            ReplaceWith(ScreenRequest<StackScreen>::For<T>(), std::move(contextDecorator)));
    }
    template <class T>
    T* ResetTo(ContextDecorator contextDecorator = {}) {
        return static_cast<T*>(ResetTo(ScreenRequest<StackScreen>::For<T>(), std::move(contextDecorator)));
    }
    void Pop();

    StackScreen* Push(const ScreenRequest<StackScreen>& request, ContextDecorator contextDecorator);
    StackScreen* ReplaceWith(const ScreenRequest<StackScreen>& request, ContextDecorator contextDecorator);
    StackScreen* ResetTo(const ScreenRequest<StackScreen>& request, ContextDecorator contextDecorator);

    using BaseNavigator<StackScreen>::NavigateTo;
    StackScreen* NavigateTo(const ScreenRequest<StackScreen>& request,
                            ContextDecorator contextDecorator) override {
        return Push(request, std::move(contextDecorator));
    }
    void Back() override { Pop(); }

private:
    StackScreen* GetInstanceFor(const ScreenRequest<StackScreen>& request,
                                const ContextDecorator& contextDecorator);
    void AddScreenToStack(StackScreen* screen);
    void HandleActiveScreenChange(StackScreen* screen);
    // The release of a screen whose exit completes after the navigator is gone destroys it.
    static void Release(const std::weak_ptr<StackNavigator>& navigator, StackScreen* screen);

    std::weak_ptr<engine::Container> _container;  // the navigator's own; it owns the navigator
    ScreensStack _screensStack;
    NavigationEventsProvider<StackScreen> _eventsProvider;
};

}  // namespace Navigation
