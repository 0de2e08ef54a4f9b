#pragma once

namespace Navigation {

// The screen that has just become the active one, or nullptr when none is left.
template <class T>
struct NavigationEvent {
    T* screen = nullptr;
};

}  // namespace Navigation
