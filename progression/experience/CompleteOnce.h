#pragma once
// A navigator's completion for a screen transition that runs as a routine: it runs exactly once, either
// handed on with Take or when the routine ends early (the screen destroyed on the way).
#include <functional>
#include <utility>

namespace UI::Root::ScreensNavigator::Components::Experience {

struct CompleteOnce {
    explicit CompleteOnce(std::function<void()> onComplete) : fn(std::move(onComplete)) {}
    CompleteOnce(const CompleteOnce&) = delete;
    CompleteOnce& operator=(const CompleteOnce&) = delete;
    ~CompleteOnce() {
        if (fn) fn();
    }
    std::function<void()> Take() { return std::exchange(fn, {}); }

    std::function<void()> fn;
};

}  // namespace UI::Root::ScreensNavigator::Components::Experience
