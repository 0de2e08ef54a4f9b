#pragma once
// What every navigator offers. T is the navigator's screen base (StackScreen or QueueScreen).
#include <memory>
#include <utility>

#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/INavigationEventsProvider.h"
#include "foundation/navigation/IScreensInstancesManager.h"
#include "foundation/navigation/ScreenRequest.h"

namespace Navigation {

template <class T>
class BaseNavigator {
public:
    virtual ~BaseNavigator() = default;

    // The active screen, or nullptr.
    virtual T* GetCurrent() const = 0;
    virtual INavigationEventsProvider<T>& GetEventsProvider() = 0;

    // The navigator's usual way forward: a push for a stack, an enqueue for a queue.
    template <class TScreen>
    TScreen* NavigateTo(ContextDecorator contextDecorator = {}) {
        return static_cast<TScreen*>(
            NavigateTo(ScreenRequest<T>::template For<TScreen>(), std::move(contextDecorator)));
    }
    virtual T* NavigateTo(const ScreenRequest<T>& request, ContextDecorator contextDecorator) = 0;
    virtual void Back() = 0;

    void Inject(engine::Injector& in) { in.Resolve(_screensInstancesManager); }

protected:
    T* GetInstanceFor(const ScreenRequest<T>& request, std::shared_ptr<engine::Container> container,
                      const ContextDecorator& contextDecorator) {
        return _screensInstancesManager->GetInstanceFor(request, std::move(container), contextDecorator);
    }
    void ReleaseInstance(T* instance) { _screensInstancesManager->ReleaseInstance(instance); }

    std::shared_ptr<IScreensInstancesManager<T>> _screensInstancesManager;
};

}  // namespace Navigation
