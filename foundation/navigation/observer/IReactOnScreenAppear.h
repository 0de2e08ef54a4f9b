#pragma once

namespace Navigation {

// For components under a screen: called when their screen has come on display (one frame later, by the
// navigator observer).
class IReactOnScreenAppear {
public:
    virtual ~IReactOnScreenAppear() = default;
    virtual void OnAppear() = 0;
};

}  // namespace Navigation
