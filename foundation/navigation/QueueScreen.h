#pragma once
// A screen of a queue navigator (a modal, an alert, a game notification). It keeps no container: it is
// injected from a fresh child of the navigator's container when it is enqueued.
#include <memory>

#include "foundation/navigation/BaseScreen.h"

namespace Navigation {

class QueueNavigator;

class QueueScreen : public BaseScreen {
public:
    std::shared_ptr<QueueNavigator> GetNavigator() const { return _navigator.lock(); }
    void SetNavigator(const std::shared_ptr<QueueNavigator>& navigator) { _navigator = navigator; }

protected:
    QueueScreen() = default;

private:
    std::weak_ptr<QueueNavigator> _navigator;
};

}  // namespace Navigation
