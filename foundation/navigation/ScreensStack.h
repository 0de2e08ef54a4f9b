#pragma once
// Last in, first out. Popping an empty stack is a logic error.
#include <vector>

#include "foundation/navigation/ScreensStackItem.h"

namespace Navigation {

class ScreensStack {
public:
    int Count() const { return static_cast<int>(_stack.size()); }
    // The top item, or nullptr when the stack is empty.
    const ScreensStackItem* Current() const { return _stack.empty() ? nullptr : &_stack.back(); }
    void Push(StackScreen* screen);
    engine::Ref<StackScreen> Pop();
    // Empties the stack and returns its screens, top first.
    std::vector<engine::Ref<StackScreen>> Reset();

private:
    std::vector<ScreensStackItem> _stack;
};

}  // namespace Navigation
