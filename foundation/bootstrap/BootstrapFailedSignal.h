#pragma once
#include <string>

namespace Services::Bootstrap {

// A start-up step threw, so the game cannot start: which step, and its error text.
struct BootstrapFailedSignal {
    std::string step;
    std::string message;
};

}  // namespace Services::Bootstrap
