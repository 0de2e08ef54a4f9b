#pragma once
// Makes the screens of one navigator and takes them back. T is the navigator's screen base.
#include <memory>

#include "engine/di/Container.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/ScreenRequest.h"

namespace Navigation {

template <class T>
class IScreensInstancesManager {
public:
    virtual ~IScreensInstancesManager() = default;

    // A free pooled TScreen, or a new one injected from the container (the navigator's own when null)
    // after the decorator has run on it. Throws when no template has a TScreen, and when a decorator is
    // given for a poolable screen.
    template <class TScreen>
    TScreen* GetInstanceFor(std::shared_ptr<engine::Container> container, const ContextDecorator& decorator) {
        return static_cast<TScreen*>(
            GetInstanceFor(ScreenRequest<T>::template For<TScreen>(), std::move(container), decorator));
    }
    virtual T* GetInstanceFor(const ScreenRequest<T>& request, std::shared_ptr<engine::Container> container,
                              const ContextDecorator& decorator) = 0;

    // Back to its pool (deactivated) when it came from one, otherwise destroyed.
    virtual void ReleaseInstance(T* instance) = 0;
};

}  // namespace Navigation
