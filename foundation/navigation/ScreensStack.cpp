#include "foundation/navigation/ScreensStack.h"

#include <stdexcept>
#include <utility>

#include "engine/data/Encoding.h"

namespace Navigation {

void ScreensStack::Push(StackScreen* screen) {
    _stack.push_back({engine::Encoding::NewGuid(), engine::Ref<StackScreen>(screen)});
}

engine::Ref<StackScreen> ScreensStack::Pop() {
    if (_stack.empty()) throw std::logic_error("cannot pop a screen: the screens stack is empty");
    auto screen = std::move(_stack.back().Screen);
    _stack.pop_back();
    return screen;
}

std::vector<engine::Ref<StackScreen>> ScreensStack::Reset() {
    std::vector<engine::Ref<StackScreen>> screens;
    for (auto it = _stack.rbegin(); it != _stack.rend(); ++it) screens.push_back(std::move(it->Screen));
    _stack.clear();
    return screens;
}

}  // namespace Navigation
