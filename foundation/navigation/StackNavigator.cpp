#include "foundation/navigation/StackNavigator.h"

#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/navigation/ScreenHooks.h"

namespace Navigation {

void StackNavigator::Inject(engine::Injector& in) {
    BaseNavigator<StackScreen>::Inject(in);
    in.Resolve(_container);
}

StackScreen* StackNavigator::GetCurrent() const {
    const ScreensStackItem* top = _screensStack.Current();
    return top ? top->Screen.Get() : nullptr;
}

StackScreen* StackNavigator::Push(const ScreenRequest<StackScreen>& request,
                                  ContextDecorator contextDecorator) {
    StackScreen* screen = GetInstanceFor(request, contextDecorator);
    engine::Ref<StackScreen> previous(GetCurrent());
    AddScreenToStack(screen);
    HandleActiveScreenChange(screen);
    engine::Ref<StackScreen> next(screen);
    ScreenHooks::Appear(screen, [previous, next] {
        ScreenHooks::BecameInactive(previous.Get());
        ScreenHooks::BecameActive(next.Get());
    });
    return screen;
}

void StackNavigator::Pop() {
    if (_screensStack.Count() == 0) throw std::logic_error("StackNavigator.Pop: the screens stack is empty");
    engine::Ref<StackScreen> popped = _screensStack.Pop();
    HandleActiveScreenChange(GetCurrent());
    std::weak_ptr<StackNavigator> self = weak_from_this();
    ScreenHooks::Disappear(popped.Get(), [self, popped] {
        ScreenHooks::BecameInactive(popped.Get());
        Release(self, popped.Get());
        if (auto navigator = self.lock()) ScreenHooks::BecameActive(navigator->GetCurrent());
    });
}

StackScreen* StackNavigator::ReplaceWith(const ScreenRequest<StackScreen>& request,
                                         ContextDecorator contextDecorator) {
    if (_screensStack.Count() == 0)
        throw std::logic_error("StackNavigator.ReplaceWith: the screens stack is empty");
    engine::Ref<StackScreen> replaced = _screensStack.Pop();
    std::weak_ptr<StackNavigator> self = weak_from_this();
    ScreenHooks::Disappear(replaced.Get(), [self, replaced] {
        ScreenHooks::BecameInactive(replaced.Get());
        Release(self, replaced.Get());
    });
    StackScreen* screen = GetInstanceFor(request, contextDecorator);
    AddScreenToStack(screen);
    HandleActiveScreenChange(screen);
    engine::Ref<StackScreen> next(screen);
    ScreenHooks::Appear(screen, [next] { ScreenHooks::BecameActive(next.Get()); });
    return screen;
}

StackScreen* StackNavigator::ResetTo(const ScreenRequest<StackScreen>& request,
                                     ContextDecorator contextDecorator) {
    for (const auto& screen : _screensStack.Reset()) {
        ScreenHooks::BecameInactive(screen.Get());
        ReleaseInstance(screen.Get());
    }
    return Push(request, std::move(contextDecorator));
}

StackScreen* StackNavigator::GetInstanceFor(const ScreenRequest<StackScreen>& request,
                                            const ContextDecorator& contextDecorator) {
    std::shared_ptr<engine::Container> parent;
    if (StackScreen* top = GetCurrent()) parent = top->context;
    if (!parent) parent = _container.lock();
    if (!parent) throw std::logic_error("StackNavigator: its container is gone");
    auto context = parent->CreateSubContainer();
    StackScreen* screen = BaseNavigator<StackScreen>::GetInstanceFor(request, context, contextDecorator);
    screen->context = std::move(context);
    return screen;
}

void StackNavigator::AddScreenToStack(StackScreen* screen) {
    screen->SetNavigator(shared_from_this());
    screen->GetTransform()->SetSiblingIndex(_screensStack.Count());
    _screensStack.Push(screen);
}

void StackNavigator::HandleActiveScreenChange(StackScreen* screen) {
    // The stack has changed already; a failing listener must not leave the screens' hooks uncalled.
    try {
        _eventsProvider.HandleActiveScreenChange(screen);
    } catch (const std::exception& e) {
        engine::Log::Exception("StackNavigator active-screen listener", e);
    } catch (...) {
        engine::Log::UnknownException("StackNavigator active-screen listener");
    }
}

void StackNavigator::Release(const std::weak_ptr<StackNavigator>& navigator, StackScreen* screen) {
    if (!screen || screen->IsDestroyed()) return;
    if (auto self = navigator.lock())
        self->ReleaseInstance(screen);
    else
        engine::GameObject::Destroy(screen->GetGameObject());
}

}  // namespace Navigation
