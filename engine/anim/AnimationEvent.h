#pragma once
#include <string>

namespace engine {

// A named call placed at a time of a clip. Handlers registered under functionName on the playing object
// receive it with its optional arguments.
struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

}  // namespace engine
