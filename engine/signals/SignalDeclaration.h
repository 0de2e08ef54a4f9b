#pragma once

namespace engine {

// Returned by Container::DeclareSignal<T>() and SignalBus::Declare<T>(); use it in the same statement.
template <class T>
class SignalDeclaration {
public:
    explicit SignalDeclaration(bool& optional) : optional_(&optional) {}

    // By default firing with no subscriber is an error, which catches a listener that was never wired.
    SignalDeclaration& OptionalSubscriber() {
        *optional_ = true;
        return *this;
    }

private:
    bool* optional_;
};

}  // namespace engine
