/*
 * Stores callbacks by function name and routes each event to them. Dispatch tries its own table
 * first, then the enabled receivers on the object, whose Receive calls Invoke on their own tables;
 * unhandled_ remembers which names were already reported.
 */
#include "engine/anim/AnimationEventHandlers.h"

#include <exception>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// An empty handler is ignored and leaves an earlier one of that name in place.
void AnimationEventHandlers::Add(std::string functionName, Handler handler) {
    if (!handler) return;
    handlers_[std::move(functionName)] = std::move(handler);
}

void AnimationEventHandlers::Add(std::string functionName, std::function<void()> handler) {
    // Tested before wrapping, since the lambda around an empty function would itself count as a
    // valid handler.
    if (!handler) return;
    handlers_[std::move(functionName)] = [h = std::move(handler)](const AnimationEvent&) { h(); };
}

void AnimationEventHandlers::Remove(std::string_view functionName) {
    auto it = handlers_.find(std::string(functionName));
    if (it != handlers_.end()) handlers_.erase(it);
}

bool AnimationEventHandlers::Invoke(const AnimationEvent& event) const {
    auto it = handlers_.find(event.functionName);
    if (it == handlers_.end()) return false;
    Handler handler = it->second;  // the handler may remove itself
    try {
        handler(event);
    } catch (const std::exception& e) {
        Log::Exception("animation event " + event.functionName, e);
    } catch (...) {
        Log::UnknownException("animation event " + event.functionName);
    }
    return true;
}

void AnimationEventHandlers::Dispatch(const AnimationEvent& event, const GameObject& object,
                                      std::string_view owner) {
    bool handled = Invoke(event);
    // Receive stands before the || so that it runs even when an earlier handler took the event.
    for (AnimationEventReceiver* receiver : object.GetComponents<AnimationEventReceiver>())
        if (receiver->IsEnabled()) handled = receiver->Receive(event) || handled;
    if (!handled && unhandled_.insert(event.functionName).second)
        Log::Warning("{}: animation event \"{}\" has no handler", owner, event.functionName);
}

}  // namespace engine
