/*
 * Shows the screen at the head of the queue while the others wait behind it, inactive. Enqueue
 * shows a new screen at once when there is no current one; Dequeue takes the head off, starts its
 * exit and shows the next. The exit may finish later, so its callback holds the navigator weakly
 * and checks the screen again.
 */
#include "foundation/navigation/QueueNavigator.h"

#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/navigation/ScreenHooks.h"

namespace Navigation {

void QueueNavigator::Inject(engine::Injector& in) {
    BaseNavigator<QueueScreen>::Inject(in);
    in.Resolve(_container);
}

QueueScreen* QueueNavigator::GetCurrent() const {
    const ScreensQueueItem* head = _screensQueue.Current();
    return head ? head->Screen.Get() : nullptr;
}

QueueScreen* QueueNavigator::Enqueue(const ScreenRequest<QueueScreen>& request,
                                     ContextDecorator contextDecorator) {
    auto container = _container.lock();
    if (!container) throw std::logic_error("QueueNavigator: its container is gone");
    // A child container for each request keeps a decorator's bindings out of the navigator's own
    // container.
    QueueScreen* screen = GetInstanceFor(request, container->CreateSubContainer(), contextDecorator);
    screen->SetNavigator(shared_from_this());
    screen->GetTransform()->SetAsLastSibling();
    // Read before the new screen is queued; afterwards an empty queue could no longer be told from
    // a busy one.
    QueueScreen* head = GetCurrent();
    _screensQueue.Enqueue(screen);
    if (!head)
        Show(screen);
    else
        screen->GetGameObject()->SetActive(false);
    return screen;
}

void QueueNavigator::Dequeue() {
    if (_screensQueue.Count() == 0)
        throw std::logic_error("QueueNavigator.Dequeue: the screens queue is empty");
    // The head leaves the queue before its exit starts. Default transitions complete at once, so
    // the callback below can run inside Disappear, and the queue must have moved on by then.
    engine::Ref<QueueScreen> removed = _screensQueue.Dequeue();
    std::weak_ptr<QueueNavigator> self = weak_from_this();
    ScreenHooks::Disappear(removed.Get(), [self, removed] {
        QueueScreen* screen = removed.Get();
        ScreenHooks::BecameInactive(screen);
        if (!screen || screen->IsDestroyed()) return;
        // With the navigator gone there is no pool to return to, so the screen is destroyed
        // directly.
        if (auto navigator = self.lock())
            navigator->ReleaseInstance(screen);
        else
            engine::GameObject::Destroy(screen->GetGameObject());
    });
    // Does not wait for the exit to complete, so the two transitions can overlap.
    if (QueueScreen* next = GetCurrent()) Show(next);
}

bool QueueNavigator::Remove(const QueueScreen* screen) {
    if (!screen) return false;
    const ScreensQueueItem* head = _screensQueue.Current();
    // The head is on display, so it needs the full exit and a successor.
    if (head && head->Screen.Get() == screen) {
        Dequeue();
        return true;
    }
    engine::Ref<QueueScreen> removed = _screensQueue.Remove(screen);
    if (!removed) return false;
    // A waiting screen was never shown from this place in the queue, so it is released without
    // exit hooks.
    if (QueueScreen* waiting = removed.Get(); waiting && !waiting->IsDestroyed()) ReleaseInstance(waiting);
    return true;
}

// Listeners hear of the screen before its object is activated and its entrance starts; it becomes
// active only when the entrance completes.
void QueueNavigator::Show(QueueScreen* screen) {
    HandleActiveScreenChange(screen);
    screen->GetGameObject()->SetActive(true);
    engine::Ref<QueueScreen> shown(screen);
    ScreenHooks::Appear(screen, [shown] { ScreenHooks::BecameActive(shown.Get()); });
}

void QueueNavigator::HandleActiveScreenChange(QueueScreen* screen) {
    // The queue has changed already; a failing listener must not leave the screens' hooks uncalled.
    try {
        _eventsProvider.HandleActiveScreenChange(screen);
    } catch (const std::exception& e) {
        engine::Log::Exception("QueueNavigator active-screen listener", e);
    } catch (...) {
        engine::Log::UnknownException("QueueNavigator active-screen listener");
    }
}

}  // namespace Navigation
