#include "foundation/navigation/ScreensQueue.h"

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

}  // namespace Navigation
