#pragma once
// A component that receives the animation events of the Animator or Animation on its object, by
// function name: the place for game components to hook "ChewingStart" and the like.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/AnimationEventHandlers.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationEventReceiver : public Component {
public:
    void AddHandler(std::string functionName, AnimationEventHandlers::Handler handler) {
        handlers_.Add(std::move(functionName), std::move(handler));
    }
    void AddHandler(std::string functionName, std::function<void()> handler) {
        handlers_.Add(std::move(functionName), std::move(handler));
    }
    void RemoveHandler(std::string_view functionName) { handlers_.Remove(functionName); }

    // True when a handler of that name ran.
    bool Receive(const AnimationEvent& event) const { return handlers_.Invoke(event); }

private:
    AnimationEventHandlers handlers_;
};

}  // namespace engine
