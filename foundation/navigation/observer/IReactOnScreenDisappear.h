#pragma once

namespace Navigation {

// For components under a screen: called when their screen has left the display (one frame later, by the
// navigator observer), if they are still active then.
class IReactOnScreenDisappear {
public:
    virtual ~IReactOnScreenDisappear() = default;
    virtual void OnDisappear() = 0;
};

}  // namespace Navigation
