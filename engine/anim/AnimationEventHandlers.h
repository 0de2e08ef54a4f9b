#pragma once
// Named handlers for animation events, as kept by an Animator, an Animation and an
// AnimationEventReceiver. A handler that throws is logged and the others still run.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/anim/AnimationEvent.h"

namespace engine {

class GameObject;

class AnimationEventHandlers {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    // Replaces any handler of that name.
    void Add(std::string functionName, Handler handler);
    void Add(std::string functionName, std::function<void()> handler);
    void Remove(std::string_view functionName);

    // Runs the handler of the event's function name; false when there is none.
    bool Invoke(const AnimationEvent& event) const;
    // These handlers, then every enabled AnimationEventReceiver on the object. An event nobody handles
    // is logged once per function name, naming `owner`.
    void Dispatch(const AnimationEvent& event, const GameObject& object, std::string_view owner);

private:
    std::unordered_map<std::string, Handler> handlers_;
    std::unordered_set<std::string> unhandled_;
};

}  // namespace engine
