#pragma once
// A screen of a stack navigator. Its container is a child of the container of the screen below it (or of
// the navigator's, at the bottom), so a screen sees what the screens under it bound for it.
#include <memory>

#include "engine/di/Container.h"
#include "foundation/navigation/BaseScreen.h"

namespace Navigation {

class StackNavigator;

class StackScreen : public BaseScreen {
public:
    // The screen's own container, set by the navigator on every push, also when a pooled screen is reused.
    std::shared_ptr<engine::Container> context;

    std::shared_ptr<StackNavigator> GetNavigator() const { return _navigator.lock(); }
    void SetNavigator(const std::shared_ptr<StackNavigator>& navigator) { _navigator = navigator; }

protected:
    StackScreen() = default;

private:
    std::weak_ptr<StackNavigator> _navigator;
};

}  // namespace Navigation
