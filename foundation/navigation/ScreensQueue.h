#pragma once
// First in, first out. Dequeuing an empty queue is a logic error.
#include <deque>

#include "foundation/navigation/ScreensQueueItem.h"

namespace Navigation {

class ScreensQueue {
public:
    int Count() const { return static_cast<int>(_queue.size()); }
    // The head item, or nullptr when the queue is empty.
    const ScreensQueueItem* Current() const { return _queue.empty() ? nullptr : &_queue.front(); }
    void Enqueue(QueueScreen* screen);
    engine::Ref<QueueScreen> Dequeue();
    // Takes the first item holding that screen out, wherever it stands; an empty reference when none does.
    engine::Ref<QueueScreen> Remove(const QueueScreen* screen);

private:
    std::deque<ScreensQueueItem> _queue;
};

}  // namespace Navigation
