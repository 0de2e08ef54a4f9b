#include "foundation/navigation/ScreensQueue.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/data/Encoding.h"

namespace Navigation {

void ScreensQueue::Enqueue(QueueScreen* screen) {
    _queue.push_back({engine::Encoding::NewGuid(), engine::Ref<QueueScreen>(screen)});
}

engine::Ref<QueueScreen> ScreensQueue::Dequeue() {
    if (_queue.empty()) throw std::logic_error("cannot dequeue a screen: the screens queue is empty");
    auto screen = std::move(_queue.front().Screen);
    _queue.pop_front();
    return screen;
}

engine::Ref<QueueScreen> ScreensQueue::Remove(const QueueScreen* screen) {
    const auto it = std::find_if(_queue.begin(), _queue.end(),
                                 [screen](const ScreensQueueItem& item) { return item.Screen.Get() == screen; });
    if (it == _queue.end()) return {};
    auto removed = std::move(it->Screen);
    _queue.erase(it);
    return removed;
}

}  // namespace Navigation
