#pragma once
// Modals, alerts and game notifications, shown one at a time, first in first out. The head of the queue is
// the screen on display; a screen enqueued behind it is made (and injected, from a fresh child of the
// navigator's own container) at once, then waits deactivated until everything before it has been
// dequeued:
//   Enqueue onto an empty queue  event(new), activate, new.OnAppear -> (done) new.OnBecameActive
//   Enqueue behind a head        deactivate the new screen; no event, no hooks
//   Dequeue                      head.OnDisappear -> (done) head.OnBecameInactive, release head;
//                                then, if one is left: event(next), activate, next.OnAppear -> (done)
//                                next.OnBecameActive. Emptying the queue fires no event.
//   Remove(head)                 as Dequeue
//   Remove(waiting)              the screen leaves the queue unseen and is released; no event, no hooks
// The instances manager's errors reach the caller and nothing is queued; Dequeue on an empty queue is a
// logic error. Main thread only.
#include <memory>
#include <utility>

#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/BaseNavigator.h"
#include "foundation/navigation/NavigationEventsProvider.h"
#include "foundation/navigation/QueueScreen.h"
#include "foundation/navigation/ScreensQueue.h"

namespace Navigation {

class QueueNavigator final : public BaseNavigator<QueueScreen>,
                             public std::enable_shared_from_this<QueueNavigator> {
public:
    void Inject(engine::Injector& in);

    int GetQueueSize() const { return _screensQueue.Count(); }
    // The head's screen; a destroyed one counts as none.
    QueueScreen* GetCurrent() const override;
    INavigationEventsProvider<QueueScreen>& GetEventsProvider() override { return _eventsProvider; }

    template <class T>
    T* Enqueue(ContextDecorator contextDecorator = {}) {
        return static_cast<T*>(Enqueue(ScreenRequest<QueueScreen>::For<T>(), std::move(contextDecorator)));
    }
    QueueScreen* Enqueue(const ScreenRequest<QueueScreen>& request, ContextDecorator contextDecorator);
    void Dequeue();
    // Takes that screen out wherever it waits, leaving the others as they are: whoever put a screen up
    // takes down that screen, never one queued ahead of it. False (nothing changes) when it is not queued.
    bool Remove(const QueueScreen* screen);

    using BaseNavigator<QueueScreen>::NavigateTo;
    QueueScreen* NavigateTo(const ScreenRequest<QueueScreen>& request,
                            ContextDecorator contextDecorator) override {
        return Enqueue(request, std::move(contextDecorator));
    }
    void Back() override { Dequeue(); }

private:
    void Show(QueueScreen* screen);
    void HandleActiveScreenChange(QueueScreen* screen);

    std::weak_ptr<engine::Container> _container;  // the navigator's own; it owns the navigator
    ScreensQueue _screensQueue;
    NavigationEventsProvider<QueueScreen> _eventsProvider;
};

}  // namespace Navigation
