#pragma once
#include <string>

namespace Navigation::Testing {

// What tests bind with a context decorator for the screen about to be made.
struct ScreenArgument {
    std::string text;
};

}  // namespace Navigation::Testing
