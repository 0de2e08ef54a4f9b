#pragma once
#include <stdexcept>

namespace engine {

// Firing or subscribing to an undeclared signal, firing a required one with no subscriber, a bad unsubscribe.
class SignalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
