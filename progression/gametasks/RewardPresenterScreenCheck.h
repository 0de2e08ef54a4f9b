#pragma once
// Whether a screen of the root stack is the reward presenter, whose class lives above this library; the
// composition root binds the test.
#include <functional>

#include "foundation/navigation/StackScreen.h"

namespace Game::Services::GameTasks {

struct RewardPresenterScreenCheck {
    std::function<bool(const Navigation::StackScreen&)> isPresenterScreen;
};

}  // namespace Game::Services::GameTasks
